/*
 * Sets rain, lightning and wind on the shared `level`, and builds greyed pieces and storm clouds.
 */
#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

void rain(double weight) {
    teeIlmasto(Weather::Vesisade);
    // Scales the current values in place, so two calls with 1.4 would multiply them by 1.96.
    level.mpainovoimax *= weight;
    level.mpainovoimay *= weight;
}

void lightning() {
    level.tuuleeko = true;
    level.teeSalamoita = true;
}

void wind(double start, double least, double most) {
    lightning();
    // Across the page is the level's y once it is turned, so the wind goes to the y fields.
    if (level.isTurned()) {
        level.tuuleey = start;
        level.tuuleeyMin = least;
        level.tuuleeyMax = most;
    } else {
        level.tuuleex = start;
        level.tuuleexMin = least;
        level.tuuleexMax = most;
    }
}

Object dimmed(Object object, double grey) { return tinted({grey, grey, grey}, object); }

Object stormCloud(Vec2 offset, double scale, double alpha) {
    const Object cloud = teeTaustaPala(1, offset.x, offset.y, 0, 1, false, "myrskypilvi.png");
    cloud->setScale(scale);
    cloud->setAlpha(alpha);
    return cloud;
}

} // namespace ronkoland::chapter07
