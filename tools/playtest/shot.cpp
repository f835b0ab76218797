#include "shot.hpp"

#include <charconv>

#include "core/texts.hpp"
#include "devtools/debugmenu.hpp"
#include "devtools/factory.hpp"
#include "devtools/leveltehdas.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/menus/credits.hpp"
#include "flow/menus/pages.hpp"
#include "flow/menus/poster.hpp"
#include "flow/menus/settings_screen.hpp"
#include "flow/menus/title.hpp"
#include "harness/screens.hpp"
#include "harness/trials.hpp"
#include "scenes/player.hpp"

namespace ronkoland {
namespace {

/// Something to take a picture of: `name`, or `name-NUMBER`.
struct Subject {
    std::string_view name;
    void (*open)(int number);
    double secondsToSettle;
};

/// As the title leaves it: with the frame hidden.
void openPoster(int /*number*/) {
    layers.letterbox->setAlpha(0);
    showPoster();
}

void openLevelPage(int chapter) {
    game.mkappale = chapter;
    valikkosetti(MenuPage::Levels);
}

void openChallengeList(int /*number*/) {
    game.tuplapeli = game.tuplamatch = true;
    valikkosetti(MenuPage::Levels);
}

/// An instruction page over the screen that opens it: the two players' over the title, the rest over the settings.
void openInstructionPage(int page) {
    if (page == kTwoPlayerPage) {
        nimisetti();
    } else {
        showSettingsScreen(ReturnPage::Chapters);
    }
    const bool fromAMenu = page <= kCarryingPage || page == kTwoPlayerPage || page == kOptionsPage;
    ohjeet(page, fromAMenu, page == kStoryEndPage);
}

void askToResetAll(int /*number*/) {
    showSettingsScreen(ReturnPage::Chapters);
    showAlert("Reset All?", menuText(26), {menuText(27), menuText(28)}, [](int) {});
}

/// The Level Factory on a level of chapter 1, with its menu shown.
void openEditor(int levelNumber) {
    game.mkappale = 1;
    game.mlevel = levelNumber > 0 ? levelNumber : 1;
    aloitaLevelTehdas();
    showEditorMenu(true);
}

/// A page of the Level Factory's catalogue, over level 1.
void openCatalogue(int page) {
    openEditor(1);
    tehdasLisays();
    if (page > 0) {
        openCataloguePage(page);
    }
}

const std::vector<Subject> kSubjects{
    {"title", [](int) { nimisetti(); }, 0.5},
    {"poster", openPoster, 2},
    {"chapters", [](int) { valikkosetti(MenuPage::Chapters); }, 1.5},
    {"levels", openLevelPage, 1.5},
    {"challenges", openChallengeList, 1.5},
    {"settings", [](int) { showSettingsScreen(ReturnPage::Chapters); }, 0.5},
    {"credits", [](int) { showCreditsScreen(ReturnPage::Chapters); }, 0.5},
    {"page", openInstructionPage, 1},
    {"reset", askToResetAll, 0.5},
    {"scene", juonisetti, 4},
    {"devgate", [](int) { kokeilu(); }, 0.5},
    {"devmenu", [](int) { debugsetti(ReturnPage::Title); }, 0.5},
    {"factory", [](int) { tehdassetti(); }, 0.5},
    {"editor", openEditor, 0.5},
    {"catalogue", openCatalogue, 0.5},
    {"bodyshapes", [](int) { runkotehdas(); }, 0.5},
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

constexpr Vec2 kClockButtonCentre{60, 80};

/// The card's buttons are up once a card has finished arriving.
bool waitForCardButtons(HeadlessGame& app) {
    return app.runUntil([] { return findPicture("levelplay") || findPicture("leveluudestaan"); }, 60000);
}

bool openPauseMenu(HeadlessGame& app) {
    app.tap(kClockButtonCentre);
    if (!app.runUntil([] { return bool{findPicture("paustausta")}; }, 2000)) {
        return false;
    }
    // Until it has faded in, as a player would see it.
    app.run(400);
    return true;
}

/// A card of a level, reached as a player reaches it: before play, in the pause menu, or after an attempt.
bool openCard(HeadlessGame& app, std::string_view card, LevelId id, const ShotOptions& options) {
    bool ready = false;
    if (card == "info") {
        enterLevel(id, options.players);
        ready = waitForCardButtons(app);
    } else if (card == "pause") {
        ready = openLevel(app, id, options) && openPauseMenu(app);
    } else if (card == "won") {
        const Verdict flight = tryFlight(app, id, {.players = options.players});
        ready = flight.passed && waitForCardButtons(app);
    } else if (card == "lost") {
        // Leaving through the pause menu ends the attempt as lost.
        ready = openLevel(app, id, options) && openPauseMenu(app) && tapPicture(app, "levelmenu", 1000) &&
                app.runUntil([] { return !findPicture("paustausta"); }, 2000) && waitForCardButtons(app);
    }
    if (!ready) {
        logError("the {} card of {} does not come", card, id.text());
        return false;
    }
    // The buttons fade in.
    app.run(1000 * options.at.value_or(1));
    return true;
}

bool open(HeadlessGame& app, const ShotOptions& options) {
    if (const std::vector<LevelId> ids = levelsNamed(options.what);
        !ids.empty() && ids.front().text() == options.what) {
        return openLevel(app, ids.front(), options);
    }
    for (const std::string_view card : {"info", "pause", "won", "lost"}) {
        const std::string prefix = std::string(card) + "-";
        if (options.what.starts_with(prefix)) {
            const std::string rest = options.what.substr(prefix.size());
            if (const std::vector<LevelId> ids = levelsNamed(rest); ids.size() == 1 && ids.front().text() == rest) {
                return openCard(app, card, ids.front(), options);
            }
        }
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
    HeadlessGame app({.dataFolder = options.dataFolder, .screenSize = {options.width, options.height}, .title = false});
    app.screen();
    settings.kieli = options.language;
    if (!open(app, options)) {
        return false;
    }
    // A screen that draws the outlines itself keeps them.
    if (options.outlines) {
        physics().drawMode = DrawMode::Hybrid;
    }
    if (options.grid) {
        drawGrid();
    }
    return app.savePicture(options.path) && assets().faults().empty();
}

} // namespace ronkoland
