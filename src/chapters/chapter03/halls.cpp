#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

/// The map piece lies on a slick shelf of rock above a long bed of spikes, behind two loose blocks. Lift it straight
/// up: knock the blocks, or let it skid, and it is gone.
void level10() {
    level.kaannatausta = true;
    setUp({.aika = 99, .aika2 = 75, .z = 0.4});

    // The cliff that the slick shelf juts from.
    teeTaustaPala(2, 470, 0, 0, 2.6, false)->scaleBy({0.8, 1.7});
    building.liukasmaa = true;
    teeMaata(6, 1, 1010, 330, 0, 5, 0);
    teeMaata(1, 1, 360, 860, 0, 4.4, 0);
    teeMaata(1, 1, 1020, 865, 0, 4.2, 1);
    teePiikit(880, 740, 0, 3, true);

    // The pandas' terrace.
    teeKivipaasi(9, 2, 260, 735, 0, 1.4, 1, true);
    teeKivipaasi(4, 2, 150, 660, 0, 1, 1, true);
    teeKivipaasi(4, 2, 370, 660, 0, 1, 1, true);
    teeKivipaasi(9, 2, 260, 605, 0, 1.2, 1, true);
    teeKivipaasi(5, 2, 260, 560, 0, 0.9, 1, true);
    teeKivipaasi(5, 2, 1230, 700, 0, 1.2, 1, true);
    teeKivipaasi(3, 2, 1140, 720, 0, 1, -1, true);
    teeKivipaasi(5, 2, 975, 203, 0, 1, 1, false);
    teeKivipaasi(5, 2, 1025, 203, 0, 1, 1, false);

    objectives(Objective::Protect, [] {
        teePanda(150, 572, 0, 1.6);
        teePanda(370, 572, 0, 1.6);
        teePanda(200, 572, 0, 1.6);
        teePanda(260, 505, 0, 2.2);
        teePanda(1230, 640, 0, 1.6);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(1080, 202, 0, 1); });

    placeHeroes({480, 700}, {560, 690});
    teeMaali(560, 220);
    setTarget(1, "m>M");
}

/// The store yard. The map piece rests on the biggest stick of dynamite in a pile of crates: lift it off gently, and
/// keep it and the swinging lanterns away from the torch on the lantern post.
void level12() {
    setUp({.aika = 60, .aika2 = 45, .z = 0.5});

    // The store's long back wall, standing on the yard.
    teeTaustaPala(2, 120, 150, -90, 2.6, false)->scaleBy({0.75, 1.25});
    teeKivipaasi(9, 2, 319, 785, 0, 2.2, 1, true);
    teeKivipaasi(9, 2, 957, 785, 0, 2.2, 1, true);

    // The lantern post, with its torch.
    teeKivipaasi(8, 2, 420, 590, 0, 1.2, 1, true);
    const Object arm = teeKivipaasi(9, 2, 420, 405, 0, 1.1, 1, true);
    for (const double x : {290, 370, 530}) {
        teeKiinaLyhty(x, 465, 0, 1.3, arm);
    }
    teeSoihtu(2, 400, 690, 0, 1, false, -1);

    // The pile.
    for (const double x : {700, 750, 800, 850, 900}) {
        teeLaatikko(x, 745, 0, 1, false, true);
    }
    teeLaatikko(715, 698, 0, 1);
    teeLaatikko(885, 698, 0, 1);
    teeDynamiitti(800, 692, 0, 2.381);
    teeDynamiitti(600, 752, 0, 1.544);
    teeDynamiitti(1000, 748, 0, 1.893);

    teeKivipaasi(5, 2, 1180, 745, 0, 1, 1, true);
    teeKivipaasi(3, 2, 1100, 752, 0, 0.8, -1, true);

    objectives(Objective::Protect, [] {
        teePanda(120, 725, 0, 2);
        teePanda(1180, 680, 0, 1.4);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(800, 645, 0, 1); });

    placeHeroes({220, 700}, {300, 700});
    teeMaali(1100, 260);
    setTarget(1, "m>M");
}

} // namespace ronkoland::chapter03
