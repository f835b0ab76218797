#include "harness/soak.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "chapters/chapters.hpp"
#include "core/saved_data.hpp"
#include "core/texts.hpp"
#include "harness/routes.hpp"
#include "harness/screens.hpp"
#include "harness/trials.hpp"
#include "scenes/player.hpp"

namespace ronkoland {
namespace {

constexpr Rect kDesignSpace{{0, 0}, {1280, 800}};
constexpr double kMinute = 60'000;
/// How often it walks home, and how long it may take.
constexpr double kHomeEvery = 4 * kMinute;
constexpr double kLongestWayHome = 2 * kMinute;
/// A player who has touched everything on a screen for this long without leaving it is stuck.
constexpr double kLongestOnAScreen = 6 * kMinute;
/// Of the levels that it enters, the share that it plays properly.
constexpr double kPilotShare = 0.4;

constexpr int kBackText = 20;
constexpr int kNoText = 28;

void collectTouchable(Node& node, std::vector<NodeHandle>& into) {
    if (node.alpha() < kLeastAlphaSeen) {
        return;
    }
    if (node.onTouch) {
        into.emplace_back(node);
    }
    for (const auto& child : node.ownedChildren()) {
        collectTouchable(*child, into);
    }
}

/// The part of a node's bounds that is on the screen, if any.
std::optional<Rect> onScreen(NodeHandle node) {
    const Rect bounds = node->screenBounds();
    const Vec2 low = kDesignSpace.clamp(bounds.topLeft);
    const Vec2 high = kDesignSpace.clamp(bounds.bottomRight());
    return low.x < high.x && low.y < high.y ? std::optional(Rect{low, high - low}) : std::nullopt;
}

/// What a touch could reach now, from the back to the front.
std::vector<NodeHandle> touchables() {
    std::vector<NodeHandle> found;
    collectTouchable(display().root(), found);
    std::erase_if(found, [](NodeHandle node) { return !onScreen(node); });
    return found;
}

std::string describe(NodeHandle node) {
    if (const auto* image = std::get_if<Image>(&node->look())) {
        return image->picture;
    }
    if (const auto* text = std::get_if<Text>(&node->look())) {
        return "\"" + text->string + "\"";
    }
    return std::holds_alternative<Shape>(node->look()) ? "shape" : "group";
}

/// The tree under a node, a line a node, for a report of what was left behind.
void printTree(NodeHandle node, int depth = 0) {
    fmt::print("{:{}}{} alpha {:.2f} at ({:.0f}, {:.0f})\n", "", 2 * depth, describe(node), node->alpha(), node->x(),
               node->y());
    for (const NodeHandle child : node->children()) {
        printTree(child, depth + 1);
    }
}

bool inLevel() { return isPlaying() && !play.paussi && level.hero(1); }
/// The title itself, with no instruction page or question over it.
bool atTitle() {
    return findPicture("kieliSuomi") && !findPicture("ohjepaperi") && display().overlay()->childCount() == 0;
}

/// What the screen offers to touch: the same for as long as a player sees the same screen.
std::string screenKey() {
    std::set<std::string> offered;
    for (const NodeHandle node : touchables()) {
        offered.insert(describe(node));
    }
    std::string key = inLevel() ? "in a level:" : isScenePlaying() ? "in a scene:" : "";
    for (const std::string& each : offered) {
        key += " " + each;
    }
    return key;
}

class Wanderer {
public:
    Wanderer(HeadlessGame& app, double minutes) : _app(app), _end(now() + minutes * kMinute), _chance(app.seed()) {}

    SoakReport run(bool everythingOpen) {
        const double start = now();
        for (const int chapter : chapterNumbers()) {
            for (const int players : {1, 2}) {
                if (everythingOpen) {
                    store().write(chapterKey(players, chapter), 16);
                }
            }
        }
        if (!_app.runUntil(atTitle, 10'000)) {
            return fail("the title screen never showed");
        }
        _app.run(2000);
        _titleNodes = display().nodeCount();
        _nextHome = now() + kHomeEvery;
        while (_report.passed && now() < _end) {
            wander();
            if (_report.passed && now() >= _nextHome) {
                goHome();
                _nextHome = now() + kHomeEvery;
            }
        }
        if (_report.passed) {
            goHome();
        }
        _report.minutes = (now() - start) / kMinute;
        if (_report.passed) {
            _report.text =
                fmt::format("{:.0f} minutes: {} levels entered, {} won, {} scenes, {} times home", _report.minutes,
                            _report.levelsEntered, _report.levelsWon, _report.scenesSeen, _report.homecomings);
        }
        return _report;
    }

private:
    SoakReport fail(std::string why) {
        _report.passed = false;
        _report.text = fmt::format("at {:.1f} minutes, {}", now() / kMinute, why);
        return _report;
    }

    /// Lets time pass, noting what it meets and what goes wrong.
    void pass(double ms) {
        for (const double until = now() + ms; now() < until && _report.passed;) {
            _app.step();
            note();
        }
    }

    void note() {
        const bool playing = inLevel();
        if (playing && !_wasPlaying) {
            ++_report.levelsEntered;
            _freshAttempt = true;
        }
        _report.levelsWon += play.peliohi == PlayState::Won && _lastState != PlayState::Won ? 1 : 0;
        _report.scenesSeen += isScenePlaying() && !_wasInScene ? 1 : 0;
        _wasPlaying = playing;
        _wasInScene = isScenePlaying();
        _lastState = play.peliohi;
        if (!assets().faults().empty()) {
            fail("an asset is missing or broken: " + *assets().faults().begin());
        }
    }

    void tapSomewhereOn(NodeHandle node) {
        const Rect area = *onScreen(node);
        const Vec2 inside{_chance.uniform(0.1, 0.9), _chance.uniform(0.1, 0.9)};
        _app.tap(area.topLeft + area.size * inside);
        note();
    }

    /// One thing that a restless player might do.
    void wander() {
        if (inLevel() && std::exchange(_freshAttempt, false)) {
            if (_chance.uniform(0, 1) < kPilotShare && playWell()) {
                return;
            }
        }
        if (inLevel() && _chance.uniform(0, 1) < 0.8) {
            flail();
        } else if (const std::vector<NodeHandle> offered = touchables(); !offered.empty()) {
            tapSomewhereOn(leastTouched(offered));
            pass(_chance.uniform(100, 2000));
        } else {
            pass(500);
        }
        checkNotStuck();
    }

    /// Curious: of what it could touch, it is drawn most to what it has touched least.
    NodeHandle leastTouched(const std::vector<NodeHandle>& offered) {
        std::vector<double> weights;
        double sum = 0;
        for (const NodeHandle node : offered) {
            weights.push_back(1.0 / (1 + _touched[describe(node)]));
            sum += weights.back();
        }
        double pick = _chance.uniform(0, sum);
        std::size_t chosen = 0;
        while (chosen + 1 < offered.size() && (pick -= weights[chosen]) > 0) {
            ++chosen;
        }
        ++_touched[describe(offered[chosen])];
        return offered[chosen];
    }

    /// Lets the pilot play the level as its route says. False if it has none.
    bool playWell() {
        const LevelId id{game.mkappale, game.mlevel};
        const Route route = Routes::find(id);
        if (!route) {
            return false;
        }
        const FlightOptions options{.players = game.tuplapeli ? 2 : 1,
                                    .winner = id.isMatch() ? _chance.between(1, 2) : 0};
        flyRoute(_app, route, options);
        note();
        return true;
    }

    /// A few seconds of dragging about, with one finger or two.
    void flail() {
        const int fingers = game.tuplapeli ? _chance.between(1, 2) : 1;
        Vec2 at{_chance.uniform(0, 1280), _chance.uniform(0, 800)};
        _app.press(at, fingers);
        for (int move = _chance.between(3, 60); move > 0 && inLevel(); --move) {
            at = kDesignSpace.clamp(at + Vec2{_chance.uniform(-120, 120), _chance.uniform(-120, 120)});
            _app.drag(at, fingers);
            pass(100);
        }
        _app.lift(at, fingers);
        pass(_chance.uniform(0, 600));
    }

    void checkNotStuck() {
        const std::string key = screenKey();
        if (key != _screen) {
            if (narrate) {
                fmt::print("{:8.1f} s  {}\n", now() / 1000, key);
            }
            _screen = key;
            _screenSince = now();
        } else if (now() - _screenSince > kLongestOnAScreen && !inLevel()) {
            fail("the screen can't be left:" + (key.empty() ? std::string(" nothing can be touched") : key));
        }
    }

    /// The way back to the title that a player would take: pause, leave, back, back.
    void goHome() {
        const double start = now();
        // The title counts once it stays: the page that explains two players leads on to the poster as it closes.
        while (!atTitle() || (pass(3000), !atTitle())) {
            if (now() - start > kLongestWayHome) {
                fail("can't find the way home from:" + screenKey());
                return;
            }
            if (narrate) {
                fmt::print("{:8.1f} s  going home from{}\n", now() / 1000, screenKey());
            }
            stepHome();
            pass(1500);
            if (!_report.passed) {
                return;
            }
        }
        ++_report.homecomings;
        if (display().nodeCount() != _titleNodes) {
            printTree(NodeHandle(display().root()));
            fail(fmt::format("the title has {} nodes, {} the first time", display().nodeCount(), _titleNodes));
        } else if (timers().pendingCount() != 0) {
            fail(fmt::format("{} timers are left at the title", timers().pendingCount()));
        }
    }

    void stepHome() {
        const auto tapFirst = [&](std::initializer_list<NodeHandle> choices) {
            for (const NodeHandle choice : choices) {
                if (choice && onScreen(choice)) {
                    _app.tap(onScreen(choice)->centre());
                    return true;
                }
            }
            return false;
        };
        if (display().overlay()->childCount() > 0) {
            // A question is answered no; a notice has only its OK.
            tapFirst({findText(menuText(kNoText)), findText(menuText(kOkText))});
        } else if (findPicture("ohjepaperi")) {
            tapFirst({findPicture("leveltakas")});
        } else if (tapFirst({findPicture("levelmenu")})) {
        } else if (inLevel()) {
            tapFirst({pauseControl()});
        } else if (isScenePlaying()) {
            _app.tap(kCentre);
            pass(300);
            tapFirst({findPicture("levelseuraava")});
        } else if (!tapFirst({findText(menuText(kBackText)), findPicture("leveltakas")})) {
            const std::vector<NodeHandle> offered = touchables();
            if (!offered.empty()) {
                tapSomewhereOn(offered.back());
            }
        }
    }

    /// The clock, which a press turns into the pause menu.
    static NodeHandle pauseControl() {
        for (const NodeHandle node : layers.letterbox->children()) {
            if (node->onTouch) {
                return node;
            }
        }
        return {};
    }

public:
    bool narrate = false;

private:
    HeadlessGame& _app;
    double _end;
    Random _chance;
    SoakReport _report;
    int _titleNodes = 0;
    double _nextHome = 0;
    std::string _screen;
    double _screenSince = 0;
    std::map<std::string, int> _touched;
    bool _wasPlaying = false;
    bool _freshAttempt = false;
    bool _wasInScene = false;
    PlayState _lastState = PlayState::Playing;
};

} // namespace

SoakReport soak(HeadlessGame& app, double minutes, bool everythingOpen, bool narrate) {
    Wanderer wanderer(app, minutes);
    wanderer.narrate = narrate;
    return wanderer.run(everythingOpen);
}

} // namespace ronkoland
