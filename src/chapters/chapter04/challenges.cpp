#include "chapters/chapter04/levels.hpp"

#include "chapters/set_pieces/spider_web.hpp"

namespace ronkoland::chapter04 {

/// Two slow saws turn on pedestals in the lantern court, one for each player, and nine ninjas wait round them. The
/// big ones by the walls are slow to budge; the best is in the middle, between both saws, and one sits up on the
/// lanterns' beam.
void level31() {
    setUp({.aika = 90, .aika2 = 90, .z = 0.4});
    teeSavua(650, 850, level.okulma, 2);

    for (const double dx : {-300.0, 300.0}) {
        teeTaustaPala(2, dx, 300, 90, 4, false)->scaleBy({1, 0.4});
    }
    teeKivipaasi(9, 1, 640, 770, 0, 3.2, 1, true);
    teeKivipaasi(9, 1, 70, 785, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 1210, 785, 0, 1.2, 1, true);
    teeKivipaasi(4, 1, 440, 712, 0, 1, 1, true);
    teeKivipaasi(4, 1, 840, 712, 0, 1, 1, true);

    // A shelf on a crag out of each side of the screen.
    teeMaata(3, 2, 100, 524, 0, 2.4, 0);
    teeMaata(3, 2, 1180, 524, 0, 2.4, 1);
    teeKivipaasi(9, 1, 160, 470, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 1120, 470, 0, 0.9, 1, true);

    // The gate on the two rock columns: a bridge between their tops, and two posts holding the lanterns' beam.
    teeKivipaasi(9, 1, 640, 402, 0, 1.3, 1, true);
    teeKivipaasi(8, 1, 422, 264, 0, 1.2, 1, true);
    teeKivipaasi(8, 1, 858, 264, 0, 1.2, 1, true);
    const Object beam = teeKivipaasi(9, 1, 640, 90, 0, 2, 1, true);
    for (const double x : {480.0, 590.0, 690.0, 800.0}) {
        teeKiinaLyhty(x, 180, 0, 1.7, beam);
    }
    teeSirkkeli(440, 610, 1.7, 0.05);
    teeSirkkeli(840, 610, 1.7, -0.05);

    objectives(Objective::Destroy, [] {
        worth(2000, teeApina(2, 640, 725, 0, 1.5));
        worth(1100, teeApina(2, 335, 720, 0, 1.8));
        worth(1500, teeApina(2, 945, 720, 0, 1.8));
        worth(1500, teeApina(2, 245, 440, 0, 1.5));
        worth(1300, teeApina(2, 1035, 440, 0, 1.5));
        worth(1500, teeApina(2, 640, 370, 0, 1.5));
        worth(1500, teeApina(2, 120, 700, 0, 2.5));
        worth(1500, teeApina(2, 1160, 700, 0, 2.5));
        worth(1500, teeApina(2, 640, 40, 0, 2.5));
    });

    placeHeroes({150, 380}, {1130, 380});
    teeMaali(640, 560);
    setTarget(9, "qaQ");
}

/// For points on the mountain shrine: a torch burns on each cliff wall, and the six ninjas sit on the rocks and
/// ledges between. The one worth most crouches under the shrine's wing, right in the middle.
void level32() {
    setUp({.aika = 90, .aika2 = 90, .z = 0.5});

    teeMaata(3, 2, 90, 740, 0, 2.4, 0);
    teeMaata(3, 2, 1190, 740, 0, 2.4, 1);
    teeMaata(4, 2, 640, 800, 0, 2, 0);
    teeKivipaasi(9, 1, 400, 780, 0, 1.4, 1, true);
    teeKivipaasi(9, 1, 880, 780, 0, 1.4, 1, true);
    teeKivipaasi(4, 1, 215, 753, 0, 0.4, 1, true);
    teeKivipaasi(4, 1, 1065, 753, 0, 0.4, 1, true);

    // The shrine's gate: a post on each cliff holding the lanterns' lintel, with a shelf out of each post.
    teeKivipaasi(8, 1, 15, 380, 0, 2.15, 1, true);
    teeKivipaasi(8, 1, 1265, 380, 0, 2.15, 1, true);
    const Object beam = teeKivipaasi(9, 1, 640, -22, 0, 4.4, 1, true);
    teeKiinaLyhty(460, 88, 0, 1.17, beam);
    teeKiinaLyhty(820, 88, 0, 1.17, beam);
    teeKiinaLyhty(560, 98, 0, 1.5, beam);
    teeKiinaLyhty(720, 98, 0, 1.5, beam);
    teeKivipaasi(9, 1, 142, 460, 0, 0.7, 1, true);
    teeKivipaasi(9, 1, 1138, 460, 0, 0.7, 1, true);
    teeKivipaasi(5, 1, 51, 482, 0, 0.4, 1, true);
    teeKivipaasi(5, 1, 1229, 482, 0, 0.4, 1, true);
    teeSoihtu(2, 60, 300, 0, 1, false, -1);
    teeSoihtu(2, 1220, 300, 0, 1, false, 1);

    // The shrine on its plinth on the middle rock.
    teeKivipaasi(9, 1, 640, 723, 0, 0.5, 1, true);
    teeKivipaasi(5, 1, 580, 706, 0, 0.4, 1, true);
    teePaviljonki(3, 640, 553, 0, 1.884, 2, 1)->scaleBy({-1, 1});

    objectives(Objective::Destroy, [] {
        worth(2000, teeApina(2, 690, 680, 0, 1.9));
        worth(1100, teeApina(2, 200, 420, 0, 1.3));
        worth(1500, teeApina(2, 1080, 420, 0, 1.5));
        worth(1500, teeApina(2, 400, 730, 0, 1.5));
        worth(1300, teeApina(2, 880, 730, 0, 1.35));
        worth(1500, teeApina(2, 540, 730, 0, 1.5));
    });

    placeHeroes({120, 600}, {1160, 600});
    teeMaali(640, 300);
    setTarget(6, "qaQ");
}

/// A death match in the spiders' hall: a saw turns in the pit between the two floors and another hangs from the
/// ceiling, torches burn on both walls, and spiders wait in three of the corners. The goal is shut away above the
/// ceiling.
void level41() {
    setUp({.aika = 70, .aika2 = 50, .z = 0.5});
    teeReunat(false, false, true, false);

    // The rock overhead, with the stone plate the saw and the middle shelf hang from.
    teeMaata(1, 2, 200, -60, 180, 3.4, 0);
    teeMaata(1, 2, 1290, -60, 180, 3.4, 1);
    teeKivipaasi(9, 1, 640, 20, 0, 1, 1, true);
    teeKivipaasi(8, 1, 640, 274, 0, 1.58, 1, true);
    teeSirkkeli(640, 300, 1.4, -0.2);
    teeKivipaasi(9, 1, 640, 520, 0, 0.8, 1, true);

    // The two floors, with the pit between them, and a wall at each side holding a torch and a shelf.
    teeKivipaasi(9, 1, 320, 785, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 960, 785, 0, 1.2, 1, true);
    teeKivipaasi(4, 1, 165, 755, 0, 0.4, 1, true);
    teeKivipaasi(4, 1, 1115, 755, 0, 0.4, 1, true);
    teeKivipaasi(5, 1, 480, 765, 0, 0.4, 1, true);
    teeKivipaasi(5, 1, 800, 765, 0, 0.4, 1, true);
    teeSirkkeli(640, 800, 2, 0.2);
    teeKivipaasi(8, 1, 10, 390, 0, 2.6, 1, true);
    teeKivipaasi(8, 1, 1270, 390, 0, 2.6, 1, true);
    teeKivipaasi(9, 1, 129, 480, 0, 0.6, 1, true);
    teeKivipaasi(9, 1, 1151, 480, 0, 0.6, 1, true);
    teeSoihtu(2, 60, 240, 0, 1, false, -1);
    teeSoihtu(2, 1220, 240, 0, 1, false, 1);
    teeKongi(900, 20, 0, 1);
    withSpider(teeTaustaSeitti(1, 210, 640, -146, 2.5), SpiderKind::Pouncing, {-100, 0}, 0, 1.6);
    withSpider(teeTaustaSeitti(1, 1060, 640, 87, 2.5), SpiderKind::Pouncing, {100, 150}, 0, 1.6);
    withSpider(teeTaustaSeitti(1, 1060, 160, -7, 2.4), SpiderKind::Pouncing, {200, -100}, 0, 1.6);

    worth(2000, teeApina(2, 700, 480, 0, 1.9));
    worth(1800, teeApina(2, 160, 440, 0, 1.8));
    worth(1500, teeApina(2, 1120, 440, 0, 1.7));

    placeHeroes({250, 690}, {1030, 690});
    teeMaali(100, -100);
    setTarget(0, "q+Q");
}

/// A death match in the mill: two belts run in from the walls, one above the other, each into a slow saw at its
/// inner end. An axe waits on each player's shelf; knock the other onto a belt and let it do the rest.
void level42() {
    setUp({.aika = 70, .aika2 = 50, .z = 0.6});
    teeSavua(650, 850, level.okulma, 1.5);

    teeTaustaPala(2, 0, 200, 90, 4, false)->scaleBy({1, 0.5});
    teeLiukuhihna(380, 470, 0, 1.3, 1, BeltEnd::None, BeltEnd::Saw);
    teeLiukuhihna(900, 690, 0, 1.3, -1, BeltEnd::None, BeltEnd::Saw);
    // The beam under the top edge carries the lanterns and, on a rod, the middle shelf.
    const Object beam = teeKivipaasi(9, 1, 640, 10, 0, 1, 1, true);
    teeKiinaLyhty(500, 100, 0, 1.17, beam);
    teeKiinaLyhty(780, 100, 0, 1.17, beam);
    teeKongi(640, 0, 0, 1.1);
    teeKivipaasi(8, 1, 575, 177, 0, 0.81, 1, true);
    teeKivipaasi(9, 1, 640, 330, 0, 0.4, 1, true);
    teeKivipaasi(5, 1, 598, 311, 0, 0.4, 1, true);

    // Each player's shelf and a ledge lower down lie on crags out of the sides.
    teeMaata(3, 2, 110, 347, 0, 2, 0);
    teeMaata(3, 2, 1170, 347, 0, 2, 1);
    teeKivipaasi(9, 1, 170, 280, 0, 0.7, 1, true);
    teeKivipaasi(9, 1, 1110, 280, 0, 0.7, 1, true);
    teeMaata(4, 2, 1230, 524, 0, 1.4, 0);
    teeMaata(4, 2, 50, 704, 0, 1.4, 1);
    teeKivipaasi(9, 1, 1150, 470, 0, 0.4, 1, true);
    teeKivipaasi(9, 1, 130, 650, 0, 0.4, 1, true);
    teeKirves(230, 240, 0, 1.46, 1);
    teeKirves(1050, 240, 0, 1.46, -1);

    worth(1500, teeApina(2, 130, 610, 0, 1.5));
    worth(1500, teeApina(2, 1150, 430, 0, 1.5));
    worth(2000, teeApina(2, 665, 285, 0, 2));

    placeHeroes({120, 220}, {1160, 220});
    teeMaali(100, -100);
    setTarget(0, "q+Q");
}

} // namespace ronkoland::chapter04
