#include <algorithm>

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
    }
    pilot.enterGoal();
}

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
        // One that stays by the jaws is taken all the same once the wait grows long, from above and behind the head.
        const double since = now();
        pilot.waitUntil([&] { return isGoalOpen() || pilot.find(clear) || now() - since > 6000; });
        if (const Object stayer = isGoalOpen() || pilot.find(clear) ? Object() : pilot.find(objective())) {
            pilot.grab(stayer, {1, -1});
            pilot.deliver();
        }
    }
    pilot.enterGoal();
}

/// Comes at each crocodile from behind, level with it, and lifts it by the tail, so that it hangs head down with its
/// jaws away from the trunk. With two players the other brings in the smaller one first while the leader waits, so that
/// neither swings its jaws past the other, the leader waiting away from the goal, and then waits above the tree while
/// the leader fetches the bigger one.
void liftByTheTail(Pilot& pilot) {
    const auto bySize = [] {
        std::vector<Object> left = all(objective());
        std::ranges::sort(left, [](Object a, Object b) { return a->skaala > b->skaala; });
        return left;
    };
    const auto mine = [&] {
        const std::vector<Object> left = bySize();
        if (pilot.isAlone() || left.empty()) {
            return pilot.find(objective());
        }
        return pilot.leads() ? left.front() : left.size() > 1 ? left.back() : Object();
    };
    if (!pilot.isAlone() && pilot.leads()) {
        // Off the hilltop's brink, where the other comes up to the goal.
        pilot.flyTo({150, 450});
        const double since = now();
        pilot.waitUntil([&] { return bySize().size() <= 1 || now() - since > 30000; });
    }
    while (const Object jaws = mine()) {
        const Object back = jaws->swallowedWith.back();
        pilot.grab(back, Vec2{static_cast<double>(jaws->flip), 0}.rotated(jaws->rotation()));
        pilot.grab(jaws);
        pilot.deliver();
    }
    if (!isGoalOpen()) {
        pilot.flyTo({330, 60});
        pilot.waitUntil(isGoalOpen);
    }
    pilot.enterGoal();
}

/// For points: the winner takes the monkey from the roof of the hut on its side, clear of the spears, and both sit
/// out the clock.
void monkeyOffTheRoof(Pilot& pilot) {
    if (pilot.isToWin) {
        const Vec2 start = pilot.position();
        pilot.fetch({"a monkey on a roof", [](Object monkey) {
                         return monkey->maali == Objective::Deliver && !monkey->norsu && monkey->y() < 520;
                     }});
        pilot.flyTo(start - Vec2{0, 60 * level.z});
    }
    pilot.restUntil([] { return false; });
}

/// For points among bats, which cost whoever they catch: the winner delivers parcel after parcel, and the other keeps
/// to the wing, where it can dodge them.
void fetchOnAmongBats(Pilot& pilot) {
    if (pilot.isToWin) {
        pilot.fetchAll();
    }
    pilot.waitUntil([] { return false; });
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
    {13, fetchAndLeave},
    {14, liftByTheTail},
    {15, fetchAndLeave},
    {31, monkeyOffTheRoof},
    {32, fetchOnAmongBats},
    {41, loserFliesInto("kirveentera")},
    {42, loserFliesInto("sirkkeli")},
});
// clang-format on

} // namespace
} // namespace ronkoland
