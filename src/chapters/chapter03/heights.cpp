#include "chapters/chapter03/levels.hpp"

// Turned levels, laid out as an upright page: what stands at (across, down) on the page is at (down, 800 - across)
// in the level.

namespace ronkoland::chapter03 {

/// A mountain shaft: two stone arms bar the way down to the parcel, each swung aside by its own lever, and a saw
/// turns by the mouth of the upper shaft until its lever draws it back. The parcel waits in the cave at the bottom,
/// under a second saw in the roof, and goes up to the goal by the crag in the middle.
void level14() {
    level.taustakuva = "vuoristo";
    setUp({.aika = 60, .aika2 = 50, .z = 0.5, .turned = true});
    teeReunat(true, false, false, true);

    teeTaustaPala(4, 0, 0, -90, 4, true);
    teeMaata(1, 2, 300, 830, 0, 2.7, 0);
    teeMaata(1, 2, 960, 830, 0, 2.7, 1);
    teeMaata(1, 2, 330, -30, 180, 2.2, 0);
    teeMaata(1, 2, 950, -30, 180, 2.2, 1);
    teeMaata(1, 2, 450, 655, -90, 1.9, 0);
    teeMaata(1, 2, 450, 155, -90, 2, 1);
    teeMaata(1, 2, 860, 730, -90, 1.15, 0);
    teeMaata(1, 2, 860, 230, -90, 2.8, 1);
    teeMaata(1, 2, 1330, 400, -90, 4.5, 0);
    teeMaata(4, 2, 300, 40, -90, 1, 1);
    teeMaata(4, 2, 620, 760, -90, 1, 0);
    teeMaata(3, 2, 1170, 790, -90, 0.8, 0);

    // The upper arm across the first shaft, and the levers on the ledges above it.
    const Object upper = withType(BodyType::Kinematic, teePolkky(2, 440, 355, 86, 1.1, true));
    teeVipu(LeverAction::Turn, upper, 400, 240, 180, 1, 0, 0, 3000);
    const Object saw = teeSirkkeli(600, 260, 1.949, -0.05);
    teeVipu(LeverAction::Move, saw, 400, 720, 92, 1, 600 - 40, 260 - 60, 2000);

    // The lower arm at the second shaft, and its lever on the crag across from it.
    const Object lower = withType(BodyType::Kinematic, teePolkky(2, 850, 500, 156, 0.8, true));
    teeVipu(LeverAction::Turn, lower, 630, 715, 302, 1, 220, 0, 3000);

    // The cave at the bottom, with a flap on its far wall.
    teeTaustaSeitti(1, 1100, 870, -90, 2.5);
    teeSoihtu(2, 960, 20, -90, 0.7, false, -1);
    teeSirkkeli(930, 330, 1.949, -0.05);
    teeKaarme(1, 8, 750, 90, -90, 1.1, true);
    teeKaarme(1, 8, 750, 40, -90, 1.1, true);
    teeTynnyri(1, 1140, 700, -90, 1.2);
    teeTynnyri(2, 1150, 610, -90, 0.9);
    teeLuukku(2, 1000, 10, -90, 0.78, -1, false, false);

    objectives(Objective::Deliver, [] { teePaketti(1, 1150, 200, -90, 1); });

    placeHeroes({300, 560}, {300, 640});
    teeMaali(700, 650);
    setTarget(1, "p>M");
}

/// The belt mine: four belts run back and forth under the cave's roof, and the one that carries the parcel drops it
/// down the open shaft at their end, by the snakes on the floor. Fetch it, and carry it up the shaft, clear of the
/// gears, to the goal by the calf's nest.
void level15() {
    level.taustakuva = "luola1";
    setUp({.aika = 65, .aika2 = 65, .z = 0.5, .turned = true});
    teeReunat(true, false, false, true);

    teeTaustaPala(1, 0, 0, -90, 2.6, false);
    teeMaata(1, 2, 300, 830, 0, 2.7, 0);
    teeMaata(1, 2, 960, 830, 0, 2.7, 1);
    teeMaata(1, 2, 1330, 400, -90, 4.5, 0);
    teeMaata(1, 2, 400, 610, -90, 2.4, 0);
    teeMaata(4, 2, 800, -40, -90, 1, 1);
    teeMaata(4, 2, 60, 760, -90, 1, 0);
    teeMaata(3, 2, 1190, 760, -90, 0.8, 0);

    // The doors of the store under the nest, and of the one at the bottom of the shaft.
    teeLuukku(2, 316, 530, -83, 0.78, 1, false, false);
    teeLuukku(2, 1178, 12, -90, 0.78, -1, false, false);

    // The belts, each carrying to its gear: into the wall, or over the shaft.
    teeLiukuhihna(530, 523, -90, 1, -1, BeltEnd::None, BeltEnd::Gear, 0.8);
    teeLiukuhihna(700, 625, -90, 1, 1, BeltEnd::None, BeltEnd::Gear, 0.8);
    teeLiukuhihna(870, 523, -90, 1, -1, BeltEnd::None, BeltEnd::Gear, 0.8);
    teeLiukuhihna(1040, 625, -90, 1, 1, BeltEnd::None, BeltEnd::Gear, 0.8);
    teeKaarme(1, 5, 1150, 560, -90, 1.2, true);
    teeKaarme(2, 4, 1150, 680, -90, 1.2, true);
    teeKaarme(1, 4, 1150, 440, -90, 1.3, true);
    teeSuupala(4, 500, 400, -90, 0.8);

    // The calf's nest by the goal, and a shelf beside it.
    teeKivipaasi(5, 1, 295, 770, -90, 1, 1, true);
    teeKivipaasi(4, 1, 270, 580, -90, 1, 1, true);
    teeKivipaasi(9, 1, 200, 500, -90, 0.6, 1, true);
    teeSuupala(1, 168, 500, -90, 0.8);

    objectives(Objective::Deliver, [] { teePaketti(1, 680, 500, -90, 1.2); });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 275, 680, -90, 2.5, 1); });

    placeHeroes({600, 100}, {600, 40});
    teeMaali(170, 200);
    setTarget(1, "p>M");
}

} // namespace ronkoland::chapter03
