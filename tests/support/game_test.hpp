#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_object.hpp"
#include "core/state.hpp"
#include "harness/headless_game.hpp"

namespace platform {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(Color c, std::ostream* out) {
    *out << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

} // namespace platform

namespace ronkoland {

inline void PrintTo(Name name, std::ostream* out) { *out << '"' << name.text() << '"'; }

/// `EXPECT_TRUE(isNear(a, b))` for points.
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, double tolerance = 0.01);

/// Every object of the name, in any layer of the world.
std::vector<Object> inTheWorld(Name name);

/// Builds a level's world from its definition alone, for one player or, in a challenge level or with `twoPlayers`, two.
void defineLevelOf(int chapter, int levelNumber, bool twoPlayers = false);

/// A fresh game with nothing on the screen. A missing or broken asset fails the test.
class GameTest : public testing::Test {
protected:
    GameTest() { restart(); }
    ~GameTest() override { checkAssets(); }

    /// Ends the game and starts another, as a new process would.
    void restart(const HeadlessOptions& options = {.title = false});
    void run(double ms) { app->run(ms); }

    /// How many sounds with this in their file name have started.
    int heard(std::string_view part) const;

    /// Saves a picture, if the environment variable RONKOLAND_SHOTS names a folder for it.
    void shoot(const std::string& name);

    /// Flings a load at the level's goal from eight sides in turn, as a hero who left the arena might come at it.
    /// The sides, in degrees, from which one got in.
    std::vector<int> sidesIntoTheGoal();

    std::optional<HeadlessGame> app;
    std::vector<std::string> sounds;

private:
    void checkAssets() const;
};

enum class Mode { OnePlayer, Cooperation, ForPoints, DeathMatch };

struct World {
    double z = 1;
    bool turned = false;
    Mode mode = Mode::OnePlayer;
    bool weightless = false;
};

/// An empty world in play: the physics runs and the rules act, but there is no clock and no level end.
class WorldTest : public GameTest {
protected:
    WorldTest() { setUpWorld({}); }

    /// Starts afresh in another world.
    void begin(const World& world);

    /// Static ground whose surface is at this y (or this x, in a turned world).
    static Object floorAt(double surface = 700);
    /// A loose, nameless square of density 1.
    static Object box(Vec2 centre, double side = 40);
    /// Builds the heroes as a level does; the second only for two players.
    static Object heroes(Vec2 first, Vec2 second = {1100, 300});
    /// How many objects in the world have this name.
    static int count(Name name);

private:
    static void setUpWorld(const World& world);
};

} // namespace ronkoland
