#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// Two apples over the witch doctor's saw pit, and the calf's and the monkey's dolls floating low over the teeth,
/// right on the way to them: one bump and a doll drifts down into a saw, and its creature is cut with it. Lift each
/// doll gently up into the niche under the canopy first, and the calf and the monkey hop about their pen as it
/// goes; then the apples are safe to fetch.
void level13() {
    setUp({.aika = 90, .aika2 = 60, .z = 0.5});

    // The banks, the pit's floor under the saws, and the canopy.
    teeMaata(3, 1, 110, 690, 0, 2.4, 0);
    teeMaata(3, 1, 1170, 690, 0, 2.4, 1);
    teeKivipaasi(9, 1, 640, 822, 0, 1.8, 1, true);
    teeMaata(6, 1, 640, -62, 0, 4.6, 2);
    // The second saw turns against the others.
    for (const double x : {400.0, 560.0, 720.0, 880.0}) {
        teeSirkkeli(x, 815, 1, (x == 560.0 ? -1 : 1) * 400.0 / 2000);
    }

    // The pen on its stone pier in the pit, where the calf and the monkey are kept.
    teeKivipaasi(9, 1, 640, 560, 0, 0.7, 1, true);
    teeKivipaasi(4, 1, 640, 746, 0, 1.16, 1, true);
    teeKivipaasi(4, 1, 640, 630, 0, 1.16, -1, true);
    teeKivipaasi(9, 1, 545, 510, 90, 0.35, 1, true);
    teeKivipaasi(9, 1, 735, 510, 90, 0.35, 1, true);
    teeKivipaasi(9, 1, 640, 455, 0, 0.7, 1, true);

    // The dolls' niche, on a post on the pen's roof.
    teeKivipaasi(9, 1, 610, 378, 90, 0.5, 1, true);
    teeKivipaasi(9, 1, 610, 300, 0, 0.6, 1, true);
    teeKivipaasi(9, 1, 525, 262, 90, 0.25, 1, true);
    teeKivipaasi(9, 1, 695, 262, 90, 0.25, 1, true);

    teeLaatikko(1025, 618, 0, 0.8);
    teeLaatikko(1070, 618, 0, 0.8);
    teeLaatikko(1047, 574, 0, 0.8);
    teeLaatikko(260, 615, 0, 0.8);
    // A boundary stone at the far end of the bank.
    teeKivipaasi(9, 1, 1268, 610, 90, 0.3, 1, true);
    teeOlkiMaja(5, 1230, 520, 0, 0.9);
    teeKaarme(1, 11, 770, 55, 0, 1, false);
    teePuu(1, 1, 30, 560, 0, 1.2, 1);

    // One apple on the bamboo on the far bank, and one on the crates at the pit's edge.
    teeBambu(1, 1118, 612, 0, 1.5, true);
    objectives(Objective::Deliver, [] {
        retagged(Tyyppi::Esine, teeSuupala(2, 1118, 576, 0, 0.35));
        retagged(Tyyppi::Esine, teeSuupala(2, 1047, 535, 0, 0.35));
    });
    Object calf;
    Object monkey;
    objectives(Objective::Protect, [&] {
        calf = teePikkuNorsu(1, 580, 520, 0, 1);
        monkey = teeApina(1, 700, 520, 0, 1);
    });
    teeVoodooNukke(2, calf, 470, 710, 0, 1.3, 2.5);
    teeVoodooNukke(3, monkey, 820, 710, 0, 1.5, 2.5);

    placeHeroes({130, 570}, {210, 570});
    teeMaali(1150, 420);
    setTarget(2, "DD>M");
}

} // namespace ronkoland::chapter05
