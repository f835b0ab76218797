#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// The map piece is shut in the boathouse until the lever on its roof lifts the gate.
void liftTheGate(Pilot& pilot) {
    if (pilot.leads()) {
        pilot.touch("vipu");
    }
    fetchAndLeave(pilot);
}

/// The arm in the floor takes twenty seconds to swing up and over: flip the lever, stand clear, and go down once it
/// has lifted.
void swingTheArmUp(Pilot& pilot) {
    const Object arm = nearest("polkky", {});
    const double shut = arm->rotation();
    const Condition lifting = [=] { return std::abs(arm->rotation() - shut) > 3; };
    if (pilot.leads()) {
        pilot.holdAgainst("vipu", lifting);
    }
    pilot.flyTo({430, 560});
    pilot.waitUntil([=] { return std::abs(arm->rotation() - shut) > 60; });
    fetchAndLeave(pilot);
}

/// The bridge floors the gorge until the stick on it is blown: press the detonator, and go down once it has gone.
/// Whoever doesn't press it keeps out of the blast, high up on the far side.
void blowTheBridge(Pilot& pilot) {
    const Condition blown = [] { return all("dynamiitti").empty(); };
    if (pilot.leads()) {
        pilot.flyTo({60, 620}); // beside the post, out of the bridge's way
        pilot.holdAgainst("rajaytinnappi", blown);
    } else {
        pilot.flyTo({100, 40});
    }
    pilot.waitUntil(blown);
    fetchAndLeave(pilot);
}

/// The long snake by the goal hangs beside a shelf of dynamite, which the detonator by the door blows.
void blowTheSnake(Pilot& pilot) {
    const Condition blown = [] { return all("dynamiitti").empty(); };
    if (pilot.leads()) {
        pilot.holdAgainst("rajaytinnappi", blown);
    }
    pilot.waitUntil(blown);
    fetchAndLeave(pilot);
}

/// The vault's door has no lock, but it is heavy: take it by the handle and tip it over, then stand clear as it falls.
void tipTheDoorOver(Pilot& pilot) {
    const Object door = nearest("luukku", {});
    const double shut = door->rotation();
    if (pilot.leads()) {
        pilot.openHatch("luukkukahva", 30);
    }
    pilot.flyTo({900, pilot.leads() ? 300.0 : 200.0});
    pilot.waitUntil([=] { return door->rotation() - shut > 60; });
    fetchAndLeave(pilot);
}

/// The vault door falls open once the dynamite beside it has cut its lock loose. Whoever doesn't press the detonator
/// waits at the far end of the hall, out of the blast.
void blowTheLock(Pilot& pilot) {
    const Object door = nearest("luukku", {});
    const double shut = door->rotation();
    const Condition blown = [] { return all("dynamiitti").empty(); };
    if (pilot.leads()) {
        pilot.holdAgainst("rajaytinnappi", blown);
    } else {
        pilot.flyTo({250, 480});
    }
    pilot.waitUntil([=] { return std::abs(door->rotation() - shut) > 60; });
    fetchAndLeave(pilot);
}

/// Bumps a lever once and backs straight off it, so that no second bump flips it back.
void flipOnce(Pilot& pilot, Vec2 near, Vec2 side = {}) {
    const Object lever = nearest("vipu", near);
    pilot.touch(lever, side);
    const Vec2 away = pilot.position() - lever->position();
    pilot.flyStraight(pilot.position() + away * (80 / std::max(away.length(), 1.0)), 1000);
}

/// Draw the saw back and swing the upper arm aside from the top ledges, then the lower arm from the crag below them.
/// With two, the second draws the saw back while the first sees to the arms.
void openTheShaft(Pilot& pilot) {
    const Object upper = nearest("polkky", {440, 355});
    const Object lower = nearest("polkky", {850, 500});
    const double upperShut = upper->rotation();
    const double lowerShut = lower->rotation();
    const Condition upperOpen = [=] { return std::abs(upper->rotation() - upperShut) > 70; };
    const Condition lowerOpen = [=] { return std::abs(lower->rotation() - lowerShut) > 55; };
    if (pilot.isAlone() || !pilot.leads()) {
        flipOnce(pilot, {400, 720}, {0, 1});
    }
    if (pilot.leads()) {
        flipOnce(pilot, {400, 240});
        pilot.waitUntil(upperOpen);
        flipOnce(pilot, {630, 715}, {1, -1});
        pilot.flyTo({700, 560});
    } else {
        pilot.flyTo({250, 600});
    }
    pilot.waitUntil([=] { return upperOpen() && lowerOpen(); });
    fetchAndLeave(pilot);
}

// clang-format off
const Routes kRoutes(3, {
    {1, fetchAndLeave}, {2, fetchAndLeave}, {3, fetchAndLeave}, {4, liftTheGate}, {5, swingTheArmUp}, {6, fetchAndLeave}, {7, blowTheBridge}, {8, fetchAndLeave}, {9, blowTheSnake}, {10, fetchAndLeave}, {11, blowTheLock}, {12, fetchAndLeave}, {13, tipTheDoorOver}, {14, openTheShaft}, {15, fetchAndLeave}, {31, winnerFetchesOne}, {32, winnerFetchesOne}, {41, loserFliesInto("pkaarme")}, {42, loserFliesInto("piikit")},
});
// clang-format on

} // namespace
} // namespace ronkoland
