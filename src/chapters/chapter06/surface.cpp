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

    placeHeroes({40, 480}, {40, 330});
    teeMaali(1150, 680);
    setTarget(0, ">M");
}

} // namespace ronkoland::chapter06
