#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// The golden apple lies in the witch doctor's stone larder behind a slanting bar, and the lever out on the floor
/// lifts it. But the calf's and the monkey's dolls float right under the great saw in the canopy, where any bump
/// sends them into its teeth: put them away on the calf's roof first, one at a time, gently, for these dolls are
/// strong, and the calf and the monkey are thrown about their pens as they go.
void level14() {
    setUp({.aika = 99, .aika2 = 80, .z = 0.4});

    teeMaata(1, 1, 320, 860, 0, 4.5, 0);
    teeMaata(2, 1, 960, 865, 0, 4.5, 1);
    teeMaata(6, 1, 640, 0, 0, 3.2, 2);
    teeSirkkeli(640, 95, 3, -1);

    // The calf's pen in the corner, with a rim round its roof where the dolls can be put away.
    teeKivipaasi(9, 1, 18, 685, 90, 0.5, 1, true);
    teeKivipaasi(9, 1, 250, 685, 90, 0.5, 1, true);
    teeKivipaasi(9, 1, 134, 605, 0, 0.8, 1, true);
    teeKivipaasi(9, 1, 48, 575, 90, 0.18, 1, true);
    teeKivipaasi(9, 1, 222, 575, 90, 0.18, 1, true);

    // The larder, and the bar that shuts it.
    teeKivipaasi(9, 1, 1070, 560, 0, 1.3, 1, true);
    teeKivipaasi(9, 1, 1215, 660, 90, 0.9, 1, true);
    const Object bar = withType(BodyType::Kinematic, teePolkky(2, 915, 572, 131, 2, true));
    teeVipu(LeverAction::Turn, bar, 735, 758, -145, 2, 190, 0, 2000);
    teeSirkkeli(835, 742, 1.2, 400.0 / 2000);

    // The monkey's pen on the larder's roof.
    teeKivipaasi(9, 1, 975, 511, 90, 0.33, 1, true);
    teeKivipaasi(9, 1, 1165, 511, 90, 0.33, 1, true);
    teeKivipaasi(9, 1, 1070, 462, 0, 0.7, 1, true);

    // A seesaw on the floor and another on the monkey's pen, and bananas on the calf's roof and in the larder.
    teeKiikku(2, 1, 0, 0, 440, 700, 0, 2, 1);
    teeKiikku(2, 1, 0, 0, 1060, 410, 0, 2, 1);
    teeSuupala(1, 90, 580, 0, 0.6);
    teeSuupala(1, 180, 580, 0, 0.6);
    teeSuupala(1, 1150, 720, 0, 0.6);

    objectives(Objective::Deliver, [] { retagged(Tyyppi::Esine, teeSuupala(3, 1090, 715, 0, 0.6)); });
    Object calf;
    Object monkey;
    objectives(Objective::Protect, [&] {
        calf = teePikkuNorsu(1, 134, 700, 0, 4);
        monkey = teeApina(1, 1070, 520, 0, 1);
    });
    teeVoodooNukke(2, calf, 560, 300, 0, 1.8, 10);
    teeVoodooNukke(3, monkey, 730, 300, 0, 2, 15);

    placeHeroes({330, 380}, {410, 380});
    teeMaali(420, 470);
    setTarget(1, "F>M");
}

} // namespace ronkoland::chapter05
