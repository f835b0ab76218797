#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// The banana is shut in the witch doctor's stone store behind a drawbar, and the lever on the floor lifts it. But the
/// monkey's doll floats over the fire bowl right in front of the lever: one bump and it drops into the flame, and the
/// monkey in its pen on the store's roof burns with it. Lift the doll gently up onto the rim of the monkey's roof
/// first, and the monkey hops about as it goes; then throw the lever.
void level11() {
    setUp({.aika = 70, .aika2 = 60, .z = 0.6});

    teeTaustaPala(1, 0, 40, 0, 2, false);
    teeMaata(1, 1, 330, 840, 0, 3.5, 0);
    teeMaata(2, 1, 1000, 845, 0, 3.5, 1);

    // The store: a floor, a roof, the back wall and, over the doorway, the lintel that the drawbar hangs from.
    teeKivipaasi(9, 1, 1060, 705, 0, 1.25, 1, true);
    teeKivipaasi(9, 1, 1060, 440, 0, 1.25, 1, true);
    teeKivipaasi(9, 1, 1265, 570, 90, 0.8, 1, true);
    teeKivipaasi(9, 1, 862, 462, 90, 0.15, 1, true);
    const Object drawbar = withType(BodyType::Kinematic, teePolkky(2, 868, 485, 83, 1.1, true));
    teeVipu(LeverAction::Turn, drawbar, 530, 700, -8, 1, 190, 0, 2000);

    // The monkey's pen on the store's roof, with a rim round its own roof.
    teeKivipaasi(9, 1, 960, 395, 90, 0.28, 1, true);
    teeKivipaasi(9, 1, 1160, 395, 90, 0.28, 1, true);
    teeKivipaasi(9, 1, 1060, 348, 0, 0.7, 1, true);
    teeKivipaasi(9, 1, 975, 318, 90, 0.18, 1, true);
    teeKivipaasi(9, 1, 1145, 318, 90, 0.18, 1, true);

    // The fire bowl by the lever, with the doll floating over it, and the saw at the store's door.
    teeSoihtu(3, 680, 680, 0, 0.6);
    teeSirkkeli(790, 750, 1.4, 100.0 / 2000);

    // The monkey's own hut on its platform, with the goal on the deck, and the bamboo by the tree.
    teeOlkiMaja(4, 250, 521, 0, 1);
    teeOlkiMaja(5, 60, 600, 0, 0.8);
    teeSuupala(2, 180, 440, 0, 0.5);
    teeSuupala(3, 320, 440, 0, 0.5);
    teePuu(1, 1, 40, 720, 0, 1.2, 1);

    objectives(Objective::Deliver, [] { retagged(Tyyppi::Esine, teeSuupala(1, 1060, 675, 0, 0.5)); });
    Object monkey;
    objectives(Objective::Protect, [&] { monkey = teeApina(1, 1060, 405, 0, 1); });
    teeVoodooNukke(3, monkey, 680, 480, 0, 1.4, 3);

    placeHeroes({500, 200}, {420, 200});
    teeMaali(400, 470);
    setTarget(1, "b>M");
}

} // namespace ronkoland::chapter05
