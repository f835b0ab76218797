/*
 * Flies a single aeroplane across the screen, giving it a new side, height, size, shade and speed
 * for each crossing instead of building another.
 */
#include "objects/things/aeroplane.hpp"

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr double kFlightInterval = 8000;
constexpr double kWaitingDistance = 900; ///< From the middle of the screen: well out of sight.

void sendAcross(Object plane) {
    // Either 1 or -1. A plane heading right, 1, starts 900 left of the middle; one heading left
    // starts 900 right.
    const int heading = chance().between(0, 1) * 2 - 1;
    plane->setPosition({kCentre.x - heading * kWaitingDistance, chance().between(50, 350)});
    plane->setScale(mirrored(chance().uniform(0.2, 0.6), heading));
    plane->setTint(Color::grey(chance().between(150, 255)));
    plane->body().setVelocity({heading * chance().between(250, 450), 0});
    aani(Sound::Aeroplane);
}

} // namespace

void teeTaustaLentokone() {
    const Object plane = newObject(layers.taustaGroup, Image("kuvat/lentokone.png"), kCentre, 0.2);
    plane->toBack();
    plane->myName = "lentsikka";
    plane->tyyppi = Tyyppi::Ulkona;
    plane->addBody(BodyType::Kinematic, {.sensor = true});
    sendAcross(plane);
    repeat(kFlightInterval, [plane] {
        // A plane at its start is exactly 900 away, which does not pass; it must have left on the
        // far side.
        if (plane && isPlaying() && !play.paussi && std::abs(plane->x() - kCentre.x) > kWaitingDistance) {
            sendAcross(plane);
        }
    });
}

} // namespace ronkoland
