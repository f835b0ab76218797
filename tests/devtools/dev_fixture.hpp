#pragma once

#include <string_view>

#include "devtools/debugmenu.hpp"
#include "support/game_test.hpp"

namespace ronkoland {

// The alert's buttons.
inline constexpr Vec2 kAlertOk{497, 490};
inline constexpr Vec2 kAlertCancel{803, 490};

class DevTest : public GameTest {
protected:
    /// The visible text that reads so, if there is one.
    static NodeHandle text(std::string_view words);
    static bool reads(std::string_view words) { return bool{text(words)}; }
    /// The visible text that begins so.
    static NodeHandle textStarting(std::string_view words);
    static bool showsPicture(std::string_view part);

    void tapText(std::string_view words);
    /// Taps, and lets any fade that follows end.
    void choose(std::string_view words) {
        tapText(words);
        run(700);
    }
    /// Drags from a text sideways in moves of this many units.
    void dragFrom(std::string_view words, double step, int moves);

    /// Opens the developer menu as the gate does.
    void openMenu() {
        debugsetti(ReturnPage::Title);
        run(500);
    }
};

} // namespace ronkoland
