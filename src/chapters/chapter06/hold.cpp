#include "chapters/chapter06/levels.hpp"
#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::chapter06 {

/// Seen upright: the first hold. One coin lies on a shelf of the upper hold, past the piranha; the other is shut in a
/// locker down below. The trapdoor in the deck has fallen open and hangs down, which is the way to the lower hold;
/// there, lift the locker's lid by its handle to get at the gold.
void level2() {
    level.taustakuva = "puu";
    setUp({.aika = 80, .aika2 = 70, .z = 0.6, .turned = true});
    teeReunat(true, false, false, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(6, 420, 0, -90, 1.3, false);
    teeTaustaPala(2, -330, -60, -90, 1.5, false);
    // The floor of the lower hold, the deck across the middle and the shelves of the upper hold.
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    brownSlab(9, 650, 600, 90, 1.15);
    brownSlab(9, 650, 105, 90, 0.6);
    brownSlab(9, 330, 678, 90, 0.7);
    brownSlab(9, 420, 110, 90, 0.65);

    // The trapdoor that has fallen open, and the locker on the floor below with its lid shut.
    teeLuukku(1, 640, 388, 90, 0.8, -1, true, false);
    brownSlab(8, 1185, 280, 90, 0.27);
    brownSlab(8, 1185, 40, 90, 0.27);
    teeLuukku(1, 1120, 280, -90, 1.1, 1, false, false);

    teeTykki(600, 500, -90, 1, 1);
    teeLaatikko(605, 100, -90, 1);
    teeLaatikko(540, 100, -90, 1);
    teeLaatikko(1200, 470, -90, 1, true, true);
    teeLaatikko(1200, 400, -90, 1, true, true);
    teeLaatikko(1135, 435, -90, 1, true, true);
    teeSuupala(4, 365, 150, -90, 0.6);
    teeSuupala(1, 375, 70, -90, 0.6);
    // Floats caught under the deck.
    teeKookos(690, 650, 0, 1.5);
    teeKookos(695, 570, 0, 1.5);
    teeKookos(690, 500, 0, 1.5);

    coins({{{300, 680}, 1.3}, {{1200, 160}, 1.3}});
    teeKala(2, 250, 260, 180, 0.5);
    teeKala(1, 900, 500, 0, 0.6);
    teeKala(1, 1000, 250, 180, 0.6);

    placeHeroes({585, 700}, {585, 630});
    teeMaali(1120, 680);
    bubbles();
    setTarget(2, "gg");
}

/// Seen upright: the coin lies in a nook at the foot of the hold's wall, barred by a long beam that leans across its
/// mouth. The lever on the floor swings the beam over to the other side; keep out from under it as it goes. Bananas
/// grow in the bamboo on the shelf above, a dead lantern hangs from the deckhead, and two piranhas keep the middle.
void level7() {
    level.taustakuva = "puu";
    setUp({.aika = 70, .aika2 = 60, .z = 0.6, .turned = true});
    teeReunat(false, true, true, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(6, -380, 0, -90, 1.3, false);
    teeTaustaPala(3, 330, 180, -90, 1.5, false);
    // The floor, the ledge that the heroes start on, the shelf of bamboo, the nook's roof and the barrel's shelf.
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    brownSlab(9, 270, 120, 90, 0.69);
    const Object shelf = brownSlab(9, 600, 650, 90, 0.86);
    brownSlab(9, 1000, 740, 90, 0.32);
    brownSlab(9, 820, 100, 90, 0.6);

    for (const auto& [y, kind] : {std::pair{760.0, 2}, std::pair{640.0, 3}, std::pair{560.0, 1}}) {
        teeBambu(kind, 580 - (kind == 3 ? 110 : kind == 2 ? 65 : 15), y, -90, 1, true);
    }
    teeSuupala(1, 520, 700, -90, 0.6);
    teeSuupala(1, 470, 600, -90, 0.6);
    teeSuupala(1, 555, 520, -90, 0.6);
    const Object plant = teeVesikasvi(shelf, 580, 730, -90, 0.9, 1, 60, 160, 90);
    layers.maailmaoliot->insert(plant);

    const Object beam = teePolkky(2, 1230, 470, 131, 2, true);
    teeVipu(LeverAction::Turn, beam, 1225, 290, -80, 1.5, 216, 0, 2000);
    teeTynnyri(1, 775, 100, -90, 0.8);
    teeLaatikko(1215, 80, -90, 1);
    teeLaatikko(1150, 80, -90, 1);

    coins({{{1210, 690}, 1.3}});
    teeKala(2, 350, 650, 90, 0.5);
    teeKala(2, 880, 560, -90, 0.5);

    placeHeroes({220, 60}, {220, 200});
    teeMaali(700, 330);
    hangLantern({0, 400}, {.power = 0, .light = 0, .scale = 1.5, .links = 12, .linkScale = 1.2, .broken = true});
    beam->toFront();
    bubbles();
    setTarget(1, "g");
}

} // namespace ronkoland::chapter06
