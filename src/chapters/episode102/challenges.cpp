#include "chapters/episode102/levels.hpp"
#include "chapters/set_pieces/decorative_beam.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::episode102 {

/// For points at the frozen pond: all eight presents lie heaped under the ice, and a stick on the ice goes off three
/// seconds in, scattering them. The goal hangs in the eye of a saw that circles over the pond: dart in behind the
/// saw, or throw a lever to turn it back on the other player.
void level31() {
    level.taustakuva = "taivas2";
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});

    // The pond between its banks.
    teeVesi(1, 2, 640, 850, 0, 1.881);
    teeMaata(1, 3, 640, 1020, 0, 2.4, 0);
    teeMaata(1, 3, 215, 800, 0, 2.6, 0);
    teeMaata(1, 3, 1065, 800, 0, 2.6, 1);
    // A ledge for each player, high on either side, under a crag with spikes.
    teeMaata(3, 3, 60, 430, 0, 1.4, 1);
    teeMaata(3, 3, 1220, 430, 0, 1.4, 0);
    teeMaata(3, 3, 110, 30, 180, 1.4, 0);
    teeMaata(3, 3, 1170, 30, 180, 1.4, 1);
    teePiikit(160, 70, 180, 1.4, true);
    teePiikit(1120, 70, 180, 1.4, true);
    // The rock overhead that the rig hangs from, with the big spikes under it.
    teeMaata(1, 3, 640, -30, 180, 1.6, 0);
    teePiikit(640, 12, 180, 1.9, true);

    teeDynamiitti(775, 675, 0, 1.309);
    teeAjastin(1, 3);

    // The saw circles round the goal on an arm from the hub.
    const Vec2 hub{640, 330};
    asDecoration(teeKivipaasi(8, 3, hub.x, hub.y - 150, 0, 1, 1, true), layers.taustaGroup);
    const Object arm = spinning(-90, teePolkky(2, hub.x, hub.y, 90, 1.7, true));
    mountSaw(arm, {0, 221}, 1.3);
    rigHub(hub, 2.081, -33)->toFront();
    teeVipu(LeverAction::ReverseSpin, arm, 330, 700, -90, 1.4);
    teeVipu(LeverAction::ReverseSpin, arm, 950, 700, -90, 1.4);

    objectives(Objective::Deliver, [] {
        worth(1800, present(2, {600, 760}, 0, 1.3, kPink));
        worth(800, present(3, {690, 760}, 0, 0.8, kLime));
        worth(800, present(2, {545, 795}, 0, 0.8, kTeal));
        worth(1100, present(1, {640, 815}, 0, 0.9, kMint));
        worth(800, present(3, {735, 800}, 0, 0.8, kApricot));
        worth(1400, present(1, {565, 850}, 0, 1.1, kLilac));
        worth(800, present(2, {660, 865}, 0, 0.8, kNavy));
        worth(2300, present(3, {745, 865}, 0, 1.3, kLemon));
    });

    placeHeroes({115, 370}, {1165, 370});
    teeMaali(hub.x, 445);
    setTarget(9, "qPQ");
}

} // namespace ronkoland::episode102
