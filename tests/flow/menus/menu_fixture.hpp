#pragma once

#include "core/texts.hpp"
#include "flow/level_fixture.hpp"
#include "flow/menus/open_page.hpp"

namespace ronkoland {

// The title screen.
inline constexpr Vec2 kBoy{100, 620};
inline constexpr Vec2 kGirl{1180, 620};
inline constexpr Vec2 kOnePlayer{650, 250};
inline constexpr Vec2 kTwoPlayers{800, 250};
inline constexpr Vec2 kGoOn{1152, 160};

// A menu page.
inline constexpr Vec2 kBack{1216, 160};
inline constexpr Vec2 kSettings{1216, 320};
inline constexpr Vec2 kSound{1216, 480};
inline constexpr Vec2 kCredits{1216, 640};
inline constexpr Vec2 kBesideTheTiles{1125, 400};

/// The back button of the settings and of the credits.
inline constexpr Vec2 kPanelBack{320, 280};

class MenuTest : public LevelTest {
protected:
    /// Opens a page and lets it slide in.
    void open(MenuPage page, int chapter = 1) {
        game.mkappale = chapter;
        valikkosetti(page);
        run(1000);
    }

    /// Taps, and waits for any fade and slide that follow.
    void choose(Vec2 point) {
        app->tap(point);
        run(1600);
    }
    void choose(std::string_view picture) {
        tapPicture(picture);
        run(1600);
    }

    void swipe(Vec2 from, Vec2 travel) {
        app->press(from);
        app->drag(from + travel);
        app->lift(from + travel);
    }

    static Vec2 pagePosition() { return openPage().valikkoGroup->position(); }
    static bool atTitle() { return bool{shown("kieliSuomi")}; }
    static bool atChapters() { return bool{shown("viikko0_")}; }
    static bool atLevelsOf(int chapter) { return reads(menuText(100 + chapter)); }
    static bool atChallenges() { return reads(menuText(9)); }
};

} // namespace ronkoland
