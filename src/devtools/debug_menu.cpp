#include <algorithm>
#include <array>
#include <utility>

#include "core/saved_data.hpp"
#include "core/sound_effects.hpp"
#include "core/texts.hpp"
#include "devtools/debugmenu.hpp"
#include "devtools/leveltehdas.hpp"
#include "flow/menus/pages.hpp"
#include "flow/menus/title.hpp"
#include "flow/menut.hpp"
#include "scenes/player.hpp"

namespace ronkoland {
namespace {

constexpr double kFadeTime = 300;
constexpr double kStepDistance = 10;
constexpr Color kRed{230, 30, 30};
constexpr Color kBlue{40, 90, 230};
constexpr Color kTextColour = kBlack;

constexpr std::array kChapterSequence{1, 2, 3, 4, 5, 6, 7, 101, 102};
constexpr std::array kLevelSequence{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 31, 32, 41, 42};

/// The next value of a picker's sequence, which stops at either end.
template <std::size_t N>
int stepThrough(const std::array<int, N>& sequence, int value, int step) {
    const auto* found = std::find(sequence.begin(), sequence.end(), value);
    const auto index = found != sequence.end() ? found - sequence.begin() : 0;
    const auto next = std::clamp<std::ptrdiff_t>(index + step, 0, static_cast<std::ptrdiff_t>(N) - 1);
    return sequence[static_cast<std::size_t>(next)];
}

enum class Picker { None, Chapter, Level };

/// What the open menu holds.
struct DebugMenu {
    NodeHandle chapterLabel;
    NodeHandle levelLabel;
    NodeHandle unlockLabel;
    NodeHandle playersLabel;
    NodeHandle resetLabel;
    NodeHandle drawLabel;
    NodeHandle logLabel;
    Picker dragging = Picker::None; ///< The picker that the finger went down on.
    double reference = 0;           ///< The drag's x when the picker last stepped.
    bool closing = false;
};

DebugMenu& menu() { return perGame<DebugMenu>(); }

std::string chapterText() { return fmt::format("Kappale: {}", devTools().oletuschapter); }
std::string levelText() { return fmt::format("Leveli: {}", devTools().oletuslevel); }
std::string playersText() { return game.tuplapeli ? "Kaksinpeli" : "Yksinpeli"; }
std::string logText() { return isScreenLogOn() ? "Printdebug: JEES!" : "Printdebug: NOU"; }

NodeHandle label(std::string text, Vec2 centre, double size = 44, Color colour = kTextColour) {
    return gameText(devTools().debugGroup, std::move(text), centre, size, colour);
}

/// A control that acts at the start of a touch. It lets moves through, to the pickers' drag.
NodeHandle control(std::string text, Vec2 centre, Callback action, Color colour = kTextColour) {
    const NodeHandle made = label(std::move(text), centre, 44, colour);
    made->onTouch = [action = std::move(action)](const Touch& touch) {
        if (touch.began()) {
            action();
            return true;
        }
        return false;
    };
    return made;
}

void followDrag(const Touch& touch) {
    DebugMenu& state = menu();
    if (touch.lifted()) {
        state.dragging = Picker::None;
        return;
    }
    if (touch.phase != TouchPhase::Moved || state.dragging == Picker::None) {
        return;
    }
    const double offset = touch.position.x - state.reference;
    const int step = offset < -kStepDistance ? -1 : offset > kStepDistance ? 1 : 0;
    if (step != 0) {
        state.reference = touch.position.x;
        if (state.dragging == Picker::Chapter) {
            devTools().oletuschapter = stepThrough(kChapterSequence, devTools().oletuschapter, step);
        } else {
            devTools().oletuslevel = stepThrough(kLevelSequence, devTools().oletuslevel, step);
        }
    }
    state.chapterLabel->setText(chapterText());
    state.levelLabel->setText(levelText());
}

NodeHandle picker(std::string text, Vec2 centre, Picker which) {
    const NodeHandle made = label(std::move(text), centre);
    made->onTouch = [which](const Touch& touch) {
        if (touch.began()) {
            menu().dragging = which;
            menu().reference = touch.position.x;
            return true;
        }
        return false;
    };
    return made;
}

void playTitleScene() {
    game.mkappale = 0;
    play.peliohi = PlayState::Playing;
    sceneRequests().alaAloitaPelia = true;
    juonisetti(devTools().mikajuoni);
}

void unlockLevels() {
    aani(Sound::Click);
    constexpr int kChapterKeys = 50;
    constexpr int kSpecialKeys = 30;
    constexpr int kEveryLevel = 20;
    for (const int players : {1, 2}) {
        for (int chapter = 1; chapter <= kChapterKeys; ++chapter) {
            store().write(chapterKey(players, chapter), kEveryLevel);
        }
        for (int chapter = 101; chapter <= 100 + kSpecialKeys; ++chapter) {
            store().write(chapterKey(players, chapter), kEveryLevel);
        }
    }
    for (int chapter = 1; chapter <= kChapterKeys; ++chapter) {
        for (int row = 1; row <= 3; ++row) {
            store().write(challengeKey(chapter, row), 1);
        }
    }
    if (store().save()) {
        menu().unlockLabel->setText("Levels Unlocked!");
    } else {
        printtaa("Unlocking was not saved");
    }
}

void switchPlayers() {
    aani(Sound::Click);
    game.tuplapeli = !game.tuplapeli;
    menu().playersLabel->setText(playersText());
}

void askToReset() {
    aani(Sound::Click);
    showAlert("Reset All?", "This will reset all highscores and settings.", {"OK", "Cancel"}, [](int button) {
        if (button == 1) {
            const bool saved = resetSavedData();
            devTools().debugpaluu = ReturnPage::Title;
            if (saved && menu().resetLabel) {
                menu().resetLabel->setText("Reset Settings OK");
            } else if (!saved) {
                printtaa("The reset was not saved");
            }
        }
        aani(Sound::Click);
    });
}

void switchDrawMode() {
    setDrawMode(devTools().piirtotapa == DrawMode::Hybrid ? DrawMode::Normal : DrawMode::Hybrid);
    menu().drawLabel->setText("Piirtotapa: " + drawModeName(devTools().piirtotapa));
}

void switchLog() {
    printtidebuggi();
    menu().logLabel->setText(logText());
}

/// Takes the menu away and follows the chosen route.
void debugpoisx() {
    DevTools& dev = devTools();
    dev.debugGroup->clear();
    dev.debugGroup.remove();
    menu() = {};
    const DebugRoute route = std::exchange(dev.numero, DebugRoute::None);
    switch (route) {
    case DebugRoute::Back: {
        const ReturnPage page = dev.debugpaluu;
        dev.debugpaluu = ReturnPage::Title;
        if (page == ReturnPage::Title) {
            nimisetti();
        } else {
            valikkosetti(page == ReturnPage::Chapters ? MenuPage::Chapters : MenuPage::Levels);
        }
        break;
    }
    case DebugRoute::Level:
        game.mkappale = dev.oletuschapter;
        game.mlevel = dev.oletuslevel;
        play.peliohi = PlayState::Playing;
        aloitaLevel();
        break;
    case DebugRoute::LevelFactory: tehdassetti(); break;
    case DebugRoute::BodyShapes: runkotehdas(); break;
    case DebugRoute::None: break;
    }
}

/// The menu closes once: a second route while it fades is passed over.
void leave(DebugRoute route) {
    if (std::exchange(menu().closing, true)) {
        return;
    }
    devTools().numero = route;
    tween(devTools().menutausta2, {.time = kFadeTime, .alpha = 1, .onComplete = debugpoisx});
}

void addDeviceInfo() {
    const Device& device = services().device;
    const Vec2 visible = display().viewport.visible.size;
    label(fmt::format("Screen Size: {:.0f} x {:.0f}", visible.x, visible.y), {300, 300}, 36);
    label(fmt::format("Device: {} - {}", device.model, device.environment), {300, 360}, 36);
    label("Operating System: " + device.systemName + device.systemVersion, {300, 420}, 36);
}

} // namespace

DevTools& devTools() { return perGame<DevTools>(); }

NodeHandle teeDebugMenuTausta(int kind) {
    const NodeHandle backdrop = newImage(stage(), "kuvat/menutausta.jpg", kCentre, {1.1997, 1.125});
    backdrop->setAlpha(0);
    if (kind == 1) {
        backdrop->toBack();
    }
    return backdrop;
}

void setDrawMode(DrawMode mode) {
    devTools().piirtotapa = mode;
    physics().drawMode = mode;
}

std::string drawModeName(DrawMode mode) { return mode == DrawMode::Hybrid ? "hybrid" : "normal"; }

void debugsetti(ReturnPage from) {
    DevTools& dev = devTools();
    dev.debugpaluu = from;
    dev.jiihaa2 = false;
    menu() = {};
    dev.debugGroup = newGroup(stage());
    layers.letterbox->toFront();
    const NodeHandle backdrop = teeDebugMenuTausta(1);
    backdrop->setAlpha(1);
    dev.debugGroup->insert(backdrop);
    // The drag of a picker goes on wherever the finger moves.
    backdrop->onTouch = [](const Touch& touch) {
        followDrag(touch);
        return true;
    };

    DebugMenu& state = menu();
    control("DEBUG MENU", {640, 80}, playTitleScene)->setScale(kTextRestScale * 1.6);
    state.chapterLabel = picker(chapterText(), {900, 190}, Picker::Chapter);
    state.levelLabel = picker(levelText(), {1130, 190}, Picker::Level);
    state.unlockLabel = control("Unlock Levels", {300, 660}, unlockLevels, kRed);
    addDeviceInfo();
    control("START", {760, 330}, [] { leave(DebugRoute::Back); });
    control("EKAAN", {960, 330}, [] { leave(DebugRoute::Level); });
    state.playersLabel = control(playersText(), {300, 500}, switchPlayers, kBlue);
    state.resetLabel = control("Reset Settings", {300, 580}, askToReset, kRed);
    control("Aloita: Leveltehdas", {980, 470}, [] { leave(DebugRoute::LevelFactory); });
    control("Aloita Bodytehdas", {980, 540}, [] { leave(DebugRoute::BodyShapes); });
    state.drawLabel = control("Piirtotapa: " + drawModeName(dev.piirtotapa), {980, 610}, switchDrawMode);
    state.logLabel = control(logText(), {980, 680}, switchLog);

    dev.menutausta2 = teeDebugMenuTausta(2);
    dev.menutausta2->setAlpha(1);
    dev.debugGroup->insert(dev.menutausta2);
    tween(dev.menutausta2, {.time = kFadeTime, .alpha = 0});
}

} // namespace ronkoland
