#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// For points in the rain: a village of straw huts at night, each side the mirror of the other, with monkeys on the
/// roofs and in the huts, the biggest on the tall hut in the middle. The goal hangs under the lantern, beside a snake;
/// spears stand by the huts.
void level31() {
    setUp({.aika = 60, .aika2 = 50, .z = 0.6});
    playTrack("TaustaSade.mp3");
    lightning();
    rain(1.4);

    dimmed(teeMaata(1, 1, 340, 780, 0, 3, 0));
    dimmed(teeMaata(1, 1, 940, 780, 0, 3, 1));
    teeOlkiMaja(3, 640, 440, 0, 1);
    teeOlkiMaja(2, 470, 520, 0, 1);
    teeOlkiMaja(2, 810, 520, 0, 1);
    teeOlkiMaja(1, 290, 587, 0, 1);
    teeOlkiMaja(1, 990, 587, 0, 1);
    for (const double x : {205, 385, 1075, 895}) {
        teeKeihas(x, 610, -90, 0.35, true);
    }
    for (const auto& [x, y] : {std::pair{25, 660}, {145, 635}, {1255, 660}, {1135, 635}}) {
        dimmed(teeBambu(2, x, y, 0, 1, true));
    }

    teeAnkkuri();
    teeLyhty(2, 680, 200, 0, 0.9, 0.6);
    teePiuha(1, 14, 680, 0, 0, 0.8, level.ankkuri, level.lyhty);
    teeAnkkuri();
    teeKaarme(1, 10, 600, 150, 0, 1, false);

    objectives(Objective::Deliver, [] {
        worth(2000, teeApina(1, 640, 395, 0, 1.8));
        worth(1300, teeApina(1, 470, 480, 0, 1.1));
        worth(1000, teeApina(1, 470, 630, 0, 0.9));
        worth(700, teeApina(1, 290, 630, 0, 0.8));
        worth(1300, teeApina(1, 810, 480, 0, 0.9));
        worth(1000, teeApina(1, 810, 630, 0, 0.9));
        worth(700, teeApina(1, 990, 630, 0, 0.8));
    });

    placeHeroes({80, 600}, {1200, 600});
    teeMaali(640, 320);
    setTarget(7, "qAQ");
}

/// For points in the rain, between stone walls: a tarn on a shelf of rock that stands on two columns in the middle,
/// with the biggest parcel afloat in it under the goal, and a well between the columns where a flashlight lies lit
/// under the water. The parcels lie on either side alike, and three bats hunt over them; each player starts in a nook
/// in the wall, roofed against them.
void level32() {
    setUp({.aika = 90, .aika2 = 80, .z = 0.6});
    playTrack("TaustaSade.mp3");
    lightning();
    rain(1.4);
    teeReunat(true, true, true, true);

    // The columns first, so that the ground covers their feet and the shelf their heads.
    dimmed(teeMaata(1, 2, 510, 590, 90, 1.25, 0));
    dimmed(teeMaata(1, 2, 770, 585, 90, 1.25, 1));
    // The well, and the ground on either side of it.
    teeVesi(1, 1, 640, 730, 0, 0.7);
    teeLyhty(3, 640, 770, 180, 1, 0.7);
    dimmed(teeMaata(1, 1, 300, 790, 0, 2.6, 0));
    dimmed(teeMaata(1, 1, 980, 790, 0, 2.6, 1));
    dimmed(teeMaata(1, 2, 555, 715, 90, 0.6, 0));
    dimmed(teeMaata(1, 2, 725, 715, 90, 0.6, 1));
    // The tarn on its shelf, which stands on the two columns over the well.
    teeVesi(2, 1, 640, 300, 0, 0.9);
    dimmed(teeMaata(1, 2, 640, 380, 0, 2, 0));
    dimmed(teeMaata(1, 2, 440, 285, 90, 0.5, 0));
    dimmed(teeMaata(1, 2, 840, 285, 90, 0.5, 1));

    // A nook in each wall for each player to start from, roofed against the bats.
    dimmed(teeMaata(1, 2, 40, 420, 0, 1.1, 0));
    dimmed(teeMaata(1, 2, 1240, 420, 0, 1.1, 1));
    dimmed(teeMaata(1, 2, 25, 225, 180, 0.9, 1));
    dimmed(teeMaata(1, 2, 1255, 225, 180, 0.9, 0));
    teeLepakko(1, 640, 200, 0, 1.2, 60, 0);
    teeLepakko(1, 420, 180, 0, 1, 40, -20);
    teeLepakko(1, 860, 180, 0, 1, -40, -20);

    objectives(Objective::Deliver, [] {
        worth(2000, teePaketti(1, 640, 250, 0, 2));
        worth(1700, teePaketti(1, 200, 620, 0, 1.8));
        worth(1500, teePaketti(1, 1080, 620, 0, 1.5));
        worth(1300, teePaketti(1, 290, 640, 0, 1.3));
        worth(1100, teePaketti(1, 990, 640, 0, 1.1));
        worth(1200, teePaketti(2, 390, 650, 0, 1.2));
        worth(1200, teePaketti(2, 890, 650, 0, 1.2));
        worth(900, teePaketti(2, 640, 690, 0, 1));
    });

    placeHeroes({55, 350}, {1225, 350});
    teeMaali(640, 120);
    setTarget(8, "qpQ");
}

/// A death match in the dark and the rain, over a pool between two cliffs. An axe lies on a bamboo shelf on each
/// cliff, dynamite on each bank, and a beam on a rock in the pool swings up on its lever; four bats hunt everyone
/// alike, but each player starts under an overhang at the foot of a cliff, where they seldom come.
void level41() {
    setUp({.aika = 99999, .aika2 = 99999, .z = 0.6});
    playTrack("TaustaSade.mp3");
    lightning();
    rain(1.4);

    teeVesi(2, 1, 640, 760, 0, 1);
    dimmed(teeMaata(1, 1, 200, 780, 0, 2.6, 0));
    dimmed(teeMaata(1, 1, 1080, 780, 0, 2.6, 1));
    dimmed(teeMaata(1, 2, -20, 380, 90, 2.5, 0));
    dimmed(teeMaata(1, 2, 1300, 380, 90, 2.5, 1));
    // The lever's rock and the beam's column both rise from the bottom of the pool.
    dimmed(teeMaata(1, 2, 640, 805, 90, 0.5, 1));
    dimmed(teeMaata(1, 2, 640, 745, 0, 0.5, 0));
    dimmed(teeMaata(1, 2, 745, 709, 90, 1.1, 0));
    // An overhang at the foot of each cliff, under which each player starts out of the bats' way.
    dimmed(teeMaata(1, 2, 120, 560, 12, 1.5, 0));
    dimmed(teeMaata(1, 2, 1160, 560, -12, 1.5, 1));
    teeLyhty(-1, 86, 230, 0, 1, 0, 1);
    teeLyhty(-1, 1194, 230, 0, 1, 0, -1);

    teeOlkiMaja(5, 150, 390, 0, 1);
    teeOlkiMaja(5, 1130, 390, 0, 1);
    teeKirves(170, 370, 0, 1, 1);
    teeKirves(1110, 370, 0, 1, -1);
    teeDynamiitti(330, 690, 0, 1);
    teeDynamiitti(950, 690, 0, 1);

    const Object beam = withType(BodyType::Kinematic, teePolkky(2, 745, 560, -187, 1.2, true));
    teeVipu(LeverAction::Turn, beam, 640, 715, -90, 1, -120, 0, 1000);

    for (const auto& [x, y, vx] : {std::tuple{460, 160, 50}, {820, 160, -50}, {560, 300, 40}, {720, 300, -40}}) {
        teeLepakko(1, x, y, 0, 1.2, vx, 0);
    }

    placeHeroes({140, 645}, {1140, 645});
    teeMaali(-100, -100);
    teePimeys(7, 0, 0, 0.6, 0, -7, 7);
    setTarget(3, "q+Q");
}

/// A death match in a quarry's workshop in the rain, under a ceiling of rock that buries the goal. Two conveyors run
/// out from the middle to a slow saw at either end, spikes hang from the rock, and the weapons lie about: an axe and a
/// club on the ledges where the players start, spears on the belts, and a motor saw by the lantern on the pillar.
void level42() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});
    playTrack("TaustaSade.mp3");
    lightning();
    rain(1.4);
    teeReunat(false, false, false, true);

    // The rock overhead, deep enough to bury the goal that opens in it.
    dimmed(teeMaata(1, 2, 300, -120, 180, 4, 0));
    dimmed(teeMaata(1, 2, 980, -90, 180, 3, 1));
    teePiikit(450, 45, 180, 1, true);
    teePiikit(830, 45, 180, 1, true);

    dimmed(teeMaata(1, 2, 320, 860, 0, 4, 0));
    dimmed(teeMaata(1, 2, 960, 860, 0, 4, 1));
    teeLiukuhihna(330, 735, 0, 1, -1, BeltEnd::Gear, BeltEnd::Gear);
    teeLiukuhihna(950, 735, 0, 1, 1, BeltEnd::Gear, BeltEnd::Gear);
    teeSirkkeli(60, 700, 1.5, -0.025);
    teeSirkkeli(1220, 700, 1.5, 0.025);

    // The ledges where the players start run out of the quarry's sides.
    dimmed(teeMaata(1, 2, 130, 435, 0, 1.9, 1));
    dimmed(teeMaata(1, 2, 1150, 435, 0, 1.9, 0));
    dimmed(teeMaata(1, 2, 640, 660, 90, 1.2, 0));
    dimmed(teeMaata(1, 2, 640, 545, 0, 1.2, 0));
    teeKirves(65, 375, 0, 0.9, 1);
    teeNuija(1200, 300, 90, 0.9);
    teeLyhty(2, 590, 470, 0, 1, 0.6);
    teeMoposaha(1, 680, 465, 0, 0.8);
    teeKeihas(430, 700, 0, 0.5);
    teeKeihas(850, 700, 180, 0.5);

    placeHeroes({190, 350}, {1070, 350});
    teeMaali(250, -150);
    setTarget(0, "q+Q");
}

} // namespace ronkoland::chapter07
