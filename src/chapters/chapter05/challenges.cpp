#include "chapters/chapter05/gravity_rig.hpp"
#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// For points in the clearing of the crystal ball: six little zebras graze on the floor, and the goal hangs between
/// the heroes under a strip of spikes along the sky. The ball lies on its pedestal in the middle; roll it over and
/// the world falls the way it faces, up into the spikes too. The trunk can't hold it for long.
void level31() {
    setUp({.aika = 90, .aika2 = 80, .z = 0.5});

    teeMaata(1, 1, 300, 890, 0, 4, 0);
    teeMaata(2, 1, 980, 895, 0, 4, 1);
    teePiikit(640, 25, 180, 5, true);
    // The pedestal, and a shelf with a rock on it on either side, its braces resting on a stone pillar.
    teeKivipaasi(4, 1, 640, 760, 0, 0.7, 1, true);
    teeKivipaasi(8, 1, 183, 622, 0, 0.97, 1, true);
    teeKivipaasi(8, 1, 1097, 622, 0, 0.97, 1, true);
    teeOlkiMaja(5, 260, 430, 0, 1);
    teeOlkiMaja(5, 1020, 430, 180, 1);
    teeKivi(1, 230, 390, 0, 0.5, false);
    teeKivi(1, 1050, 390, 0, 0.5, false);
    teeKivi(3, 420, 730, 0, 0.4, false);
    teeKivi(1, 860, 730, 0, 0.4, false);
    teeKivi(2, 120, 730, 0, 0.45, false);
    teeKivi(2, 1160, 730, 0, 0.45, false);
    teePuu(1, 1, 0, 760, 0, 1.3, 1);
    teePuu(2, 1, 1280, 760, 0, 1.3, -1);

    objectives(Objective::Deliver, [] {
        for (const double x : {230.0, 330.0, 530.0, 750.0, 950.0, 1050.0}) {
            teeSeepra(x, 720, 0, 0.5);
        }
    });
    const Object ball = teeGraviPallo(640, 690, 0, 1.35);
    ball->putoaa = true;
    ball->putoaaAika = 3000;

    placeHeroes({70, 450}, {1210, 450});
    teeMaali(640, 250);
    setTarget(6, "qzQ");
}

/// For points at the witch doctor's pool: parcels lie about the banks and in the water, and each hero's doll floats
/// over the far bank, within the other's reach. Take hold of the other hero's doll and fling it at the spikes on the
/// edge, and the hero goes with it, for the two seconds before the doll slips from the trunk.
void level32() {
    setUp({.aika = 90, .aika2 = 80, .z = 0.5});
    placeHeroes({70, 560}, {1210, 560});

    // The banks, the pool between them, and the jungle's roof with the snakes.
    teeMaata(3, 1, 150, 690, 0, 2.6, 0);
    teeMaata(3, 1, 1130, 690, 0, 2.6, 1);
    teeKivipaasi(9, 1, 640, 812, 0, 1.8, 1, true);
    teeVesi(2, 1, 640, 760, 0, 1.5);
    teeMaata(6, 1, 640, 10, 0, 4.4, 2);
    for (const Vec2 at : {Vec2{590, 215}, Vec2{680, 222}, Vec2{775, 225}}) {
        teeKaarme(1, 7, at.x, at.y, 0, 1, false);
    }
    for (const double y : {230.0, 420.0}) {
        teePiikit(15, y, 90, 1.2, true);
        teePiikit(1265, y, -90, 1.2, true);
    }
    teePuu(1, 1, 0, 650, 0, 1.1, 1);
    teePuu(2, 1, 1280, 650, 0, 1.1, -1);

    objectives(Objective::Deliver, [] {
        int kind = 1;
        for (const Vec2 at : {Vec2{190, 600}, Vec2{270, 600}, Vec2{345, 595}, Vec2{1090, 600}, Vec2{1010, 600},
                              Vec2{935, 595}, Vec2{640, 740}}) {
            teePaketti(kind, at.x, at.y, 0, 1, false);
            kind = 3 - kind;
        }
    });
    for (const int player : {1, 2}) {
        const Object doll = teeVoodooNukke(1, level.hero(player), player == 1 ? 900 : 380, 330, 0, 1.5, 10);
        doll->putoaa = true;
        doll->putoaaAika = 2000;
    }

    teeMaali(640, 420);
    setTarget(6, "qpQ");
}

/// A death match over the witch doctor's crocodile pool. Three crocodiles bask in a row on the stone causeway across
/// the pool, and over each floats its doll: sweep a doll at the other hero, and its crocodile runs at them after it.
/// Sweep it wide, and the crocodile goes into the deep water instead.
void level42() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});
    teeReunat(true, false, false, true);

    // The banks, the pool's walls and its floor, the causeway, and the canopy that hides the witch doctor's door.
    teeMaata(3, 1, 170, 690, 0, 2.6, 0);
    teeMaata(3, 1, 1110, 690, 0, 2.6, 1);
    teeKivipaasi(9, 1, 392, 730, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 888, 730, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 640, 812, 0, 1.8, 1, true);
    teeVesi(1, 1, 640, 945, 0, 2.75);
    teeKivipaasi(9, 1, 640, 662, 0, 1.75, 1, true);
    teeKivipaasi(9, 1, 520, 740, 90, 0.45, 1, true);
    teeKivipaasi(9, 1, 760, 740, 90, 0.45, 1, true);
    teeMaata(6, 1, 60, 20, 0, 3, 2);
    teeMaata(6, 1, 1220, 20, 0, 3, 3);

    // A bamboo clump leans against the tree on the far bank.
    teeOlkiMaja(5, 1209, 609, 0, 0.7);
    teePuu(1, 1, 60, 650, 0, 1.2, 1);
    teePuu(2, 1, 1260, 650, 0, 1.2, -1);

    for (const double x : {520.0, 640.0, 760.0}) {
        const Object crocodile = teeKroko(x, 632, 0, 1, x < 640 ? 1 : -1);
        teeVoodooNukke(4, crocodile, x, 380, 0, 1.5, 25);
    }

    placeHeroes({160, 450}, {1120, 450});
    teeMaali(-100, -100);
    setTarget(6, "q+Q");
}

/// Seen upright: a death match in the witch doctor's armoury, under the two saws that turn at the top. The heroes
/// start on the ledges, with the arms on the floor below them and the gravity rig hanging between: take up a club or
/// an axe, or swing the rig and, two seconds later, the whole armoury falls the way its ball faces, up into the saws.
void level41() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.6, .turned = true});
    teeReunat(true, true, true, true);

    // The floor, the two ledges that the heroes start on with a kerb at their ends, and the roof in the corner over the
    // witch doctor's door.
    teeMaata(1, 1, 1310, 400, -90, 3.7, 0);
    teeKivipaasi(9, 1, 760, 95, -90, 0.6, 1, true);
    teeKivipaasi(9, 1, 760, 705, -90, 0.6, 1, true);
    teeKivipaasi(4, 1, 735, 200, -90, 0.35, 1, true);
    teeKivipaasi(4, 1, 735, 600, -90, 0.35, 1, true);
    teeMaata(6, 1, 30, 20, -90, 2, 2);
    teeSirkkeli(40, 250, 1.92, 400.0 / 2000);
    teeSirkkeli(40, 550, 1.92, -400.0 / 2000);

    gravityRig({430, 400}, -90, {.ball = {77, 1}, .pivot = {-120, 0}, .ghost = {-266, -2}, .ghostScale = 5});

    // The armoury's stock, on the floor.
    teeTynnyri(1, 1130, 60, -90, 0.8, false, true);
    teeTynnyri(1, 1130, 740, -90, 0.8, false, true);
    teeDynamiitti(1150, 150, -90, 1);
    teeDynamiitti(1150, 650, -90, 1);
    for (const double y : {230.0, 570.0}) {
        tinted(Color::grey(150), teeKivipaasi(5, 1, 1150, y, -90, 0.5, 1, false));
    }
    teeKirves(1160, 290, 0, 1, 1);
    teeKirves(1160, 510, 0, 1, -1);
    teeNuija(1100, 340, 0, 1);
    teeNuija(1100, 460, 180, 1);
    teeLaatikko(1150, 400, -90, 0.8, false, true);
    teeKeihas(1060, 400, 90, 1);

    placeHeroes({690, 745}, {690, 55});
    teeMaali(-100, -100);
    setTarget(1, "q+Q");
}

} // namespace ronkoland::chapter05
