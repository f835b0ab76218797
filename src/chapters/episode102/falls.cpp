#include "chapters/episode102/levels.hpp"
#include "chapters/set_pieces/decorative_beam.hpp"

namespace ronkoland::episode102 {

/// Six presents are lodged down the frozen falls, on slick shelves beside two lifts that creep down to the floor. Pick
/// them off the shelves, or let the cleats lower them, and carry each over the saw to the goal.
void level3() {
    level.taustakuva = "taivas3";
    setUp({.aika = 99, .aika2 = 65, .z = 0.5, .turned = true});
    teeSirkkeli(1190, 380, 1.3, -0.05);
    teeIlmasto(Weather::Lumisade);

    // The floor, and the cliff that the lifts run down.
    teeMaata(1, 3, 1345, 400, -90, 4.5, 0);
    const Object cliff = teeMaata(1, 3, 640, 900, 0, 7, 0);
    layers.maailmaoliot->insert(cliff);
    building.onNostin = true;
    teeLiukuhihna(360, 735, 0, 0.9, 1, BeltEnd::Gear, BeltEnd::None, 0.8);
    building.onNostin = true;
    teeLiukuhihna(900, 735, 0, 0.9, 1, BeltEnd::None, BeltEnd::None, 0.8);
    teeKivipaasi(7, 3, 1190, 700, -90, 0.8, 1, true);

    // Shelves down the falls: all but the lowest are slick.
    teePolkky(2, 250, 675, -90, 1.6, true, true);
    teePolkky(2, 520, 675, -100, 1.6, true, true)->toFront();
    teePolkky(2, 800, 675, -100, 1.6, true, true);
    teePolkky(2, 1050, 675, -90, 1.6, true)->toFront();

    // The heroes' perch, on its strut.
    asDecoration(teeKivipaasi(8, 3, 255, 60, 40, 0.6, 1, true), layers.maailmaoliot, 0.9)->toBack();
    teeKivipaasi(9, 3, 190, 110, 90, 0.8, 1, true);

    teeSuupala(4, 145, 225, -90, 0.8);
    teeSuupala(2, 740, 520, -90, 0.4);
    teeSuupala(1, 1160, 270, -90, 0.6);

    objectives(Objective::Deliver, [] {
        present(2, {455, 560}, -90, 0.8, kCoral);
        present(3, {470, 650}, -90, 0.5, kMint);
        present(2, {755, 560}, -90, 0.8, kLemon);
        present(1, {1020, 560}, -90, 0.5, kPink);
        present(3, {760, 640}, -90, 0.8, kLime);
        present(1, {225, 580}, -90, 0.5, kNavy);
    });

    placeHeroes({150, 110}, {150, 40});
    teeMaali(1060, 170);
    setTarget(6, "6P");
}

} // namespace ronkoland::episode102
