/*
 * Halts play behind a progress card and a column of buttons, and sets it going again when the menu
 * closes. Opening silences the music, stops the steering and freezes the world. The buttons for
 * resuming, restarting and leaving share one closing path and differ only in the states they pass
 * to it. That path fades everything out, undoes the halt and writes the final state last, for
 * loppuukoPeli to act on if it ends the attempt.
 */
#include "flow/level/pause_menu.hpp"

#include "core/music.hpp"
#include "core/sound_effects.hpp"
#include "core/steering.hpp"
#include "core/texts.hpp"
#include "flow/level/clock.hpp"
#include "flow/level/info_card.hpp"
#include "flow/level/level_music.hpp"
#include "flow/level/objective_icons.hpp"
#include "flow/level/teardown.hpp"

namespace ronkoland {
namespace {

constexpr double kColumnX = 1177.6;
constexpr double kOpenTime = 350;
constexpr double kCloseTime = 300;
constexpr double kPlankCloseTime = 320;
constexpr Vec2 kPanelSize{660, 400};
constexpr Color kInk{46, 33, 64}; ///< The outline of the things in play.

struct PauseMenu {
    NodeHandle pausetausta; ///< The plank at the side ...
    NodeHandle buttons;     ///< ... and the group of buttons on it.
    NodeHandle pauseaani;   ///< The sound button.
    Timer pauseaanitimer;   ///< A pending change of the sound.
    // Set by the first press that closes the menu, so that presses during the fade are ignored.
    bool isClosing = false;

    PauseMenu() = default;
    // The destructor removes the nodes, so the end of a copy would take them from a menu still in
    // use.
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;
    /// These two are in no layer, where the teardown would find them.
    ~PauseMenu() { remove(); }

    void remove() const {
        pausetausta.remove();
        buttons.remove();
    }
};

PauseMenu& menu() { return perLevel<PauseMenu>(); }

void fadeIn(NodeHandle node, double alpha) {
    node->setAlpha(0);
    tween(node, {.time = kOpenTime, .alpha = alpha});
}

NodeHandle newButton(const char* picture, double y, Callback onPress) {
    const NodeHandle button = newImage(menu().buttons, picture, {kColumnX, y}, {0.5332, 0.5});
    button->setRotation(level.okulma);
    button->onTouch = [onPress = std::move(onPress)](const Touch& touch) {
        if (touch.began() && !menu().isClosing) {
            onPress();
        }
        return true;
    };
    return button;
}

// Undoes what pausenappiok did, once the fade is over. The world runs again for a restart or a
// leave too, until the next end check tears the level down.
void finishClosing(PlayState next) {
    aani(Sound::Click);
    menu().remove();
    layers.pelitiedot->clear();
    setClockVisible(true);
    runWorld();
    startSteering();
    play.paussi = false;
    play.peliohi = next;
}

// `meanwhile` marks the fade, and `next` takes effect only when the fade has finished.
void close(PlayState meanwhile, PlayState next) {
    menu().isClosing = true;
    play.peliohi = meanwhile;
    fadeMenuMusic(0, 1000);
    fadeLevelMusic(kLevelMusicVolume, 1000);
    tween(menu().buttons, {.time = kCloseTime, .alpha = 0});
    tween(layers.pelitiedot, {.time = kCloseTime, .alpha = 0});
    // This fade lasts 320 ms against 300 for the others, so the buttons and the card have faded
    // out before its completion removes them.
    tween(menu().pausetausta, {.time = kPlankCloseTime, .alpha = 0, .onComplete = [next] { finishClosing(next); }});
}

void pauseaaniok();

void makeSoundButton() {
    // The picture depends on the setting, so a switch replaces the button, and the old one has to
    // go first.
    menu().pauseaani.remove();
    menu().pauseaani = newButton(settings.sound ? "kuvat/pausaani1.png" : "kuvat/pausaani2.png", 640, pauseaaniok);
}

void switchSound() {
    settings.sound = !settings.sound;
    settings.volyymi = settings.sound ? 1 : 0;
    store().write("soundi", Store::Value(settings.sound));
    store().save();
    makeSoundButton();
    for (int channel = 1; channel <= Audio::kChannelCount; ++channel) {
        // The menu music was faded out when the menu opened, and turning the sound on must not
        // bring it back.
        audio().setVolume(channel, channel == kMenuMusicChannel ? 0 : settings.volyymi);
    }
}

/// The pause menu's sound is OK: a press of the sound button.
void pauseaaniok() {
    // One change at a time: presses are dropped while one is pending. It is put off for a moment
    // because switchSound removes the very button whose touch handler is running here.
    if (!menu().pauseaanitimer) {
        aani(Sound::Click);
        menu().pauseaanitimer = later(kMoment, switchSound);
    }
}

void makeButtons() {
    menu().pausetausta = newImage(stage(), "kuvat/paustausta.png", {kColumnX, 400}, {1.1997, 1.125});
    menu().buttons = newGroup(stage());
    menu().isClosing = false;
    // A fire that was already spreading can end the level behind the menu; resuming must not undo that.
    newButton("kuvat/levelplay.png", 160, [] { close(PlayState::Resuming, play.peliohi); });
    newButton("kuvat/leveluudestaan.png", 320, [] { close(PlayState::AboutToRestart, PlayState::Restart); });
    newButton("kuvat/levelmenu.png", 480, [] { close(PlayState::AboutToLeave, PlayState::Leave); });
    makeSoundButton();
    fadeIn(menu().pausetausta, 0.8);
    fadeIn(menu().buttons, 1);
}

void makeProgressCard() {
    const NodeHandle layer = layers.pelitiedot;
    fadeIn(newRect(layer, {-50, -400}, {1500, 1500}, kBlack), 0.4);
    const NodeHandle panel = newRoundedRect(layer, {635, 255}, kPanelSize, 60);
    panel->setAlpha(0.6);
    panel->shape().strokeWidth = 8;
    panel->shape().strokeColor = kInk;
    // A level with nothing to bring home counts as complete, which also avoids a division by zero.
    // The division rounds down: 2 of 3 gives 66.
    const int percent = level.tavoite == 0 ? 100 : level.kotiutukset * 100 / level.tavoite;
    shrinkToWidth(gameText(layer, fmt::format("{}{}%", menuText(15), percent), {640, 160}, 79.98, kBlack),
                  kPanelSize.x - 60);
    teeMaalitListaan();
    placeCardLayer(kCentre.y);
    fadeIn(layer, 1);
}

} // namespace

bool pausenappiok(const Touch& touch) {
    // An instruction page also sets play.paussi, so the menu cannot open on top of one.
    if (!touch.began() || !isPlaying() || play.paussi) {
        return false;
    }
    setClockVisible(false);
    aani(Sound::Click);
    play.paussi = true;
    fadeMenuMusic(0, 500);
    fadeLevelMusic(0, 500);
    stopSteering();
    freezeWorld();
    makeProgressCard();
    makeButtons();
    return true;
}

// The button group stands for the whole menu: makeButtons creates it, and finishClosing removes it
// after the fade.
bool isPauseMenuUp() { return bool{menu().buttons}; }

} // namespace ronkoland
