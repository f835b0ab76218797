#include "chapters/chapter02/levels.hpp"

#include "chapters/set_pieces/spider_web.hpp"

namespace ronkoland::chapter02 {

/// The roof of this hall has come down. The dynamite lies at the bottom among the rubble; carry it up the slanting
/// broken beams to the goal, gently, past the ledge where the calves sit.
void level12() {
    level.taustakuva = "norsut2";
    setUp({.aika = 90, .aika2 = 60, .z = 0.7, .turned = true});

    hallWalls(1.9);
    hallFloorAndRoof();
    teeKivipaasi(9, 1, 270, 653, 90, 0.56, 1, true);
    teeKivipaasi(9, 1, 260, 147, 90, 0.56, 1, true);
    teeKivipaasi(9, 1, 640, 162, 90, 0.63, 1, true);
    teeKivipaasi(9, 1, 916, 671, 110, 0.6, 1, true);
    teeKivipaasi(8, 1, 1010, 739, 60, 0.45, 1, true, true);
    teeKivipaasi(8, 1, 1010, 92, -30, 0.5, 1, true, true);
    teeKivipaasi(7, 1, 1225, 420, -90, 0.6, 1, true);

    // The rubble, loose.
    for (const auto& [x, y, turn] :
         {std::tuple{1245.0, 520.0, 90.0}, std::tuple{1245.0, 600.0, 90.0}, std::tuple{1175.0, 560.0, 90.0}}) {
        tinted({150, 150, 150}, teeKivipaasi(4, 1, x, y, turn, 0.4, 1, false));
    }

    withSpider(teeTaustaSeitti(2, 760, 700, 0, 1), SpiderKind::Pouncing, {0, 0}, -90, 1.2);
    teeSuupala(1, 700, 740, -90, 0.5);
    teeSuupala(1, 830, 740, -90, 0.5);
    teeLaatikko(1232, 122, -90, 2.6);
    teeLaatikko(1232, 302, -90, 2.6);

    objectives(Objective::Deliver, [] { teeDynamiitti(1230, 680, -90, 1.5, 250); });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 590, 230, -90, 1.8);
        teePikkuNorsu(1, 590, 110, -90, 1.8, -1);
    });

    placeHeroes({225, 700}, {225, 600});
    teeMaali(190, 180, 1.1);
    setTarget(1, "d>M");
}

/// A short dash with a lit fuse's worth of time: the dynamite from its shelf on the left to the goal on the right,
/// between a great saw in the floor and a statue on a ledge above that shoves you down towards it.
void level13() {
    level.taustakuva = "norsut";
    setUp({.aika = 40, .aika2 = 40, .z = 0.6});

    hallWalls(2.3);
    teeKivipaasi(9, 1, 320, 810, 0, 1.9, 1, true);
    teeKivipaasi(9, 1, 960, 810, 0, 1.9, 1, true);
    teeKivipaasi(9, 1, 320, -5, 180, 1.9, 1, true);
    teeKivipaasi(9, 1, 960, -5, 180, 1.9, 1, true);
    // The statue's balcony hangs from the roof; the stick's shelf stands out of the wall on a bracket.
    teeKivipaasi(9, 1, 800, 300, 0, 0.5, 1, true);
    teeKivipaasi(8, 1, 875, 155, 0, 0.75, 1, true);
    teeKivipaasi(9, 1, 105, 560, 0, 0.55, 1, true);
    teeKivipaasi(6, 1, 40, 610, 90, 0.9, 1, true);

    teeSirkkeli(700, 830, 4, -0.07);
    teeSirkkeli(420, 90, 2, -0.07);
    teeNorsuPatsas(2, 800, 245, 0, 0.26, 1);
    teeSoihtu(2, 20, 380, 0, 1);
    teeSoihtu(2, 1260, 380, 0, 1, false, -1);
    teeSuupala(1, 1010, 765, 0, 0.5);
    teeSuupala(2, 45, 528, 0, 0.45);
    teeSuupala(4, 950, 740, 0, 0.5);

    objectives(Objective::Deliver, [] { teeDynamiitti(130, 530, 0, 1.5, 250); });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 1150, 735, 0, 1.8, -1); });

    placeHeroes({150, 730}, {250, 730});
    teeMaali(1120, 460, 1.2);
    setTarget(1, "d>M");
}

/// The stick lies on a seesaw that a heavy stone holds down, beside a calf. Lift it off without rocking the plank, and
/// take it over the fast saw to the goal.
void level14() {
    level.taustakuva = "norsut";
    level.kaannatausta = true;
    setUp({.aika = 60, .aika2 = 45, .z = 0.6});

    hallWalls(2.3);
    teeKivipaasi(9, 1, 320, 810, 0, 1.9, 1, true);
    teeKivipaasi(9, 1, 960, 810, 0, 1.9, 1, true);
    teeKivipaasi(9, 1, 320, -5, 180, 1.9, 1, true);
    teeKivipaasi(9, 1, 960, -5, 180, 1.9, 1, true);
    // The goal's balcony on its column, over the statue.
    teeKivipaasi(9, 1, 1120, 385, 0, 0.85, 1, true);
    teeKivipaasi(8, 1, 1005, 585, 0, 1.08, 1, true);

    teeTaustaSeitti(1, 1180, 90, 0, 1.2);
    teeSirkkeli(840, 820, 3, -1);
    teeKiikku(1, 1, 0, 0, 360, 718, 0, 1.3, 1);
    teeKivi(1, 180, 690, 0, 0.33, false);
    teeNorsuPatsas(2, 1130, 735, 0, 0.3, -1);
    teeSavua(640, 1000, 0, 3);

    objectives(Objective::Deliver, [] { teeDynamiitti(510, 686, 0, 1.714, 250); });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 75, 735, 0, 1.5); });

    placeHeroes({150, 400}, {250, 400});
    teeMaali(1080, 300, 1.2);
    setTarget(1, "d>M");
}

} // namespace ronkoland::chapter02
