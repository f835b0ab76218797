/*
 * Maps each enrolled level to the route that plays it, and supplies routes that several levels can
 * share. Routes constructors fill one table and Routes::find reads it. levelsNamed works apart
 * from that table, so it can list a level that has no route.
 */
#include "harness/routes.hpp"

#include "chapters/chapters.hpp"

namespace ronkoland {
namespace {

// Built on the first call, so a Routes object constructed during static initialisation in another
// source file finds the map ready, whatever the order.
std::map<LevelId, Route>& enrolled() {
    static std::map<LevelId, Route> routes;
    return routes;
}

} // namespace

std::vector<LevelId> levelsNamed(const std::string& words) {
    std::vector<LevelId> ids;
    for (const int chapter : chapterNumbers()) {
        for (const int number : kLevelNumbers) {
            const LevelId id{chapter, number};
            // Whole strings are compared, so "1" picks chapter 1 but neither chapter 11 nor level
            // 2-1.
            if (levelExists(chapter, number) &&
                (words == "all" || words == std::to_string(chapter) || words == id.text())) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

void fetchAndLeave(Pilot& pilot) {
    pilot.fetchAll();
    pilot.enterGoal();
}

void eatAndLeave(Pilot& pilot) {
    pilot.eatAll();
    pilot.enterGoal();
}

void winnerFetchesOne(Pilot& pilot) {
    if (pilot.isToWin) {
        const Vec2 start = pilot.position();
        pilot.fetch(objective());
        pilot.flyTo(start - Vec2{0, 60 * level.z}.rotated(level.okulma));
    }
    pilot.restUntil([] { return false; });
}

Route loserFliesInto(const Target& hazard, Vec2 side) {
    return [=](Pilot& pilot) {
        if (pilot.isToWin) {
            pilot.restUntil([] { return false; });
        }
        pilot.holdAgainst(
            hazard, [] { return false; }, side);
    };
}

Routes::Routes(int chapter, const std::map<int, Route>& routes) {
    for (const auto& [number, route] : routes) {
        // Enrolling a level again replaces its earlier route.
        enrolled()[{chapter, number}] = route;
    }
}

Route Routes::find(LevelId id) {
    const auto found = enrolled().find(id);
    return found != enrolled().end() ? found->second : nullptr;
}

} // namespace ronkoland
