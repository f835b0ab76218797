/*
 * Leaves a menu page in two stages. The press stores its route in the open page and starts the
 * fade to black. When the pressed node has finished growing, the route is read back, the page is
 * torn down and the next screen opens. `kaynnissa` stays set in between, and the tiles and side
 * buttons ignore touches while it is.
 */
#include "flow/menus/router.hpp"

#include <utility>

#include "core/effects.hpp"
#include "core/music.hpp"
#include "core/sound_effects.hpp"
#include "flow/level/entry.hpp"
#include "flow/menus/backdrop.hpp"
#include "flow/menus/credits.hpp"
#include "flow/menus/mascot.hpp"
#include "flow/menus/settings_screen.hpp"
#include "flow/menus/title.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

constexpr double kFadeTime = 500;

void followTile(MenuPage from) {
    if (from == MenuPage::Chapters) {
        // The tile's `choose` ran before the fade began, so what it recorded is in place by now.
        musiikki(game.mkappale, kMenuMusicChannel);
        valikkosetti(MenuPage::Levels);
    } else {
        play.peliohi = PlayState::Playing;
        aloitaLevel();
    }
}

void goBack(MenuPage from) {
    if (from == MenuPage::Chapters) {
        nimisetti();
    } else {
        // While this is set, the level page would show the challenge list.
        game.tuplamatch = false;
        musiikki(kMenuTrack, kMenuMusicChannel);
        valikkosetti(MenuPage::Chapters);
    }
}

void closeMenuAndRoute() {
    // Page and route are copied out first, because closing the page resets the record that holds
    // them.
    const MenuPage from = openPage().valikko;
    const Route route = openPage().vmihin;
    const ReturnPage here = from == MenuPage::Chapters ? ReturnPage::Chapters : ReturnPage::Levels;
    closeMenuPage();
    switch (route) {
    case Route::Tile: followTile(from); break;
    case Route::Back: goBack(from); break;
    case Route::Settings: showSettingsScreen(here); break;
    case Route::Credits: showCreditsScreen(here); break;
    }
}

} // namespace

void closeMenuPage() {
    removeMascot();
    clearEffects();
    removeBackdrop();
    // Swapping in a fresh record means that nothing can reach the old handles through `openPage()`
    // afterwards.
    const OpenPage closed = std::exchange(openPage(), {});
    for (const NodeHandle part : {closed.menutausta2, closed.vtausta, closed.valikkoGroup, closed.valikkoMenuGroup}) {
        part.remove();
    }
}

void startRoute(Route route, NodeHandle pressed, Vec2 scale, double alpha) {
    OpenPage& page = openPage();
    page.kaynnissa = true;
    page.vmihin = route;
    pressed->toFront();
    // Both fades last `kFadeTime`, so the page is taken down when the screen has just turned
    // black.
    tween(pressed, {.time = kFadeTime, .scale = scale, .alpha = alpha, .onComplete = closeMenuAndRoute});
    aani(Sound::Whoosh);
    page.menutausta2 = makeMenuCurtain(Curtain::Black);
    tween(page.menutausta2, {.time = kFadeTime, .alpha = 1});
}

} // namespace ronkoland
