/*
 * Builds the small level, plays it by touch and searches the node tree for what the player would
 * see. useTestLevel() puts define() behind the chapter hook, so that starting a level builds this
 * one; enter() then waits for the card, and pressPlay() must follow before a hero can be flown.
 * Waits have a time limit and end in a fatal assertion, which leaves the helper but not the test
 * that called it.
 */
#include "flow/level_fixture.hpp"

#include "core/hooks.hpp"
#include "flow/menut.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

// Searches depth first, children before their parent. A node with alpha 0 hides its whole subtree,
// but a node outside the screen's edges can still be found. The handle is empty if nothing
// matches.
NodeHandle findVisible(NodeHandle node, const std::function<bool(const Look&)>& wanted) {
    if (node->alpha() == 0) {
        return {};
    }
    for (const NodeHandle child : node->children()) {
        if (const NodeHandle found = findVisible(child, wanted)) {
            return found;
        }
    }
    return wanted(node->look()) ? node : NodeHandle();
}

} // namespace

void LevelTest::define() const {
    level.taustakuva = "viidakko";
    level.aika = 50;
    level.aika2 = 40;
    level.z = 0.8;
    physics().setScale(30 * level.z);
    level.okulma = turned ? -90 : 0;
    level.mpainovoimax = turned ? 9.8 : 0;
    level.mpainovoimay = turned ? 0 : 9.8;
    level.plaani = "pp>M";

    for (const double x : {300, 640, 980}) {
        const Vec2 ground = at({x, 740});
        teeMaata(1, 1, ground.x, ground.y, level.okulma, 1, 0);
    }
    const Vec2 first = at({400, 560});
    const Vec2 second = at({850, 560});
    const Vec2 goal = at({500, 250});
    level.norsu = teeNorsu(first.x, first.y);
    level.norsu2 = teeNorsu(second.x, second.y);
    teeMaali(goal.x, goal.y);
    // Runs last, so a test can replace anything set above and use the heroes and the goal.
    extras();
}

void LevelTest::useTestLevel() {
    hooks.chapter = [this](int, int) { define(); };
}

void LevelTest::enter(int chapter, int levelNumber) {
    useTestLevel();
    hooks.juonisetti = {};
    game.mkappale = chapter;
    game.mlevel = levelNumber;
    play.peliohi = PlayState::Playing;
    aloitaLevel();
    waitForButtons();
}

void LevelTest::start(int chapter, int levelNumber) {
    enter(chapter, levelNumber);
    pressPlay();
}

void LevelTest::waitForButtons() {
    // shown() gives an empty handle while the picture is fully transparent, so it is tested before
    // alpha() is asked for.
    const auto isUp = [] { return shown("levelmenu") && shown("levelmenu")->alpha() == 1 && shown("peliinfo"); };
    ASSERT_TRUE(app->runUntil(isUp, 30'000));
}

void LevelTest::pressPlay() {
    tapPicture(shown("levelplay") ? "levelplay" : "leveluudestaan");
    ASSERT_TRUE(app->runUntil([] { return layers.pelitiedot->childCount() == 0; }, 4000));
}

void LevelTest::fly(int player, Vec2 to, const std::function<bool()>& done) {
    const Vec2 rest{player == 1 ? 320 : 960, 400};
    const Vec2 hover = Vec2{0, -102 * level.z}.rotated(level.okulma);
    app->press(rest);
    for (int decision = 0; decision < 200 && !done(); ++decision) {
        // The finger's offset is steered anew every 100 ms, for 20 s at most. With z at 0.8 it is
        // held 81.6 above the resting point even when the hero is on target, and the clamp limits
        // what a long way to go can add.
        app->drag(rest + hover + Rect::around({}, {200, 200}).clamp(to - level.hero(player)->position()));
        run(100);
    }
    app->lift(rest + hover);
    ASSERT_TRUE(done());
}

void LevelTest::flyIntoGoal(int player) {
    fly(player, level.maali->position(), [player] { return level.hero(player)->maali == Objective::None; });
}

void LevelTest::openPauseMenu() {
    app->tap(kClockButton);
    run(400);
    ASSERT_TRUE(shown("paustausta"));
}

NodeHandle LevelTest::shown(std::string_view picture) {
    return findVisible(stage(), [&](const Look& look) {
        const auto* image = std::get_if<Image>(&look);
        return image != nullptr && image->picture.find(picture) != std::string::npos;
    });
}

bool LevelTest::reads(std::string_view words) {
    // Searches from the display's root, where shown() starts at the stage, and wants the whole
    // string: "4" does not match "49".
    return bool{findVisible(display().root(), [&](const Look& look) {
        const auto* text = std::get_if<Text>(&look);
        return text != nullptr && text->string == words;
    })};
}

void LevelTest::tapPicture(std::string_view picture) {
    ASSERT_TRUE(shown(picture)) << picture;
    app->tap(shown(picture)->screenBounds().centre());
}

} // namespace ronkoland
