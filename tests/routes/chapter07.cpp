#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// The parcel is taken from the hut's upper storey from the side away from the dynamite, so that the hut, if it
/// falls, falls away from the calf.
void liftOutOfTheHut(Pilot& pilot) {
    if (pilot.leads()) {
        pilot.grab(objective(), {0, -1});
        pilot.deliver();
    }
    pilot.enterGoal();
}

/// Each monkey sits under a straw roof: lift the roof off and drop it in the open, then take the monkey up.
void liftTheRoofsOff(Pilot& pilot) {
    while (const Object monkey = pilot.find(objective())) {
        const Object roof = nearest("olkikatto", monkey->position());
        if (roof && (roof->position() - monkey->position()).length() < 150 * level.z) {
            pilot.grab(roof);
            pilot.throwAt({1000, 420});
        }
        pilot.fetch(monkey);
    }
    pilot.enterGoal();
}

/// The nearest lever swings the beam off the cave's mouth, and swings it off again whenever something knocks a
/// lever and shuts it; the parcels are taken out one by one.
void openTheCave(Pilot& pilot) {
    const Object beam = nearest("polkky", {588, 370});
    const auto isOpen = [=] { return beam->rotation() > 80; };
    const auto isShut = [=] { return beam->rotation() < 3; };
    while (pilot.find(objective())) {
        while (!isOpen()) {
            if (!pilot.leads()) {
                pilot.waitUntil(isOpen);
            } else if (isShut()) {
                pilot.holdAgainst("vipu", [=] { return !isShut(); });
                pilot.flyTo({640, 560});
            } else {
                // Swinging one way or the other: see which.
                pilot.waitUntil([=] { return isOpen() || isShut(); });
            }
        }
        pilot.fetch(objective());
/// Takes only the fish that swim well clear of the crocodile's jaws, and waits above the pool while there are none.
void fishClearOfTheJaws(Pilot& pilot) {
    const Object jaws = nearest("kroko", kCentre);
    const Target clear{"a fish clear of the jaws", [=](Object fish) {
                           const Vec2 off = fish->position() - jaws->krokoaisti->position();
                           return fish->myName == "kala" && fish->maali == Objective::Deliver &&
                                  (std::abs(off.x) > 180 || std::abs(off.y) > 90);
                       }};
    while (!isGoalOpen()) {
        pilot.fetchAll(clear);
        if (!isGoalOpen() && !pilot.find(clear)) {
            pilot.flyTo({560, 380});
        }
        // One that stays by the jaws is taken all the same once the wait grows long.
        const double since = now();
        pilot.waitUntil([&] { return isGoalOpen() || pilot.find(clear) || now() - since > 6000; });
        if (!isGoalOpen() && !pilot.find(clear)) {
            pilot.fetch(objective());
        }
    }
    pilot.enterGoal();
}

// clang-format off
const Routes kRoutes(7, {
    {1, fetchAndLeave},
    {2, fetchAndLeave},
    {3, fetchAndLeave},
    {4, liftOutOfTheHut},
    {5, fetchAndLeave},
    {6, fetchAndLeave},
    {7, liftTheRoofsOff},
    {8, fetchAndLeave},
    {9, openTheCave},
    {10, fetchAndLeave},
    {11, fishClearOfTheJaws},
    {12, fetchAndLeave},
});
// clang-format on

} // namespace
} // namespace ronkoland
