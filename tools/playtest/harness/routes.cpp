#include "harness/routes.hpp"

#include "chapters/chapters.hpp"

namespace ronkoland {
namespace {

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
            if (levelExists(chapter, number) &&
                (words == "all" || words == std::to_string(chapter) || words == id.text())) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

Routes::Routes(int chapter, const std::map<int, Route>& routes) {
    for (const auto& [number, route] : routes) {
        enrolled()[{chapter, number}] = route;
    }
}

Route Routes::find(LevelId id) {
    const auto found = enrolled().find(id);
    return found != enrolled().end() ? found->second : nullptr;
}

} // namespace ronkoland
