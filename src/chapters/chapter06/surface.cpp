#include <tuple>

#include "chapters/chapter06/levels.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland::chapter06 {

namespace {

/// The monkey who skippers the boat: a figure that stands turned with the level, and that nothing can grab.
Object captain(Vec2 position) {
    constexpr Outline kFigure{{0, -80}, {60, -80}, {80, 0}, {50, 80}, {-50, 80}};
    const Object figure = newObject(layers.maailmaoliot, Image("kuvat/apinanen-kapteeni.png"), position, 0.7 * level.z);
    figure->setRotation(-90);
    figure->myName = "lipunmyyja";
    figure->tyyppi = Tyyppi::Polkky;
    figure->maali = Objective::None;
    figure->addBody(BodyType::Static, solid(kFigure, level.z, {10, 0.5, 0.2}));
    return figure;
}

} // namespace

/// Seen upright: the boat lies at the surface, and the wreck on the sea floor far below between two reefs. The goal
/// waits beside the wreck's bow; dive down along the reef, clear of the three piranhas that circle the masts. The
/// captain's ballast stones lie in the boat, for whoever would sink faster.
void level1() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.6, .turned = true});
    seaWater({800, 400}, 6.5);

    teeTaustaPala(2, 100, 0, -90, 2.5, false);
    seaRock(1, 1255, 110, -90, 1.3);
    seaRock(2, 1262, 390, -90, 1.3, 1);
    seaRock(1, 1255, 670, -90, 1.3, 1);
    // The reef walls either side of the wreck.
    seaRock(1, 1010, 818, 0, 1.4);
    seaRock(2, 730, 822, 0, 1.2, 1);
    seaRock(2, 1030, -18, 0, 1.4, 2);
    seaRock(1, 760, -22, 0, 1.2, 3);
    const Object reef = seaRock(4, 1215, 735, -90, 0.7);
    teeVesikasvi(reef, 1175, 745, -90, 1, 1, 60, 160, 90);
    teeVesikasvi(reef, 1180, 705, -90, 0.8, -1, 90, 170, 70);
    teeHylky(1050, 150, -90, 2);

    teePaatti(85, 570, -90, 2);
    captain({37, 640});
    for (const Vec2 at : {Vec2{70, 600}, Vec2{70, 575}, Vec2{70, 550}, Vec2{45, 590}, Vec2{45, 565}}) {
        retagged(Tyyppi::Esine, teeKivi(2, at.x, at.y, -90, 0.3, false, false, true));
    }
    teeKala(2, 640, 160, 0, 0.7);
    teeKala(2, 800, 280, 180, 0.7);
    teeKala(2, 960, 130, 0, 0.7);
    teeKala(1, 450, 650, 0, 0.6);
    teeKala(1, 980, 700, 180, 0.6);

    placeHeroes({40, 480}, {10, 570});
    teeMaali(1150, 680);
    setTarget(0, ">M");
}

/// Seen upright, the way back: from under the sunken wreck's bowsprit, up through the open sea where fifteen piranhas
/// hang in four shoals, to the goal in the air beside the boat. Weave up between the shoals, out of reach of their
/// senses.
void level15() {
    level.taustakuva = "meri1";
    setUp({.aika = 60, .aika2 = 50, .z = 0.4, .turned = true});
    teeReunat(true, false, true, false);
    seaWater({750, 400}, 9);

    teeTaustaPala(3, 150, 0, -90, 2.5, false);
    // The sea floor, and the hollow under a ledge of the reef that the heroes start in.
    seaRock(1, 1265, 110, -90, 2);
    seaRock(2, 1270, 420, -90, 2, 1);
    seaRock(1, 1265, 720, -90, 2, 1);
    teeHylky(1165, 400, -90, 2, true);
    const Object bed = seaRock(4, 1230, 110, -90, 0.6);
    teeVesikasvi(bed, 1200, 130, -90, 1, 1, 60, 160, 90);
    teeVesikasvi(bed, 1205, 95, -90, 0.8, -1, 90, 170, 70);
    teeVesikasvi(bed, 1208, 70, -90, 0.9, 1, 70, 150, 110);
    for (const Vec2 at : {Vec2{1185, 700}, Vec2{1190, 760}, Vec2{1190, 40}, Vec2{1160, 12}}) {
        teeKivi(2, at.x, at.y, -90, 0.9, false, false, true);
    }
    teeTynnyri(1, 1100, 330, -90, 0.7);
    teeTynnyri(2, 1110, 200, -95, 0.6);

    // The shoals: low by the wreck's stern, in the middle on the right, high on the left, and by the boat.
    for (const auto& [x, y, scale] : std::initializer_list<std::tuple<double, double, double>>{{1000, 200, 0.6},
                                                                                               {1080, 120, 1},
                                                                                               {980, 70, 0.8},
                                                                                               {1130, 160, 0.7},
                                                                                               {560, 200, 0.6},
                                                                                               {640, 120, 0.9},
                                                                                               {700, 180, 0.7},
                                                                                               {600, 60, 1},
                                                                                               {280, 700, 0.7},
                                                                                               {340, 620, 0.6},
                                                                                               {420, 670, 0.6},
                                                                                               {260, 600, 0.6},
                                                                                               {200, 200, 0.7},
                                                                                               {260, 100, 0.8},
                                                                                               {320, 150, 0.6}}) {
        teeKala(2, x, y, 0, scale);
    }

    teePaatti(92, 330, -90, 2);
    captain({60, 380});

    placeHeroes({1160, 650}, {1160, 600});
    teeMaali(30, 470);
    setTarget(0, ">M");
}

} // namespace ronkoland::chapter06
