/*
 * Builds the worlds that tests play in and reports what became of them. restart replaces the
 * running HeadlessGame, setUpWorld fills in the globals game, level and play and starts the
 * physics, and floorAt, box and heroes then put objects into that world. These read the globals,
 * so the world has to be set up first. inTheWorld, count, heard and sidesIntoTheGoal tell what is
 * there or what happened.
 */
#include "support/game_test.hpp"

#include <algorithm>

#include "chapters/chapters.hpp"
#include "core/steering.hpp"
#include "objects/creatures/hero.hpp"

namespace ronkoland {

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, double tolerance) {
    if (distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

std::vector<Object> inTheWorld(Name name) {
    std::vector<Object> found;
    for (const NodeHandle layer : layers.world()) {
        const std::vector<Object> some = objectsOf(layer, name);
        found.insert(found.end(), some.begin(), some.end());
    }
    return found;
}

// Levels above 30 are for two players whatever twoPlayers says: 35 sets tuplapeli and tuplamatch,
// 41 sets deathmatch as well.
void defineLevelOf(int chapter, int levelNumber, bool twoPlayers) {
    game.mkappale = chapter;
    game.mlevel = levelNumber;
    game.tuplapeli = twoPlayers || levelNumber > 30;
    game.tuplamatch = levelNumber > 30;
    game.deathmatch = levelNumber > 40;
    defineLevel(chapter, levelNumber);
}

void GameTest::checkAssets() const {
    if (app) {
        EXPECT_EQ(assets().faults(), std::set<std::string>());
    }
}

// Each load starts 400 units short of the goal and is thrown at it, so a returned angle is the
// direction of travel: 0 means that it started at a smaller x than the goal's.
std::vector<int> GameTest::sidesIntoTheGoal() {
    std::vector<int> sides;
    const Vec2 goal = level.maali->position();
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const int before = level.kotiutukset;
        const Vec2 way = Vec2{1, 0}.rotated(degrees);
        const Object load = newObject(layers.maailmaoliot, Shape::circle(25), goal - way * 400);
        load->addBody(BodyType::Dynamic, {.material = {1}});
        load->maali = Objective::Deliver;
        load->body().setVelocity(way * 1500);
        run(1500);
        if (level.kotiutukset != before) {
            sides.push_back(degrees);
        }
        // A load that missed could otherwise still get in during a later round and be counted for
        // the wrong angle.
        if (load) {
            load.remove();
        }
    }
    return sides;
}

void GameTest::restart(const HeadlessOptions& options) {
    // Has to come first, for emplace destroys the old game. When the constructor calls, app is
    // still empty and nothing is checked.
    checkAssets();
    app.emplace(options);
    sounds.clear();
    audio().onPlay = [this](int, const std::string& file) { sounds.push_back(file); };
}

int GameTest::heard(std::string_view part) const {
    const auto matches = [&](const std::string& file) { return file.find(part) != std::string::npos; };
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), matches));
}

void GameTest::shoot(const std::string& name) {
    if (const char* folder = std::getenv("RONKOLAND_SHOTS")) {
        EXPECT_TRUE(app->savePicture(fmt::format("{}/{}.png", folder, name)));
    }
}

void WorldTest::begin(const World& world) {
    restart();
    setUpWorld(world);
}

void WorldTest::setUpWorld(const World& world) {
    game.tuplapeli = world.mode != Mode::OnePlayer;
    // tuplamatch is worked out from this, so DeathMatch sets all three flags, ForPoints two and
    // Cooperation only tuplapeli.
    game.deathmatch = world.mode == Mode::DeathMatch;
    game.tuplamatch = game.deathmatch || world.mode == Mode::ForPoints;
    level.z = world.z;
    level.okulma = world.turned ? -90 : 0;
    level.mpainovoimax = world.turned ? 9.8 : 0;
    level.mpainovoimay = world.turned ? 0 : 9.8;
    level.sky = newRoundedRect(stage(), kCentre, {1600, 1500}, 0, {170, 215, 205});
    level.sky->toBack();
    physics().setScale(30 * world.z);
    // A weightless world changes only the physics: level keeps its 9.8.
    physics().setGravity(world.weightless ? Vec2{} : level.gravity());
    physics().start();
    play.paussi = false;
    startSteering();
}

Object WorldTest::floorAt(double surface) {
    constexpr double kDepth = 200;
    // The centre lies half the depth beyond the surface, so 700 gives 800. In a turned world that
    // is along x, and the rotation by okulma stands the long side up along y.
    const Vec2 centre =
        level.isTurned() ? Vec2{surface + kDepth / 2, kCentre.y} : Vec2{kCentre.x, surface + kDepth / 2};
    const Object floor = newObject(layers.runkoGroup, Shape{.size = {4000, kDepth}}, centre);
    floor->setRotation(level.okulma);
    floor->setTint({120, 90, 70});
    floor->myName = "maa";
    floor->tyyppi = Tyyppi::Runko;
    floor->addBody(BodyType::Static, {.material = {1, 0.7, 0}});
    return floor;
}

Object WorldTest::box(Vec2 centre, double side) {
    const Object made = newObject(layers.maailmaoliot, Shape{.size = {side, side}}, centre);
    made->addBody(BodyType::Dynamic, {.material = {1, 0.5, 0}});
    return made;
}

Object WorldTest::heroes(Vec2 first, Vec2 second) {
    level.norsu = teeNorsu(first.x, first.y);
    level.norsu2 = teeNorsu(second.x, second.y);
    // setUpWorld sets tuplamatch only together with tuplapeli, so the second hero is touched only
    // in a game for two.
    if (game.tuplamatch) {
        for (const Object part : {level.norsu, level.norsu->karsa, level.norsu2, level.norsu2->karsa}) {
            part->bonus = true;
            part->bonuksia = 1000;
        }
    }
    return level.norsu;
}

int WorldTest::count(Name name) {
    std::size_t total = 0;
    for (const NodeHandle layer : layers.world()) {
        total += objectsOf(layer, name).size();
    }
    return static_cast<int>(total);
}

} // namespace ronkoland
