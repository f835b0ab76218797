#include "shot.hpp"

#include <charconv>

#include "core/texts.hpp"
#include "flow/menus/credits.hpp"
#include "flow/menus/pages.hpp"
#include "flow/menus/poster.hpp"
#include "flow/menus/settings_screen.hpp"
#include "flow/menus/title.hpp"
#include "harness/screens.hpp"
#include "scenes/player.hpp"

namespace ronkoland {
namespace {

/// Something to take a picture of: `name`, or `name-NUMBER`.
struct Subject {
    std::string_view name;
    void (*open)(int number);
    double secondsToSettle;
};

void openLevelPage(int chapter) {
    game.mkappale = chapter;
    valikkosetti(MenuPage::Levels);
}

void openChallengeList(int /*number*/) {
    game.tuplapeli = game.tuplamatch = true;
    valikkosetti(MenuPage::Levels);
}

const std::vector<Subject> kSubjects{
    {"title", [](int) { nimisetti(); }, 0.5},
    {"poster", [](int) { showPoster(); }, 2},
    {"chapters", [](int) { valikkosetti(MenuPage::Chapters); }, 1.5},
    {"levels", openLevelPage, 1.5},
    {"challenges", openChallengeList, 1.5},
    {"settings", [](int) { showSettingsScreen(ReturnPage::Chapters); }, 0.5},
    {"credits", [](int) { showCreditsScreen(ReturnPage::Chapters); }, 0.5},
    {"scene", juonisetti, 4},
};

/// Labelled lines every hundred units, to read positions off.
void drawGrid() {
    const NodeHandle grid = newGroup(display().overlay());
    const auto label = [&](int value, Vec2 position) {
        newRoundedRect(grid, position, {40, 20}, 5, {0, 0, 0, 170});
        gameText(grid, std::to_string(value), position, 17);
    };
    for (int x = 100; x < 1300; x += 100) {
        newRoundedRect(grid, {x, 400}, {1, 800}, 0, {255, 255, 255, 110});
        label(x, {x, 12});
    }
    for (int y = 100; y < 800; y += 100) {
        newRoundedRect(grid, {650, y}, {1300, 1}, 0, {255, 255, 255, 110});
        label(y, {22, y});
    }
}

bool openLevel(HeadlessGame& app, LevelId id, const ShotOptions& options) {
    enterLevel(id, options.players);
    if (!startPlaying(app)) {
        logError("play does not start in {}", id.text());
        return false;
    }
    app.run(1000 * options.at.value_or(1.1));
    return true;
}

bool open(HeadlessGame& app, const ShotOptions& options) {
    if (const std::vector<LevelId> ids = levelsNamed(options.what);
        !ids.empty() && ids.front().text() == options.what) {
        return openLevel(app, ids.front(), options);
    }
    const std::string_view what = options.what;
    const std::string_view name = what.substr(0, what.find('-'));
    int number = 0;
    std::from_chars(what.data() + std::min(name.size() + 1, what.size()), what.data() + what.size(), number);
    for (const Subject& subject : kSubjects) {
        if (subject.name == name) {
            game.tuplapeli = options.players == 2;
            subject.open(number);
            app.run(1000 * options.at.value_or(subject.secondsToSettle));
            return true;
        }
    }
    logError("there is no level, scene or screen called {}", what);
    return false;
}

} // namespace

bool takeShot(const ShotOptions& options) {
    HeadlessGame app({.screenSize = {options.width, options.height}, .title = false});
    app.screen();
    settings.kieli = options.language;
    if (!open(app, options)) {
        return false;
    }
    physics().drawMode = options.outlines ? DrawMode::Hybrid : DrawMode::Normal;
    if (options.grid) {
        drawGrid();
    }
    return app.savePicture(options.path) && assets().faults().empty();
}

} // namespace ronkoland
