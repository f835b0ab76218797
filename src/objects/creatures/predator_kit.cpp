/*
 * Builds the sensor bodies that creatures perceive with, and runs one repeating timer for each
 * creature name, remembering per level which names have one.
 */
#include "objects/creatures/predator_kit.hpp"

#include <algorithm>

namespace ronkoland {
namespace {

constexpr double kMoveInterval = 300;

struct Movers {
    std::vector<Name> started;
};

} // namespace

Object newSense(Vec2 position, double rotation, Fixture fixture, Rule rule) {
    const Object sense = newObject(layers.maailmaoliot, Group{}, position);
    sense->setRotation(rotation);
    sense->myName = "aisti";
    sense->katseblokki = true;
    sense->palasiksi = BreakMode::Never;
    // Overrides the caller's material: with zero density the sensor adds no mass to its creature.
    fixture.material = {0, 0, 0};
    fixture.sensor = true;
    sense->addBody(BodyType::Dynamic, fixture);
    sense->setRule(std::move(rule));
    return sense;
}

void keepMoving(Name name, void (*move)(Object creature)) {
    std::vector<Name>& started = perLevel<Movers>().started;
    if (std::ranges::find(started, name) != started.end()) {
        return;
    }
    started.push_back(name);
    repeat(kMoveInterval, [name, move] {
        if (!play.paussi) {
            // Looked up afresh at each tick, so creatures built after the timer started are moved
            // too.
            std::ranges::for_each(objectsOf(layers.elukatGroup, name), move);
        }
    });
}

} // namespace ronkoland
