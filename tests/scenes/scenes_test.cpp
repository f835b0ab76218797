/*
 * Plays story scenes through the test app and checks what they show and what they leave behind.
 * `start()` sets up the game as it would stand after a level, swaps the level and page hooks for
 * recorders and counts nodes and timers; then the scene runs on simulated time until a step is
 * reached or the scene is over. The parameterised suite takes the scene codes from the catalogue
 * and compares the end state with those counts and with `placeOf()`. The single tests after it pin
 * down timings, skipping, music and cast for chosen scenes. Order matters: `start()` must come
 * before anything that reads `currentScene()`.
 */
#include <algorithm>
#include <map>
#include <set>

#include "core/hooks.hpp"
#include "core/motion.hpp"
#include "core/music.hpp"
#include "core/texts.hpp"
#include "core/weather.hpp"
#include "flow/menut.hpp"
#include "harness/screens.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/curtain.hpp"
#include "scenes/player.hpp"
#include "scenes/speech.hpp"
#include "scenes/state.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

// The most simulated time to wait for a step or an ending, in the same unit as `run()`, so that a
// scene that hangs fails its test instead of blocking it.
constexpr double kLongestScene = 90'000;
// Started before the scene, so that a scene which leaves the music alone ends with
// TaustaTemppeli.mp3 as the last track on the menu channel.
constexpr int kChapterTrack = 2;
constexpr int kLastScene = 72;
constexpr std::array kLanguages{Language::English, Language::Finnish, Language::Svenska, Language::German,
                                Language::French};

// The scenes for which `followsChapter()` holds build no level and leave the physics stopped.
// Those that bring the menu music back are a subset: 25 and 1023 end a chapter too, but keep its
// track.
bool isIn(int code, std::initializer_list<int> codes) { return std::ranges::find(codes, code) != codes.end(); }
bool followsChapter(int code) { return isIn(code, {25, 42, 53, 61, 72, 1013, 1023}); }
bool bringsMenuMusicBack(int code) { return isIn(code, {42, 53, 61, 72, 1013}); }

// Serves twice: as the game's position before the scene starts, and as the level that the scene is
// expected to build when it ends.
struct Place {
    int chapter;
    int level; ///< The level that the scene comes before, or the chapter's last after it.
    friend bool operator==(const Place&, const Place&) = default;
};

/// Where the level flow starts each scene.
Place placeOf(int code) {
    // clang-format off
    static const std::map<int, Place> kPlaces{
        {10, {1, 1}}, {11, {1, 4}},
        {20, {2, 1}}, {21, {2, 2}}, {22, {2, 6}}, {23, {2, 12}}, {24, {2, 15}}, {25, {2, 15}},
        {30, {3, 1}}, {31, {3, 14}},
        {40, {4, 1}}, {41, {4, 11}}, {42, {4, 15}},
        {50, {5, 1}}, {51, {5, 3}}, {52, {5, 11}}, {53, {5, 15}},
        {60, {6, 1}}, {61, {6, 15}},
        {70, {7, 1}}, {71, {7, 3}}, {72, {7, 15}},
        {1010, {101, 1}}, {1011, {101, 10}}, {1012, {101, 15}}, {1013, {101, 15}},
        {1021, {102, 1}}, {1022, {102, 8}}, {1023, {102, 15}},
    };
    // clang-format on
    return kPlaces.contains(code) ? kPlaces.at(code) : Place{1, 1};
}

// The arguments of one call to the `ohjeet` hook, comparable so that whole lists of calls can be
// checked at once.
struct Page {
    int number;
    bool series;
    bool titleMode;
    friend bool operator==(const Page&, const Page&) = default;
};

struct Cast {
    bool twoPlayers = false;
    bool girl = false;
    Language language = Language::English;
    bool soundOff = false;
};

/// A scene over an empty screen, as after a level: the chapter's music plays and the world is frozen.
class SceneTest : public GameTest {
protected:
    /// `beneath` puts something on the screen before the scene starts over it.
    void start(int code, const Cast& cast = {}, const Callback& beneath = {}) {
        // A test may call this several times, so each call begins afresh and sets the cast anew;
        // nothing carries over from the scene before.
        restart();
        game.tuplapeli = cast.twoPlayers;
        settings.flikka = cast.girl;
        settings.kieli = cast.language;
        settings.sound = !cast.soundOff;
        game.mkappale = placeOf(code).chapter;
        game.mlevel = placeOf(code).level;
        musiikki(kChapterTrack, kMenuMusicChannel);
        freezeWorld();

        // The hooks record instead of building, and read the chapter and level at the moment of
        // the call, so a scene that moved the game on before calling would show up as a wrong
        // place.
        levelsBuilt.clear();
        pagesOpened.clear();
        hooks.aloitaLevel2 = [this] { levelsBuilt.push_back({game.mkappale, game.mlevel}); };
        hooks.ohjeet = [this](int page, bool series, bool titleMode) {
            pagesOpened.push_back({page, series, titleMode});
        };
        // Counted before `beneath` runs and before the scene starts: whatever either of them adds
        // counts as left over if it is still there at the end.
        nodesBefore = display().nodeCount();
        timersBefore = timers().pendingCount();
        if (beneath) {
            beneath();
        }
        juonisetti(code);
    }

    static int step() { return currentScene().juonikohta; }
    // A failed ASSERT returns from this helper alone, so the calling test carries on, at whatever
    // step the scene had reached.
    void runToStep(int number) {
        ASSERT_TRUE(app->runUntil([&] { return step() == number; }, kLongestScene)) << "step " << number;
    }
    /// Until the curtain has gone, and the music and the level have had time to follow.
    void finish() {
        // The scene counts as playing until its curtain has gone; the further 2500 lets fades end
        // and a late second level start be caught.
        ASSERT_TRUE(app->runUntil([] { return !isScenePlaying(); }, kLongestScene));
        run(2500);
    }

    std::vector<Place> levelsBuilt;
    std::vector<Page> pagesOpened;
    int nodesBefore = 0;
    int timersBefore = 0;
};

// ---- Every scene of the catalogue.

class EveryScene : public SceneTest, public testing::WithParamInterface<int> {
protected:
    static int code() { return GetParam(); }

    void expectCleanHandOver() {
        finish();
        // Whole lists are compared, so a level built twice fails just as one never built. Scene 11
        // must give exactly {1, 4}, and scene 25 an empty list.
        const std::vector<Place> levels = followsChapter(code()) ? std::vector<Place>{} : std::vector{placeOf(code())};
        const std::vector<Page> pages = code() == kLastScene ? std::vector{Page{5, false, true}} : std::vector<Page>{};
        EXPECT_EQ(levelsBuilt, levels);
        EXPECT_EQ(pagesOpened, pages);
        // `start()` froze the world, so running physics proves that the scene itself let it go
        // again. The particles must be awake in either case.
        EXPECT_EQ(physics().isRunning(), !followsChapter(code()));
        EXPECT_FALSE(particles().isFrozen());

        EXPECT_EQ(audio().lastStarted(kMenuMusicChannel),
                  bringsMenuMusicBack(code()) ? "sounds/TaustaAlku.wav" : "sounds/TaustaTemppeli.mp3");
        EXPECT_EQ(audio().volume(kMenuMusicChannel), 1);
        EXPECT_EQ(audio().lastStarted(kSceneMusicChannel), "");
        EXPECT_EQ(audio().volume(kSceneMusicChannel), 0);
        EXPECT_EQ(audio().volume(kLongEffectChannel), 1);

        // Catches nodes, timers, tweens or emitters that outlive the scene. The first two are
        // compared with the counts from `start()`, as the game has some of its own.
        EXPECT_EQ(display().nodeCount(), nodesBefore);
        EXPECT_EQ(timers().pendingCount(), timersBefore);
        EXPECT_EQ(tweens().runningCount(), 0);
        EXPECT_EQ(particles().emitterCount(), 0);
    }

    /// Calls back just before each step gives way to the next.
    void atEndOfEachStep(const Callback& look) {
        // The steps are numbered from 1, and the loop ends before `stepCount()`.
        const Storyboard& storyboard = currentScene().storyboard;
        for (int number = 1; number < storyboard.stepCount(); ++number) {
            // The look comes 50 before the step's wait is over, so a wait of 3000 is looked at
            // after 2950. Waits below 100 are passed over, as they leave too little time on either
            // side.
            if (storyboard.at(number).odotus >= 100) {
                // The step number alone is not enough: the time is measured from when the step's
                // timer exists, or the look could come too early.
                ASSERT_TRUE(app->runUntil([&] { return step() == number && currentScene().juonitimer; }, 10'000));
                run(storyboard.at(number).odotus - 50);
                look();
            }
        }
    }
};

// Each code becomes its own test, named after its number. A scene new to the catalogue joins in by
// itself, but needs a line in `placeOf()` unless it comes before level {1, 1}.
INSTANTIATE_TEST_SUITE_P(Story, EveryScene, testing::ValuesIn(sceneCodes()), testing::PrintToStringParamName());

// With the girl the scene runs straight to its end; without her it also stops in the steps for
// pictures, named for instance scene-42-2p-07 for two players at step 7.
TEST_P(EveryScene, PlaysToItsEndWithAnyCast) {
    for (const Cast& cast : {Cast{false, false}, Cast{false, true}, Cast{true, false}, Cast{true, true}}) {
        SCOPED_TRACE(fmt::format("two players: {}, girl: {}", cast.twoPlayers, cast.girl));
        start(code(), cast);
        if (!cast.girl) {
            atEndOfEachStep([&] { shoot(fmt::format("scene-{}-{}p-{:02}", code(), cast.twoPlayers + 1, step())); });
        }
        expectCleanHandOver();
    }
}

// Steps 1 to 4 are skipped with one boy, two players with the girl first, one girl, and two
// players with the boy first; then the round begins again.
TEST_P(EveryScene, CanBeSkippedAtEachStep) {
    const int stepCount = storyboardOf(code()).stepCount();
    for (int skipped = 1; skipped < stepCount; ++skipped) {
        // Each cast in turn, so that every one meets the early skips and the late ones.
        const Cast cast{.twoPlayers = skipped % 2 == 0, .girl = skipped % 4 >= 2};
        SCOPED_TRACE(fmt::format("skipped at step {}, two players: {}, girl: {}", skipped, cast.twoPlayers, cast.girl));
        start(code(), cast);
        runToStep(skipped);
        // As the control does, which is not yet in view during the shortest first steps.
        currentScene().skippaa = true;
        // The player clears the flag when it acts on the skip, so at that moment the scene must
        // stand at the step its storyboard names as the skip target.
        ASSERT_TRUE(app->runUntil([] { return !currentScene().skippaa; }, kLongestScene));
        EXPECT_EQ(step(), currentScene().storyboard.juonikohdat());
        expectCleanHandOver();
    }
}

/// Where the letters can reach: a text's bounds also hold the blank between lines.
Rect inkOf(NodeHandle text) {
    // Trims the height to four fifths about the centre and the width by 1: bounds of 200 by 50
    // become 199 by 40.
    constexpr double kInkedShare = 0.8;
    const Rect bounds = text->screenBounds();
    return Rect::around(bounds.centre(), {bounds.size.x - 1, bounds.size.y * kInkedShare});
}

// Two opposite corners are enough, since both rectangles lie along the axes.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.topLeft) && outer.contains(inner.bottomRight());
}

// `shrunkTo` is the scale that the text was given to make it fit, where 1 means not shrunk.
// Callers must divide out any scale that the text has at rest.
void expectLegible(NodeHandle text, double shrunkTo) {
    constexpr double kMostShrinking = 0.7;
    constexpr std::size_t kMostLetters = 48;
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are left
    // out, so "ä", stored as c3 a4, counts once.
    const auto startsLetter = [](char byte) { return (byte & 0xc0) != 0x80; };
    EXPECT_NE(text->text(), "");
    EXPECT_LE(std::ranges::count_if(text->text(), startsLetter), kMostLetters) << text->text();
    EXPECT_GE(shrunkTo, kMostShrinking) << "too long: " << text->text();
}

// Relies on the order of a bubble's children: the first gives the coordinates in which
// `kBubbleRoom` is measured, the last holds the lines of text and carries their shrinking.
void expectWordsFit(NodeHandle bubble) {
    const std::vector<NodeHandle> parts = bubble->children();
    const Transform toScreen = parts.front()->screenTransform();
    const Rect room = Rect::enclosing({toScreen(kBubbleRoom.topLeft), toScreen(kBubbleRoom.bottomRight())});
    for (const NodeHandle text : parts.back()->children()) {
        expectLegible(text, parts.back()->scale().x);
        EXPECT_TRUE(holds(room, inkOf(text))) << "outside its bubble: " << text->text();
        EXPECT_TRUE(holds(kSceneWindow, inkOf(text))) << "under the curtain: " << text->text();
    }
}

TEST_P(EveryScene, EveryLineFitsInEveryLanguage) {
    for (const Language language : kLanguages) {
        for (const bool twoPlayers : {false, true}) {
            start(code(), {.twoPlayers = twoPlayers, .language = language});
            // Without this count a scene whose bubbles were never found would pass with nothing
            // measured.
            int measured = 0;
            atEndOfEachStep([&] {
                for (const NodeHandle bubble : currentScene().bubbles) {
                    if (bubble) {
                        expectWordsFit(bubble);
                        ++measured;
                    }
                }
                if (const NodeHandle caption = currentScene().caption) {
                    // A caption rests at `kTextRestScale`, not at 1, so dividing by it leaves just
                    // the shrinking.
                    expectLegible(caption, caption->scale().x / kTextRestScale);
                    EXPECT_TRUE(holds({{0, 680}, {1300, 120}}, inkOf(caption))) << caption->text();
                }
            });
            EXPECT_GT(measured, 0);
        }
    }
}

// Walks the whole tree below the node, and the set merges lines that are seen again on later
// visits.
void collectTexts(const Node& node, std::set<std::string>& into) {
    if (const auto* text = std::get_if<Text>(&node.look())) {
        into.insert(text->string);
    }
    for (const auto& child : node.ownedChildren()) {
        collectTexts(*child, into);
    }
}

// The fitting above measures what the scenes show; this makes sure that they show every line.
TEST_F(SceneTest, EveryStoryLineIsShownBySomeScene) {
    std::set<std::string> shown;
    for (const int code : sceneCodes()) {
        for (const bool twoPlayers : {false, true}) {
            start(code, {.twoPlayers = twoPlayers});
            while (isScenePlaying()) {
                collectTexts(*currentScene().theatre, shown);
                run(250); // Every line stays up for longer.
            }
        }
    }
    // Lines that no scene is expected to show; they are left out of the count below as well.
    const std::set<std::pair<std::string_view, int>> elsewhere{{"kappale1", 11}, {"kappale102", 1}};
    int lines = 0;
    for (const std::string_view category : {"kappale1", "kappale2", "kappale3", "kappale4", "kappale5", "kappale6",
                                            "kappale7", "kappale101", "kappale102"}) {
        // Numbers without a line give an empty string and are passed over, so gaps do no harm; a
        // line numbered 50 or higher would go unnoticed.
        for (int number = 0; number < 50; ++number) {
            const std::string line = tekstia(category, number);
            if (!line.empty() && !elsewhere.contains({category, number})) {
                ++lines;
                EXPECT_TRUE(shown.contains(line)) << category << " " << number << ": " << line;
            }
        }
    }
    // Lines per category in the order of the list above, less the two in `elsewhere`: 135. It must
    // be changed along with the texts, and keeps the loop from passing because the lookup found
    // nothing.
    EXPECT_EQ(lines, 10 + 32 + 9 + 17 + 19 + 7 + 6 + 20 + 17 - 2);
}

TEST_F(SceneTest, TheAddressFitsItsLabelInEveryLanguage) {
    for (const Language language : kLanguages) {
        start(20, {.language = language});
        runToStep(5);
        for (const NodeHandle text : jsetti("address")->children()) {
            expectLegible(text, jsetti("address")->scale().x);
        }
    }
}

// ---- The player.

TEST_F(SceneTest, ASkipTargetRunsBehindTheBlackThatTheSkippedStepAskedFor) {
    // A skip at step 12 leads to step 15, but the tracks must change behind black: the old one is
    // still the last started at 550, and by 650 the new one has begun, almost silent.
    start(42);
    runToStep(12);
    app->tap(kSkipControlPlace);
    runToStep(15);
    run(550);
    EXPECT_EQ(audio().lastStarted(kMenuMusicChannel), "sounds/TaustaTemppeli.mp3");
    run(100);
    EXPECT_EQ(audio().lastStarted(kMenuMusicChannel), "sounds/TaustaAlku.wav");
    EXPECT_LT(audio().volume(kMenuMusicChannel), 0.1);
}

TEST_F(SceneTest, TheChaptersMusicGivesWayToAStoryTrackOrPlaysOnSoftly) {
    // Scene 20 has a story track and mutes the chapter's music; scene 22 has none and merely
    // lowers it to 0.6.
    start(20);
    run(2100);
    EXPECT_EQ(audio().volume(kMenuMusicChannel), 0);
    EXPECT_EQ(audio().volume(kSceneMusicChannel), 1);
    start(22);
    run(2100);
    EXPECT_DOUBLE_EQ(audio().volume(kMenuMusicChannel), 0.6);
    EXPECT_EQ(audio().lastStarted(kSceneMusicChannel), "");
}

TEST_F(SceneTest, TheSkipControlWorksOnceTheCurtainIsOpenAndLetsTheStepRunOut) {
    // At 900 the control does not react yet. At 1400 the tap is accepted, with one sound and the
    // control gone, yet at 2800 the first step is still running: a skip does not cut it short.
    start(11);
    run(900);
    app->tap(kSkipControlPlace);
    EXPECT_FALSE(currentScene().skippaa);

    run(500);
    const std::size_t soundsBefore = sounds.size();
    app->tap(kSkipControlPlace);
    EXPECT_EQ(sounds.size(), soundsBefore + 1);
    EXPECT_FALSE(findPicture("levelseuraava"));
    run(1400);
    EXPECT_EQ(step(), 1);

    // The level is built between 2900 and 3100 after step 9 begins, not at the step's start.
    runToStep(9);
    run(2900);
    EXPECT_TRUE(levelsBuilt.empty());
    run(200);
    EXPECT_EQ(levelsBuilt.size(), 1);
}

TEST_F(SceneTest, ASkipWhileTheCurtainClosesChangesNothing) {
    start(11);
    runToStep(9);
    run(100);
    app->tap(kSkipControlPlace);
    ASSERT_TRUE(currentScene().skippaa);
    finish();
    EXPECT_EQ(levelsBuilt.size(), 1);

    // Called directly, not through `start()`, so that a flag left over from the first scene would
    // not be hidden by a restart. At 3100 the new scene must have reached step 2 in its ordinary
    // course.
    juonisetti(11);
    EXPECT_FALSE(currentScene().skippaa);
    run(3100);
    EXPECT_EQ(step(), 2);
}

TEST_F(SceneTest, EnteringTheFirstLevelHoldsTheSkipControlBackUntilTheHeroSpeaks) {
    // The level flow starts the scene here, since the request to delay the control comes from
    // there. The control appears between 5900 and 6500, and the request is then used up.
    aloitaLevel();
    ASSERT_EQ(currentScene().juonikpl, 10);
    run(5900);
    EXPECT_FALSE(findPicture("levelseuraava"));
    run(600);
    EXPECT_TRUE(findPicture("levelseuraava"));
    EXPECT_FALSE(sceneRequests().lykkaaSkippausta);
}

TEST_F(SceneTest, NoTouchGetsThroughUntilTheCurtainHasGone) {
    start(11);
    int touched = 0;
    const NodeHandle beneath = newRect(stage(), {0, 0}, {1300, 800});
    // Adds 1 when a touch begins and 0 otherwise, so one tap counts once.
    beneath->onTouch = [&](const Touch& touch) { return (touched += touch.began()) > 0; };
    // The check comes before the next tap. In the last round the curtain goes during the run, so
    // that round's tap lands on the rectangle and the loop ends: hence exactly one touch.
    while (isScenePlaying()) {
        EXPECT_EQ(touched, 0);
        run(400);
        app->tap(kCentre);
    }
    EXPECT_EQ(touched, 1);
}

TEST_F(SceneTest, TheStartWakesTheParticlesThatALevelLeftFrozen) {
    // Checked with no time run since `start()` froze the world, so the waking must happen in the
    // starting call itself.
    start(11);
    EXPECT_FALSE(particles().isFrozen());
}

TEST_F(SceneTest, SmokeRainFireAndSnowRunInTheirScenes) {
    for (const int code : {52, 53, 71, 1011, 1021, 1022, 1023}) {
        start(code);
        run(2000);
        EXPECT_GT(particles().particleCount(), 0) << "scene " << code;
    }
}

TEST_F(SceneTest, ASkipLeavesNeitherTheLastCloseUpNorTheRadioOn) {
    // Step 2 shows the layer at double size; the skip passes over the steps between, so the target
    // must put scale and position back itself.
    start(kLastScene);
    runToStep(2);
    ASSERT_EQ(sceneLayer(1)->scale().x, 2);
    app->tap(kSkipControlPlace);
    runToStep(7);
    EXPECT_EQ(sceneLayer(1)->scale().x, 1);
    EXPECT_EQ(sceneLayer(1)->x(), 0);

    start(1010);
    runToStep(2);
    ASSERT_NE(audio().lastStarted(kLongEffectChannel), "");
    app->tap(kSkipControlPlace);
    runToStep(12);
    EXPECT_EQ(audio().lastStarted(kLongEffectChannel), "");
}

TEST_F(SceneTest, TheEndClearsTheEffectsThatWereOnTheScreenBeneath) {
    // The smoke is made before the scene begins, so it belongs to the screen beneath and not to
    // the scene.
    start(11, {}, [] { teeSavua(300, 300, 0, 1); });
    run(500);
    ASSERT_GT(particles().particleCount(), 0);
    finish();
    EXPECT_EQ(particles().particleCount(), 0);
    EXPECT_EQ(particles().emitterCount(), 0);
}

TEST_F(SceneTest, WithTheSoundOffEveryFadeEndsSilent) {
    // Three different paths for the music: 11 leads into a level, 20 plays a story track, and 42
    // brings the menu music back.
    for (const int code : {11, 20, 42}) {
        start(code, {.soundOff = true});
        run(3000);
        EXPECT_EQ(audio().volume(kMenuMusicChannel), 0) << code;
        EXPECT_EQ(audio().volume(kSceneMusicChannel), 0) << code;
        finish();
        EXPECT_EQ(audio().volume(kMenuMusicChannel), 0) << code;
        EXPECT_EQ(audio().volume(kSceneMusicChannel), 0) << code;
    }
}

TEST_F(SceneTest, ARequestForNoLevelHoldsForOneScene) {
    start(11);
    // Set once the scene is running and read at its end. The second scene builds its level again,
    // so the first must have cleared the request.
    sceneRequests().alaAloitaPelia = true;
    finish();
    EXPECT_TRUE(levelsBuilt.empty());
    juonisetti(11);
    finish();
    EXPECT_EQ(levelsBuilt.size(), 1);
}

TEST_F(SceneTest, AnUnknownCodeIsLoggedAndEndsAsAnEmptyScene) {
    // Capturing must begin before `start()`, as the message is written while the scene is being
    // set up.
    testing::internal::CaptureStderr();
    start(999);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no story scene 999"), std::string::npos);
    finish();
    // Code 999 is not among those that end a chapter, so a level still follows and the player is
    // not left on an empty screen.
    EXPECT_EQ(levelsBuilt.size(), 1);
    EXPECT_EQ(display().nodeCount(), nodesBefore);
    EXPECT_EQ(timers().pendingCount(), timersBefore);
}

TEST_F(SceneTest, PlayerTwoIsTheOtherHero) {
    for (const bool girl : {false, true}) {
        start(10, {.twoPlayers = true, .girl = girl});
        // The picture norsu3.png belongs to the girl: if she is chosen, she is "hero" and
        // norsu1.png is "hero 2"; otherwise the two change places.
        EXPECT_EQ(findPicture("norsu3.png"), jsetti(girl ? "hero" : "hero 2"));
        EXPECT_EQ(findPicture("norsu1.png"), jsetti(girl ? "hero 2" : "hero"));
    }
}

TEST_F(SceneTest, TheCloseUpAtThePlungerIsTheChosenHero) {
    for (const bool girl : {false, true}) {
        start(1013, {.girl = girl});
        runToStep(6);
        // Must come first: if both the picture and the named node were absent, two empty handles
        // could compare equal below.
        ASSERT_TRUE(jsetti("close hero"));
        EXPECT_EQ(findPicture(girl ? "norsu3.png" : "norsu1.png"), jsetti("close hero"));
    }
}

} // namespace
} // namespace ronkoland
