#include "chapters/chapter04/levels.hpp"

namespace ronkoland::chapter04 {

/// The dark mill of the temple: a long belt runs the length of the hall into a huge saw. Drop each ninja onto the
/// belt and let it ride to the blade, or straight onto the blade from the perch above it; the calves on the ledges
/// must stay off the belt.
void level9() {
    level.taustakuva = "temppeli";
    setUp({.aika = 70, .aika2 = 60, .z = 0.5});

    teeLiukuhihna(472, 640, 0, 2, 1, BeltEnd::None, BeltEnd::None);
    teeSirkkeli(1250, 810, 4.333, -1);
    teeKivipaasi(9, 1, 300, 790, 0, 2.2, 1, true);
    teeKivipaasi(9, 1, 900, 790, 0, 2.2, 1, true);
    teeKivipaasi(9, 1, 140, 380, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 122, 540, 0, 0.7, 1, true);
    teeKivipaasi(9, 1, 840, 360, 0, 0.9, 1, true);
    teeKivipaasi(8, 1, 10, 545, 0, 1, 1, true);
    teeKivipaasi(8, 1, 1245, 100, 0, 0.97, 1, true);
    teeKivipaasi(8, 1, 958, 155, 0, 1.3, 1, true);
    teeKivipaasi(9, 1, 1175, 250, 0, 0.5, 1, true);
    const Object beam = teeKivipaasi(9, 1, 640, 40, 0, 1.6, 1, true);
    teeKiinaLyhty(450, 120, 0, 1.3, beam);
    teeKiinaLyhty(570, 120, 0, 1.3, beam);
    teeKiinaLyhty(710, 120, 0, 1.3, beam);
    teeKiinaLyhty(830, 120, 0, 1.3, beam);

    objectives(Objective::Destroy, [] {
        teeApina(2, 230, 340, 0, 1.6);
        teeApina(2, 1150, 210, 0, 1.6);
        teeApina(2, 780, 320, 0, 1.6);
    });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 100, 330, 0, 2);
        teePikkuNorsu(1, 872, 310, 0, 2);
    });

    placeHeroes({120, 500}, {190, 500});
    teeMaali(300, 200);
    teePimeys(4, 0, 0, 0.6, 90, 6, 9.4);
    setTarget(3, "aaa");
}

/// Under the temple, seen upright: a deep pool fills the bottom of the cellar, and four crocodiles lurk in it. The
/// calves wait in the high corners; drop each ninja into the water, where it bobs straight up to the jaws.
void level10() {
    level.taustakuva = "temppeli";
    setUp({.aika = 80, .aika2 = 60, .z = 0.4, .turned = true});

    teeVesi(1, 1, 930, 400, -90, 4.762);
    teeVesiputous(450, 820, 0, 1.8, false, true, true);
    teeKroko(720, 130, -90, 0.8, 1, -5);
    teeKroko(740, 320, -90, 1, 1, -8);
    teeKroko(740, 480, -90, 0.9, 1, -8);
    teeKroko(720, 670, -90, 0.8, 1, -5);

    teeKivipaasi(8, 1, 960, 765, -90, 2.6, 1, true);
    teeKivipaasi(8, 1, 960, 35, -90, 2.6, 1, true);
    teeKivipaasi(9, 1, 1290, 400, -90, 3.2, 1, true);
    teeKivipaasi(9, 1, 270, 730, -90, 0.45, 1, true);
    teeKivipaasi(9, 1, 270, 70, -90, 0.45, 1, true);
    teeKivipaasi(9, 1, 450, 700, -90, 0.8, 1, true);
    teeKivipaasi(9, 1, 450, 100, -90, 0.8, 1, true);
    teeKivipaasi(9, 1, 260, 400, -90, 0.8, 1, true);
    teeKivipaasi(8, 1, 350, 790, -90, 0.8, 1, true);
    teeKivipaasi(8, 1, 350, 10, -90, 0.8, 1, true);
    teeKivipaasi(5, 1, 610, 785, -90, 0.5, 1, true);
    teeKivipaasi(5, 1, 610, 15, -90, 0.5, 1, true);
    teeKivipaasi(5, 1, 430, 785, -90, 0.4, 1, true);
    teeKivipaasi(5, 1, 430, 15, -90, 0.4, 1, true);
    teeKivipaasi(6, 1, 245, 320, -90, 0.3, 1, true);
    teeKivipaasi(6, 1, 245, 480, -90, 0.3, -1, true);
    teeKivipaasi(4, 1, 1250, 400, -90, 0.4, 1, true);
    teeSuupala(1, 430, 120, -90, 0.7);
    teeSuupala(2, 430, 165, -90, 0.7);
    teeSuupala(3, 430, 710, -90, 0.7);
    teeSuupala(1, 235, 315, -90, 0.7);

    objectives(Objective::Destroy, [] {
        for (const Vec2 at : {Vec2{430, 770}, Vec2{430, 650}, Vec2{430, 50}}) {
            teeApina(2, at.x, at.y, -90, 2)->gravi = -1.5;
        }
    });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 245, 730, -90, 2.2);
        teePikkuNorsu(1, 245, 70, -90, 2);
        teePikkuNorsu(1, 225, 360, -90, 2);
    });

    placeHeroes({230, 425}, {230, 470});
    teeMaali(110, 560);
    teePimeys(4, -260, 0, 0.6, 0, 8, 6.8);
    setTarget(3, "aaa");
}

/// A stick of dynamite lies beside the calf, and the countdown is running. Carry it over to the ninjas' dais before
/// it goes off, and the one blast ends them all.
void level11() {
    level.taustakuva = "temppeli";
    setUp({.aika = 30, .aika2 = 30, .z = 1});
    teeAjastin(1, 20);

    teeKivipaasi(9, 1, 300, 770, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 1000, 770, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 960, 700, 0, 0.6, 1, true);
    teeKivipaasi(8, 1, 940, 590, 0, 0.33, 1, true);
    teeKivipaasi(8, 1, 1220, 590, 0, 0.33, 1, true);
    teeKivipaasi(9, 1, 200, 460, 0, 0.6, 1, true);
    teeKivipaasi(8, 1, 40, 620, 0, 0.5, 1, true);
    teeKivipaasi(9, 1, 640, 15, 0, 0.6, 1, true);
    teeKivipaasi(5, 1, 30, 700, 0, 0.6, 1, true);
    teeKivipaasi(4, 1, 1250, 330, 0, 0.45, 1, true);
    teeKivipaasi(1, 1, 1210, 680, 0, 0.4, 1, true);
    teeKivipaasi(9, 1, 1080, 480, 0, 0.6, 1, true);
    teeTaustaSeitti(1, 1140, 120, 0, 1.2);
    teeTaustaSeitti(1, 120, 130, 0, 1.4, true);
    teeKongi(640, 40, 0, 0.7);
    teeRajaytin(-50, -50, 0, 0.2, true);

    objectives(Objective::Protect, [] { teePikkuNorsu(1, 160, 705, 0, 1); });
    teeDynamiitti(300, 725, 0, 1.396);
    objectives(Objective::Destroy, [] {
        teeApina(2, 870, 650, 0, 1);
        teeApina(2, 1060, 435, 0, 1.349);
        teeApina(2, 1040, 645, 0, 1.2);
    });

    if (game.tuplapeli) {
        teeKivipaasi(8, 1, -102, 395, 90, 0.939, 1, true);
    }
    placeHeroes({300, 400}, {90, 340});
    teeMaali(640, 280);
    teePimeys(5, -300, 0, 0.5, 90, 3, 4);
    setTarget(3, "aaa");
}

} // namespace ronkoland::chapter04
