/*
 * Runs the buttons of a level's card. makeMenuButton() must come first, as it creates the menu
 * button and clears the mark of an earlier press; starttiok() then fades the buttons in, or for a
 * restart carries on without them. A tap goes through levelnapit(), which locks out further taps
 * and fades the card, to levelnapit2(), which leaves for the menu, moves to the next level or
 * starts play.
 */
#include "flow/level/card_buttons.hpp"

#include <array>
#include <utility>

#include "core/hooks.hpp"
#include "core/sound_effects.hpp"
#include "core/state.hpp"
#include "flow/level/banners.hpp"
#include "flow/level/entry.hpp"
#include "flow/level/info_card.hpp"
#include "flow/level/level_music.hpp"
#include "flow/level/objective_icons.hpp"
#include "flow/level/play_start.hpp"
#include "flow/level/progress.hpp"
#include "flow/level/teardown.hpp"
#include "flow/menus/pages.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kButtonScale{0.6665, 0.625};
constexpr double kFadeInTime = 1000;
constexpr double kPressTime = 500;

struct Ending {
    int chapter;
    int scene;
};

constexpr auto kEndings =
    std::to_array<Ending>({{2, 25}, {4, 42}, {5, 53}, {6, 61}, {7, 72}, {101, 1013}, {102, 1023}});

enum class Choice { Menu = 1, Next = 2, Play = 3 };

/// Kept for the run, because the card may be cleared after its level has been torn down.
struct Buttons {
    NodeHandle levelmenu; ///< The menu button, which is in no layer.
    bool pressed = false; ///< A card takes one press.
};

void leaveLevel() {
    poistaPeliTiedot();
    poistakaikki();
}

// The old level is torn down before the number changes and aloitaLevel() goes on to the new one.
// After the last story level the chapter page is opened first and the ending scene started after
// it; a chapter with no entry in kEndings, such as 3, just gets the page.
void goOn() {
    leaveLevel();
    play.kuvakaappaus.remove();
    if (game.mlevel < kLastStoryLevel) {
        ++game.mlevel;
        aloitaLevel();
        return;
    }
    valikkosetti(MenuPage::Chapters);
    for (const Ending& ending : kEndings) {
        if (ending.chapter == game.mkappale && hooks.juonisetti) {
            hooks.juonisetti(ending.scene);
        }
    }
}

/// The level's buttons, second step: carries the choice out.
void levelnapit2(Choice choice) {
    // The copy keeps the tween and its removal on this capture, even if play.kuvakaappaus names
    // another one by the time it completes.
    const NodeHandle capture = play.kuvakaappaus;
    tween(capture, {.time = 400, .scale = Vec2{3, 3}, .alpha = 0, .onComplete = [capture] { capture.remove(); }});

    if (choice == Choice::Menu) {
        leaveLevel();
        valikkosetti(MenuPage::Levels);
        fadeMenuMusic(1, 2000);
    } else if (choice == Choice::Next) {
        goOn();
    } else if (game.tuplamatch) {
        countDownTo(aloitaPeliSetti);
    } else {
        aloitaPeliSetti();
    }
}

/// The level's buttons: a press swells the button while the card fades.
void levelnapit(NodeHandle button, Choice choice) {
    auto& buttons = perGame<Buttons>();
    // The first tap sets the flag, and it stays set until makeMenuButton() replaces the whole
    // struct. A second tap during the 500 ms fade therefore cannot carry out another choice.
    if (std::exchange(buttons.pressed, true)) {
        return;
    }
    aani(Sound::Click);
    if (choice == Choice::Next) {
        // Entry into a level branches on the play state, so it must be back at Playing before
        // aloitaLevel() runs; otherwise the next level would open with a result card.
        play.peliohi = PlayState::Playing;
    }
    button->toFront();
    tween(layers.pelitiedot, {.time = kPressTime, .alpha = 0});
    tween(button, {.time = kPressTime, .scale = kButtonScale * 2, .onComplete = [choice] { levelnapit2(choice); }});
    // Removed, because its fading in may outlast this and show it again during a match's countdown.
    fadeAndRemove(buttons.levelmenu, kPressTime);
}

NodeHandle newButton(NodeHandle parent, const char* picture, Vec2 centre, Choice choice) {
    const NodeHandle button = newImage(parent, picture, centre, kButtonScale);
    button->setAlpha(0);
    button->onTouch = [button, choice](const Touch& touch) {
        if (touch.ended()) {
            levelnapit(button, choice);
        }
        return true;
    };
    return button;
}

void fadeIn(NodeHandle button) { tween(button, {.time = kFadeInTime, .alpha = 1}); }

void showButtons() {
    // With level 5 the highest open, level 4 gets a Next button and has Play at x 512, while level
    // 5 has no Next and Play moves to the middle at 640.
    const int menukolmoset = highestOpenLevel(game.mkappale);
    const bool hasNext = menukolmoset > game.mlevel;
    const bool isFirstTry = isPlaying() && game.mlevel <= menukolmoset;
    const char* playPicture = isFirstTry ? "kuvat/levelplay.png" : "kuvat/leveluudestaan.png";

    if (hasNext) {
        fadeIn(newButton(layers.pelitiedot, "kuvat/levelseuraava.png", {768, 640}, Choice::Next));
    }
    fadeIn(newButton(layers.pelitiedot, playPicture, {hasNext ? 512 : 640, 640}, Choice::Play));
    fadeIn(perGame<Buttons>().levelmenu);
}

} // namespace

void makeMenuButton() {
    const NodeHandle button = newButton(stage(), "kuvat/levelmenu.png", {1216, 160}, Choice::Menu);
    button->setRotation(level.okulma);
    perGame<Buttons>() = {.levelmenu = button};
}

void removeMenuButton() { perGame<Buttons>().levelmenu.remove(); }

void starttiok() {
    if (play.peliohi == PlayState::WonCard && !game.tuplamatch) {
        card().textPeliAika->setAlpha(0);
        teeMaalitListaan();
    }
    aani(Sound::Click);
    if (play.peliohi == PlayState::Restart) {
        levelnapit2(Choice::Play);
    } else {
        showButtons();
    }
}

} // namespace ronkoland
