#include "chapters/chapter07/levels.hpp"

// Laid out as an upright page, where what stands at (across, down) on the page is at (down, 800 - across) in the
// level.

namespace ronkoland::chapter07 {

/// A hut in the rain, seen upright, and one lantern to see it by. The parcel lies in the hut's upper storey, and the
/// calf sleeps on the grass between two sticks of dynamite. Lift the parcel out and up to the goal without letting
/// it, or the rain-heavy hero, knock into a stick.
void level4() {
    level.taustakuva = "tahdet2";
    setUp({.aika = 60, .aika2 = 45, .z = 0.6, .turned = true});
    playTrack("TaustaSade.mp3");
    rain(1.5);
    lightning();
    teeReunat(false, false, true, true);

    dimmed(teeMaata(1, 1, 1310, 250, -90, 3.5, 0));
    dimmed(teeMaata(2, 1, 1300, 650, -90, 3, 1));
    dimmed(teeMaata(4, 2, 520, 60, -90, 2, 1));
    teeOlkiMaja(2, 1004, 380, -90, 1);
    dimmed(teeBambu(2, 1150, 560, -90, 1, true));
    teeBambu(2, 1172, 510, 0, 1, false);
    teeBambu(2, 1128, 585, -70, 1, false);
    teeLyhty(2, 1140, 640, -90, 1, 0.9);
    teeDynamiitti(1165, 215, -90, 1);
    teeDynamiitti(1175, 45, -90, 1);
    teeNorsuPatsas(1, 455, 90, -90, 0.3, 1);
    teeSuupala(4, 420, 35, -90, 0.6);
    teeSuupala(2, 1150, 530, -90, 0.5);

    objectives(Objective::Protect, [] { teePikkuNorsu(1, 1165, 130, -90, 1.3); });
    objectives(Objective::Deliver, [] { teePaketti(1, 1035, 380, -90, 1); });

    placeHeroes({1150, 710}, {1150, 760});
    teeMaali(350, 500);
    setTarget(1, "p>M");
}

} // namespace ronkoland::chapter07
