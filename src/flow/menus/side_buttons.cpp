/*
 * Lays the fixed buttons of an open menu page into `valikkoMenuGroup`, so that they go when the
 * page is closed. Three of them leave the page by a route, while the sound button acts on the
 * spot. The chapter page also gets a button that scrolls to its end and then fades away.
 */
#include "flow/menus/side_buttons.hpp"

#include <utility>

#include "core/music.hpp"
#include "core/sound_effects.hpp"
#include "flow/menus/router.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

struct MoreButton {
    NodeHandle picture; ///< Empty once it has been dismissed.
};

NodeHandle addSideButton(const char* picture, double y) {
    return newImage(openPage().valikkoMenuGroup, picture, {1216, y}, {0.6665, 0.625});
}

void addRouteButton(const char* picture, double y, Route route) {
    const NodeHandle button = addSideButton(picture, y);
    button->onTouch = onPhase(TouchPhase::Ended, [button, route] {
        // Once a route has started, further taps are ignored, so a page cannot be left twice.
        if (!openPage().kaynnissa) {
            aani(Sound::Click);
            startRoute(route, button, {1.333, 1.25}, 0);
        }
    });
}

void toggleSound() {
    aani(Sound::Click);
    settings.sound = !settings.sound;
    // The volume follows the switch and is either 0 or 1. It must be set before the fade below,
    // which uses it as its target.
    settings.volyymi = settings.sound ? 1 : 0;
    store().write("soundi", Store::Value(settings.sound));
    store().save();
    audio().fade(kMenuMusicChannel, settings.volyymi, 2000);
}

void addSoundButton() {
    const NodeHandle button = addSideButton(settings.sound ? "kuvat/pausaani1.png" : "kuvat/pausaani2.png", 480);
    button->onTouch = onPhase(TouchPhase::Ended, [button] {
        toggleSound();
        // The picture is picked when the button is made, so a switch replaces the whole button.
        // The new one gets a handler of its own.
        button.remove();
        addSoundButton();
    });
}

void addMoreButton() {
    const NodeHandle button =
        newImage(openPage().valikkoMenuGroup, localPicture("viikko_more"), {640, 736}, {0.7998, 0.75});
    button->setAlpha(0.7);
    button->onTouch = onPhase(TouchPhase::Ended, [] {
        aani(Sound::Click);
        // The least y moves the group up as far as it goes, which brings the bottom of the page
        // into view.
        tween(openPage().valikkoGroup, {.time = 500, .y = openPage().scrollY.least});
        dismissMoreButton();
    });
    perGame<MoreButton>().picture = button;
}

} // namespace

void laySideButtons() {
    if (openPage().valikko == MenuPage::Chapters) {
        // Made before the "more" button, so that the shade lies under it.
        newImage(openPage().valikkoMenuGroup, "kuvat/haivytys.png", {640, 760}, {15, 3});
        addMoreButton();
    }
    addRouteButton("kuvat/levelinfo.png", 640, Route::Credits);
    addRouteButton("kuvat/leveltakas.png", 160, Route::Back);
    addRouteButton("kuvat/leveldebug.png", 320, Route::Settings);
    addSoundButton();
}

void dismissMoreButton() {
    // The field is emptied as it is read, so a repeated call finds nothing and does not start the
    // fade again.
    if (const NodeHandle button = std::exchange(perGame<MoreButton>().picture, {})) {
        button->onTouch = nullptr;
        tween(button, {.time = 500, .alpha = 0});
    }
}

} // namespace ronkoland
