#include "chapters/chapter02/levels.hpp"

#include "chapters/set_pieces/hanging_lantern.hpp"
#include "chapters/set_pieces/spider_web.hpp"

namespace ronkoland::chapter02 {

/// A dark cavern with the goal in its roof, above the two players' shelves. Seven parcels lie on its floor and its
/// shelves, by the spiders' webs; whoever has the lantern sees them best, and spikes hang over the goal.
void level31() {
    setUp({.aika = 70, .aika2 = 50, .z = 0.6});
    teeReunat(true, false, false, false);

    // The floor, running off both sides, with two mounds in the middle.
    teeMaata(1, 2, 180, 870, 0, 3.4, 0);
    teeMaata(1, 2, 1100, 870, 0, 3.4, 1);
    teeMaata(2, 2, 560, 860, 0, 1.4, 0);
    teeMaata(2, 2, 720, 860, 0, 1.4, 1);

    // A shelf on each side, on a rock post from the floor.
    teeMaata(3, 2, 300, 672, 90, 0.75, 0);
    teeMaata(3, 2, 980, 672, 90, 0.75, 1);
    teeMaata(3, 2, 390, 560, 0, 1.4, 0);
    teeMaata(3, 2, 890, 560, 0, 1.4, 1);

    // The roof, and the rock over the goal with its spikes.
    teeMaata(1, 2, 170, -30, 180, 3.2, 0);
    teeMaata(1, 2, 1110, -30, 180, 3.2, 1);
    teeMaata(2, 2, 640, -40, 180, 1.8, 0);
    teePiikit(640, 62, 180, 1.2, true);

    withSpider(teeTaustaSeitti(2, 470, 690, 0, 1), SpiderKind::Pouncing, {0, 0}, 0, 1);
    withSpider(teeTaustaSeitti(2, 810, 690, 0, 1, true), SpiderKind::Pouncing, {0, 0}, 0, 1);
    withSpider(teeTaustaSeitti(1, 640, 560, 0, 1.1), SpiderKind::Still, {0, 0}, 0, 1);
    teeLyhty(2, 600, 740, 0, 1.5, 0.8);

    objectives(Objective::Deliver, [] {
        teePaketti(1, 150, 680, 0, 2);
        teePaketti(1, 1130, 680, 0, 2);
        teePaketti(2, 380, 490, 0, 1.2);
        teePaketti(2, 900, 490, 0, 1.2);
        teePaketti(1, 400, 720, 0, 1);
        teePaketti(1, 880, 720, 0, 1);
        teePaketti(2, 680, 735, 0, 1.5);
    });

    placeHeroes({300, 300}, {980, 300});
    teeMaali(640, 240);
    setTarget(7, "qpQ");
}

/// The miners' old sorting hall. Each side has a pen of small calves, worth the most, under a swinging gate, and two
/// big calves outside it; the lever on your side of the middle shuts the other's pen, and your own lever opens yours.
void level32() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});

    teeKivipaasi(9, 1, 215, 795, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 640, 795, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 1065, 795, 0, 1.5, 1, true);
    teeKivipaasi(8, 1, 640, 630, 0, 1.1, 1, true);
    hangLantern({640, 0}, {.power = 2, .light = 0.6, .scale = 1.7, .links = 6});

    // The pens, one the mirror of the other, and the perches the heroes start on.
    std::array<Object, 2> gates;
    for (const int side : {1, -1}) {
        const auto x = [side](double fromLeft) { return side == 1 ? fromLeft : 1280 - fromLeft; };
        teeKivipaasi(8, 1, x(12), 670, 0, 0.8, 1, true);
        teeKivipaasi(8, 1, x(335), 670, 0, 0.8, 1, true);
        teeKivipaasi(9, 1, x(110), 548, 0, 0.68, 1, true);
        teeKivipaasi(8, 1, x(60), 400, 0, 0.95, 1, true);
        teeKivipaasi(9, 1, x(110), 255, 0, 0.8, 1, true);
        gates[side == 1 ? 0 : 1] = withType(BodyType::Kinematic, teePolkky(2, x(228), 548, 90, 1.1));
        withSpider(teeTaustaSeitti(1, x(70), 610, 0, 0.9, side == -1), SpiderKind::Pouncing, {0, 0}, 0, 0.9);
    }
    teeVipu(LeverAction::Turn, gates[0], 80, 470, 0, 1.4, 180, 0, 1000);
    teeVipu(LeverAction::Turn, gates[1], 1200, 470, 180, 1.4, 0, 0, 1000);
    teeVipu(LeverAction::Turn, gates[1], 615, 560, 180, 1.6, 0, 0, 1000);
    teeVipu(LeverAction::Turn, gates[0], 665, 560, 0, 1.6, 180, 0, 1000);

    teeSuupala(1, 60, 760, 0, 0.6);
    teeSuupala(2, 110, 765, 0, 0.5);
    teeSuupala(2, 1170, 765, 0, 0.5);
    teeSuupala(4, 1220, 755, 0, 0.6);

    objectives(Objective::Deliver, [] {
        for (const int side : {1, -1}) {
            const auto x = [side](double fromLeft) { return side == 1 ? fromLeft : 1280 - fromLeft; };
            worth(2200, teePikkuNorsu(2, x(180), 750, 0, 1.4, side));
            worth(2200, teePikkuNorsu(2, x(260), 735, 0, 1.9, -side));
            worth(1300, teePikkuNorsu(2, x(420), 720, 0, 2.4, side));
            worth(1300, teePikkuNorsu(2, x(530), 710, 0, 2.9, -side));
        }
    });

    placeHeroes({150, 200}, {1150, 200});
    teeMaali(640, 300);
    setTarget(8, "qnQ");
}

/// A cavern with a saw in the floor between its two halves and another in its roof. A pair of sticks on each step,
/// one axe on the left one and a wall of spikes behind it.
void level41() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.6});

    teeMaata(1, 2, 180, 860, 0, 3.4, 0);
    teeMaata(1, 2, 1100, 860, 0, 3.4, 1);
    teeMaata(3, 2, 290, 672, 0, 1.8, 0);
    teeMaata(3, 2, 990, 672, 0, 1.8, 1);
    teeMaata(4, 2, -20, 420, 0, 2.4, 0);
    // The roof, and the goal shut away in the rock of its far corner.
    teeMaata(1, 2, 180, -70, 180, 4, 0);
    teeMaata(1, 2, 1100, -70, 180, 4, 1);
    teeSirkkeli(640, 770, 2.2, -0.2);
    teeSirkkeli(640, 80, 1.3, 0.2);
    teePiikit(40, 420, 90, 1.2, true);
    teeBambu(2, 500, 690, 0, 1.6, true);
    teeBambu(4, 790, 705, 0, 1.6, true);
    teeTaustaSeitti(1, 1190, 120, 0, 1.2, true);
    teeTaustaSeitti(2, 1190, 700, 0, 1);
    teeTaustaSeitti(2, 90, 700, 0, 1, true);
    hangLantern({400, 90}, {.power = 2, .light = 0.8, .scale = 1.7, .links = 12});

    teeDynamiitti(380, 604, 0, 1.2, 250);
    teeDynamiitti(440, 604, 0, 1.2, 250);
    teeDynamiitti(840, 604, 0, 1.2, 250);
    teeDynamiitti(900, 604, 0, 1.2, 250);
    teeKirves(170, 597, 90, 1.3, 1);

    placeHeroes({300, 480}, {980, 480});
    teeMaali(100, -100);
    setTarget(0, "q+Q");
}

/// A stone pit under the cave's roof. A club on the block in the middle with a moped saw beside it, slow saws in the
/// floor on each side, and in the corners statues that push whoever comes near them out towards the saws.
void level42() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});

    teeKivipaasi(9, 1, 215, 795, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 640, 795, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 1065, 795, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 420, 12, 180, 1.5, 1, true);
    teeKivipaasi(9, 1, 860, 12, 180, 1.5, 1, true);
    // The goal is walled up in the corner blocks.
    teeKivipaasi(4, 1, 100, -80, 0, 2.6, 1, true);
    teeKivipaasi(4, 1, 1180, -80, 0, 2.6, -1, true);
    teeKivipaasi(5, 1, 640, 706, 0, 3, 1, true);
    teePiikit(640, 40, 180, 1.5, true);
    teeNuija(595, 610, 0, 0.9);
    teeMoposaha(1, 680, 600, 0, 0.8);
    teeKeihas(551, 700, -90, 0.7, true, true);
    teeSirkkeli(470, 800, 2, 0.06);
    teeSirkkeli(810, 800, 2, 0.06);

    // A shelf for each, with a torch on its post.
    for (const int side : {1, -1}) {
        const auto x = [side](double fromLeft) { return side == 1 ? fromLeft : 1280 - fromLeft; };
        teeKivipaasi(8, 1, x(385), 640, 0, 0.95, 1, true);
        teeKivipaasi(9, 1, x(385), 495, 0, 0.6, 1, true);
        teeSoihtu(2, x(365), 690, 0, 1, false, -side);
    }
    teeNorsuPatsas(2, 45, 750, 0, 0.4, 1);
    teeNorsuPatsas(2, 1235, 750, 0, 0.35, -1);
    withSpider(teeTaustaSeitti(1, 1190, 100, 0, 1.2), SpiderKind::Pouncing, {0, 0}, 0, 1);

    placeHeroes({385, 440}, {895, 440});
    teeMaali(100, -100);
    setTarget(0, "q+Q");
}

} // namespace ronkoland::chapter02
