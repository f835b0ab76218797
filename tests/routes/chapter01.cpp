/*
 * Gives the pilots a way through each level of chapter 1: a table pairs level numbers with routes,
 * mostly shared ones, and three levels get their own here. Both pilots run the same function, and
 * leads() splits the work between them.
 */
#include "harness/routes.hpp"

namespace ronkoland {
namespace {

void slipBetweenTheSnakes(Pilot& pilot) {
    const Points gap{{620, 400}, {800, 400}};
    pilot.fetchAll(objective(), gap);
    pilot.waitUntil(isGoalOpen);
    // A pilot already at or beyond x = 800 has passed the gap and needs no waypoints.
    pilot.enterGoal(pilot.position().x < 800 ? gap : Points());
}

void moveTheMonkeyFirst(Pilot& pilot) {
    // Looked up before anything moves, so that both pilots mean the same parcel: the leader
    // fetches it, and the search below leaves it out.
    const Object bed = nearest("paketti", kCentre + Vec2{0, 180});
    if (pilot.leads()) {
        pilot.grab("apina");
        pilot.dropAt({745, 585});
        pilot.fetch(bed);
    }
    pilot.fetchAll({"another parcel", [=](Object parcel) { return parcel != bed; }});
    pilot.enterGoal();
}

/// Down is to the right: a zebra is past the top belt once its x is above 600.
void catchOnTheMiddleFloor(Pilot& pilot) {
    const Target comeDown{"a zebra", [](Object each) { return objective().fits(each) && each->x() > 600; }};
    while (!isGoalOpen()) {
        if (pilot.find(comeDown)) {
            pilot.fetch(comeDown);
        } else {
            // The pilots wait at different heights, and each pass looks for a zebra again.
            pilot.headFor({660, pilot.leads() ? 300 : 520});
        }
    }
    pilot.enterGoal();
}

// clang-format off
const Routes kRoutes(1, {
    {1, fetchAndLeave}, {2, eatAndLeave}, {3, fetchAndLeave}, {4, fetchAndLeave}, {5, fetchAndLeave},
    {6, fetchAndLeave}, {7, fetchAndLeave}, {8, slipBetweenTheSnakes}, {9, fetchAndLeave}, {10, moveTheMonkeyFirst},
    {11, fetchAndLeave}, {12, fetchAndLeave}, {13, fetchAndLeave}, {14, fetchAndLeave}, {15, catchOnTheMiddleFloor},
    {31, winnerFetchesOne}, {32, winnerFetchesOne}, {41, loserFliesInto("piikit")}, {42, loserFliesInto("piikit")},
});
// clang-format on

} // namespace
} // namespace ronkoland
