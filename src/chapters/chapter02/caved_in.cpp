#include "chapters/chapter02/levels.hpp"

#include "chapters/set_pieces/spider_web.hpp"

namespace ronkoland::chapter02 {

/// The roof of this hall has come down. The dynamite lies at the bottom among the rubble; carry it up the slanting
/// broken beams to the goal, gently, past the ledge where the calves sit.
void level12() {
    level.taustakuva = "norsut2";
    setUp({.aika = 90, .aika2 = 60, .z = 0.7, .turned = true});

    teeKivipaasi(8, 1, -25, 400, 0, 1.9, 1, true);
    teeKivipaasi(8, 1, 1305, 400, 0, 1.9, 1, true);
    teeKivipaasi(8, 1, 640, 825, 90, 3.1, 1, true);
    teeKivipaasi(8, 1, 640, -25, 90, 3.1, 1, true);
    teeKivipaasi(9, 1, 270, 640, 90, 0.55, 1, true);
    teeKivipaasi(9, 1, 260, 160, 90, 0.5, 1, true);
    teeKivipaasi(9, 1, 640, 170, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 860, 520, 110, 0.6, 1, true);
    teeKivipaasi(8, 1, 1010, 700, 60, 0.45, 1, true, true);
    teeKivipaasi(8, 1, 1010, 330, -30, 0.5, 1, true, true);
    teeKivipaasi(7, 1, 1225, 420, -90, 0.6, 1, true);

    // The rubble, loose.
    for (const auto& [x, y, turn] :
         {std::tuple{1245.0, 520.0, 90.0}, std::tuple{1245.0, 600.0, 90.0}, std::tuple{1175.0, 560.0, 90.0}}) {
        tinted({150, 150, 150}, teeKivipaasi(4, 1, x, y, turn, 0.4, 1, false));
    }

    withSpider(teeTaustaSeitti(2, 760, 700, 0, 1), SpiderKind::Pouncing, {0, 0}, -90, 1.2);
    teeSuupala(1, 700, 740, -90, 0.5);
    teeSuupala(1, 830, 740, -90, 0.5);
    teeLaatikko(1232, 122, -90, 2.6);
    teeLaatikko(1232, 302, -90, 2.6);

    objectives(Objective::Deliver, [] { teeDynamiitti(1230, 680, -90, 1.5, 250); });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 590, 230, -90, 1.8);
        teePikkuNorsu(2, 590, 110, -90, 1.8, -1);
    });

    placeHeroes({225, 700}, {225, 600});
    teeMaali(200, 160, 1.1);
    setTarget(1, "d>M");
}

} // namespace ronkoland::chapter02
