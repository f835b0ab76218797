#include <algorithm>
#include <memory>

#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// The reindeer stands by the stick on the ice: carry it back to the bank, then press the detonator and fish the
/// presents out of the broken pond. Whoever doesn't carry it keeps off the ice.
void leadTheReindeerOff(Pilot& pilot) {
    const Condition blown = [] { return all("dynamiitti").empty(); };
    if (pilot.leads()) {
        pilot.grab(objective(Objective::Protect));
        pilot.dropAt({200, 530});
        pilot.holdAgainst("rajaytinnappi", blown);
    } else {
        pilot.flyTo({1100, 420});
    }
    pilot.waitUntil(blown);
    pilot.ignore("pala"); // the floes only bob aside
    fetchAndLeave(pilot);
}

/// The belt hands each present to the lift, which tips it into the goal. The boxes ride the cleats well, the sacks
/// tumble off them: load the boxes, and carry the sacks up past the saw while the boxes ride.
void loadTheBelt(Pilot& pilot) {
    const Target box{"a box in the heap", [](Object present) {
                         return present->myName == "lahja" && present->nro == 1 && present->x() < 560;
                     }};
    while (pilot.find(box)) {
        pilot.grab(box);
        pilot.dropAt({pilot.leads() ? 700.0 : 640.0, 640});
    }
    const auto isRiding = [](Object present) {
        return (present->x() > 640 && present->y() > 600) || present->x() > 1130;
    };
    pilot.fetchAll({"a sack in the heap", [=](Object present) { return present->nro == 2 && !isRiding(present); }});
    pilot.flyTo({430, 450});
    pilot.waitUntil([=] { return std::ranges::none_of(all(objective()), isRiding); });
    fetchAndLeave(pilot);
}

/// The saws sweep everything above the goal: lift each reindeer in low. Two share the herd, the smallest reindeer to
/// the second hero, and whoever is done first waits on the bench, out of the saws' way.
void keepUnderTheSaws(Pilot& pilot) {
    if (pilot.isAlone()) {
        pilot.fetchAll();
    } else {
        const bool small = !pilot.leads();
        pilot.fetchAll({"my share of the herd", [=](Object deer) { return (deer->skaala < 0.45) == small; }});
    }
    if (!isGoalOpen()) {
        pilot.flyTo({200, 420});
    }
    pilot.enterGoal();
}

/// The goal's pocket opens when the lever on the floor slides its floor away. The leader throws it first; then both
/// bring the herd up the way round the saws, clear of the torches.
void slideTheFloorAway(Pilot& pilot) {
    const Object gate = nearest("polkky", {262, 655});
    const auto wayUp = [](Vec2 from) {
        Points way;
        for (const Vec2 point : {Vec2{950, 560}, Vec2{420, 600}, Vec2{320, 745}}) {
            if (point.x < from.x - 50) {
                way.push_back(point);
            }
        }
        return way;
    };
    if (pilot.leads()) {
        pilot.holdAgainst("vipu", [=] { return gate->y() < 550; });
    }
    while (const Object deer = pilot.find(objective())) {
        if (pilot.position().x < deer->x() - 100) {
            pilot.flyVia({{420, 600}, {std::min(950.0, deer->x() - 50), 560}});
        }
        pilot.fetch(deer, wayUp(deer->position()));
    }
    pilot.enterGoal();
}

/// For points: both keep to their ledges until the stick has broken the ice; then the winner takes the present worth
/// most from the pond into the goal in the saw's eye, and hovers over its ledge while the clock runs out.
void afterTheBlast(Pilot& pilot) {
    const Vec2 ledge = pilot.position();
    pilot.restUntil([] { return all("dynamiitti").empty(); });
    pilot.restUntil([since = now()] { return now() - since > 1500; });
    if (pilot.isToWin) {
        const auto best = std::ranges::max(all(objective()), {}, [](Object present) { return present->bonuksia; });
        pilot.fetch(best);
        pilot.flyTo(ledge - Vec2{0, 60});
        pilot.waitUntil([] { return false; });
    }
    pilot.restUntil([] { return false; });
}

/// For points where the presents score nothing: both take presents off the loop until the eighth opens the goal;
/// then whoever is to win goes in first, and the other keeps away from it.
void firstIntoTheGoal(Pilot& pilot) {
    pilot.fetchAll();
    if (pilot.isToWin) {
        pilot.enterGoal();
    }
    pilot.flyTo({640, 450});
    pilot.waitUntil([] { return false; });
}

/// For a death match, where the loser flies up into the spikes under the rock overhead, well clear of the burning
/// weight.
const Target kSpikesOverhead{"the spikes overhead",
                             [](Object spikes) { return spikes->myName == "piikit" && spikes->y() < 100; }};

/// The blast must reach the cellar's lock and spare the presents and the reindeer: park the reindeer on the roof of the
/// goal's pocket, carry the armoured sticks over to the cellar door, and press the detonator once nobody is near them.
/// The lock it cuts drops onto the lever that lifts the bar; should the bar stay down, reach in for the lever. Two
/// share the carrying and the deliveries, and the first hero presses the detonator.
void clearTheSticks(Pilot& pilot) {
    const Object bar = nearest("polkky", {1060, 560});
    const Condition blown = [] { return all("dynamiitti").empty(); };
    if (pilot.leads()) {
        pilot.grab(objective(Objective::Protect));
        pilot.dropAt({1225, 400});
    }
    const auto isAmongPresents = [](Object stick) { return stick->myName == "dynamiitti" && stick->x() > 540; };
    const auto carryTheSticks = [&] {
        while (const Object stick = pilot.find({"a stick among the presents", isAmongPresents})) {
            pilot.grab(stick);
            pilot.dropAt(stick->skaala > 1.1 ? Vec2{385, 715} : Vec2{460, 718});
        }
    };
    carryTheSticks();
    const Vec2 clear{1030, 250};
    if (pilot.leads()) {
        // A stick can slide back down the snow, and the partner may still be on the way.
        const auto isClear = [=] {
            const Object partner = level.hero(2);
            return !partner || distance(partner->position(), clear) < 150;
        };
        while (std::ranges::any_of(all("dynamiitti"), isAmongPresents) || !isClear()) {
            carryTheSticks();
            pilot.hover(200);
        }
        pilot.holdAgainst("rajaytinnappi", blown);
    } else {
        pilot.flyTo(clear);
    }
    pilot.waitUntil(blown);
    pilot.hover(3000);
    if (pilot.leads() && bar->rotation() < 150) {
        pilot.touch("vipu", {1, -1});
    }
    pilot.waitUntil([=] { return bar->rotation() > 150; });
    // The pocket's mouth takes one load at a time: the first hero waits for the second's delivery.
    if (pilot.leads() && !pilot.isAlone()) {
        pilot.waitUntil([] { return level.kotiutukset > 0 || isGoalOpen(); });
    }
    // Bits of the sticks may have landed on a present: take it from the side.
    pilot.ignore("pala");
    while (const Object present = pilot.find(objective())) {
        if (isGoalOpen()) {
            break;
        }
        pilot.grab(present, {1, -0.3});
        pilot.deliver();
    }
    pilot.enterGoal();
}

/// The saw sweeps under the roof beside the far shelves: bring the reindeer off them down along the wall, below its
/// round, and over the ice to the goal.
void underTheRoofSaw(Pilot& pilot) {
    pilot.fetchAll(objective(), {{1070, 470}});
    pilot.enterGoal();
}

/// The great saw sweeps through the top of the goal. Bring each reindeer under the goal and, as the saw comes down
/// towards it, lift the reindeer up against the goal from below, so that the saw has passed by the time the hero
/// rises into its reach; then drop clear before it comes round again. Two take turns under the goal.
void underTheGreatSaw(Pilot& pilot) {
    const Vec2 goal = nearest("maali", {640, 300})->position();
    const auto last = std::make_shared<double>(0);
    const Condition sawComing = [goal, last] {
        const double now = distance(nearest("sirkkeli", {640, 0})->position(), goal);
        const bool coming = now < *last && now < 300 && now > 200;
        *last = now;
        return coming;
    };
    const int partner = pilot.leads() ? 2 : 1;
    const Condition myTurn = [=, &pilot] {
        const Object other = level.hero(partner);
        return sawComing() && (pilot.leads() || !other || distance(other->position(), goal) > 250);
    };
    const Vec2 below{610, 480};
    const Vec2 aside{pilot.leads() ? 300.0 : 980.0, 480};
    while (pilot.find(objective())) {
        pilot.grab(objective());
        pilot.flyTo(below);
        pilot.waitUntil(myTurn);
        for (int tick = 0; pilot.held() && tick < 30; ++tick) {
            const double gap = distance(goal, pilot.position());
            pilot.steer((goal - pilot.position()) * (std::clamp(2 * (gap - 40), 50.0, 160.0) / std::max(gap, 1.0)));
        }
        pilot.restUntil([&] { return !pilot.hero() || pilot.hero()->y() > 340; });
        pilot.flyTo(aside);
    }
    pilot.waitUntil(isGoalOpen);
    pilot.flyTo(below);
    pilot.waitUntil(myTurn);
    pilot.enterGoal();
}

// clang-format off
const Routes kRoutes(102, {
    {1, leadTheReindeerOff}, {2, loadTheBelt}, {3, fetchAndLeave}, {6, clearTheSticks}, {8, keepUnderTheSaws},
    {10, slideTheFloorAway}, {11, fetchAndLeave}, {12, underTheGreatSaw}, {13, underTheRoofSaw}, {14, fetchAndLeave},
    {31, afterTheBlast}, {32, firstIntoTheGoal},
    {41, loserFliesInto("sirkkeli")}, {42, loserFliesInto(kSpikesOverhead, {0, 1})},
});
// clang-format on

} // namespace
} // namespace ronkoland
