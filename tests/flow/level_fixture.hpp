#pragma once

#include "support/game_test.hpp"

namespace ronkoland {

// Where things are in an upright level.
inline constexpr Vec2 kClockButton{60, 80};
inline constexpr Vec2 kCardMenuButton{1216, 160};
inline constexpr Vec2 kResumeButton{1177.6, 160};
inline constexpr Vec2 kRestartButton{1177.6, 320};
inline constexpr Vec2 kLeaveButton{1177.6, 480};
inline constexpr Vec2 kSoundButton{1177.6, 640};
inline constexpr Vec2 kPageArrow{1210, 400};

/// Plays a small level by touch: a floor, the heroes on it, and an open goal above hero 1.
class LevelTest : public GameTest {
protected:
    /// Makes every level the small one.
    void useTestLevel();
    /// Enters a level as its tile on the level page does but with no story, and waits for the card's buttons.
    void enter(int chapter, int levelNumber);
    /// Enters it and presses play.
    void start(int chapter, int levelNumber);
    void waitForButtons();
    /// Presses the card's play or replay button, and waits for play to begin.
    void pressPlay();
    /// Holds a finger so that the player's hero flies to the point, until `done`.
    void fly(int player, Vec2 to, const std::function<bool()>& done);
    void flyIntoGoal(int player = 1);
    void openPauseMenu();

    /// The picture with this in its name, if one is on the screen.
    static NodeHandle shown(std::string_view picture);
    /// Whether a text that reads so is on the screen.
    static bool reads(std::string_view words);
    void tapPicture(std::string_view picture);

    /// A point of the upright level, as it lies on the screen.
    Vec2 at(Vec2 upright) const { return turned ? kCentre + (upright - kCentre).rotated(-90) : upright; }

    bool turned = false;
    /// Changes the level, at the end of its definition.
    Callback extras = [] {};

private:
    void define() const;
};

} // namespace ronkoland
