/*
 * Fills the open instruction page with pictures and text and, for the pages that move, runs a
 * looping picture story on them. animoiOhjeet() picks a builder by page number; the builder places
 * its nodes on layers.ohjejutut, wraps the movements in lambdas and hands them to loop() as timed
 * steps. The step list and the timer for the next step sit in one per-game Story, so one story
 * runs at a time. It goes round until stopPageAnimation() cancels that timer.
 */
#include "flow/instructions/pages.hpp"

#include "core/sound_effects.hpp"
#include "core/texts.hpp"
#include "flow/instructions/options.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/links.hpp"
#include "objects/creatures/hero.hpp"

namespace ronkoland {
namespace {

// ---- A picture story is a loop of steps.

struct Step {
    double wait; ///< ms until the next step.
    Callback act;
};

struct Story {
    std::vector<Step> steps;
    Timer vaiheajastin; ///< The wait for the next step.
};

// Waits, runs step `index`, then books the following one with the wait of the step just run. The
// index wraps round, so in a list of three, index 2 is followed by (2 + 1) % 3 = 0. The list must
// hold at least one step, as both the indexing and the remainder need it.
void scheduleStep(std::size_t index, double wait) {
    perGame<Story>().vaiheajastin = after(wait, [index] {
        const std::vector<Step>& steps = perGame<Story>().steps;
        steps[index].act();
        scheduleStep((index + 1) % steps.size(), steps[index].wait);
    });
}

// The list is stored before the timer starts, because the callback knows just an index and looks
// the step up when it fires. `firstWait` counts for the first round; later rounds begin after the
// last step's own wait.
void loop(double firstWait, std::vector<Step> steps) {
    perGame<Story>().steps = std::move(steps);
    scheduleStep(0, firstWait);
}

// ---- The cast.

NodeHandle picture(std::string name, Vec2 centre, Vec2 scale, double rotation = 0) {
    const NodeHandle image = newImage(layers.ohjejutut, std::move(name), centre, scale);
    image->setRotation(rotation);
    return image;
}

NodeHandle standingHero(Vec2 centre, double scale, double rotation) {
    return picture(settings.flikka ? "kuvat/norsu3.png" : "kuvat/norsu1.png", centre, {scale, scale}, rotation);
}

void drawGround(Vec2 centre, double height, double rotation = 0) {
    picture("kuvat/maata_1_1.png", centre, {-0.8, height}, rotation);
}

/// A hand, and the two markers that show where it went down and where it is now.
struct Finger {
    Finger(int number, Vec2 touch, Vec2 handPlace, double handRotation)
        : start(picture(fmt::format("kuvat/sormi{}.png", number), touch, {1, 1})),
          follow(picture(fmt::format("kuvat/sormi{0}{0}.png", number), touch, {1, 1})),
          hand(picture("kuvat/sormenpatka.png", handPlace, {2.5, 2.5}, handRotation)), handHome(handPlace) {
        takeAway();
    }

    // The methods are const because the step lambdas hold this object by value, and such copies
    // are const. The handles in the copies still reach the same nodes.
    void bringHand() const { tween(hand, {.time = 500, .alpha = 1}); }
    void fadeMarkers(double alpha, double ms) const {
        tween(start, {.time = ms, .alpha = alpha});
        tween(follow, {.time = ms, .alpha = alpha});
    }
    void press() const {
        bringHand();
        fadeMarkers(0.6, 500);
    }
    // Targets are counted from where the parts are now, so drags add up: in showTurning() the
    // second hand goes from (192, 560) to (192, 460) and then to (92, 460). `start` stays behind
    // to mark where the touch began.
    void drag(Vec2 by, double ms) const {
        tween(hand, {.time = ms, .position = hand->position() + by});
        tween(follow, {.time = ms, .position = follow->position() + by});
    }
    void takeAway() const {
        follow->setPosition(start->position());
        hand->setPosition(handHome);
        for (const NodeHandle part : {start, follow, hand}) {
            part->setAlpha(0);
        }
    }

    NodeHandle start;
    NodeHandle follow;
    NodeHandle hand;
    Vec2 handHome;
};

/// The hero as it is in play: a body with a turning rotor, and a trunk.
struct Flyer {
    Flyer(Vec2 bodyPlace, double bodyRotation, Vec2 trunkPlace, double trunkRotation)
        : trunk(picture("kuvat/karsa.png", trunkPlace, {0.9331, 0.875}, trunkRotation)),
          body(layers.ohjejutut->add(heroSprite(settings.flikka), bodyPlace)) {
        body->setRotation(bodyRotation);
    }

    /// Hanging trunk down, out of sight above the page.
    static Flyer overhead() {
        const Flyer flyer({716.8, -400}, 80, {704, -280}, 90);
        flyer.body->sprite().play("norsu2");
        return flyer;
    }

    // Body and trunk are separate nodes, so both get the same time and easing; otherwise they
    // would come apart on the way.
    void flyTo(double bodyY, double trunkY, double ms, Easing easing = Easing::Linear) const {
        tween(body, {.time = ms, .y = bodyY, .easing = easing});
        tween(trunk, {.time = ms, .y = trunkY, .easing = easing});
    }
    void putAt(double bodyY, double trunkY) const {
        body->setY(bodyY);
        trunk->setY(trunkY);
    }

    // Must stay declared ahead of `body`: members are created in this order, and the picture made
    // later lies in front.
    NodeHandle trunk;
    NodeHandle body;
};

// ---- The pages.

void showFlying() {
    drawGround({576, 620}, 0.5, -2);
    picture("kuvat/tabletti.png", {590, 460}, {1, 1});
    const Finger finger(1, {800, 400}, {930, 400}, -70);
    const Flyer hero({434, 500}, 0, {542.8, 556}, 70);

    const auto press = [=] {
        finger.press();
        hero.body->sprite().play("norsu2");
    };
    // Both parts go up 700, from 500 to -200 and from 556 to -144, so the trunk keeps its place on
    // the body. The step's wait of 3100 outlasts the 3000 ms flight, so startOver does not put
    // back a hero that is still being tweened.
    const auto takeOff = [=] {
        finger.drag({0, -100}, 1000);
        hero.flyTo(500 - 700, 556 - 700, 3000, Easing::InExpo);
    };
    const auto startOver = [=] {
        finger.takeAway();
        hero.putAt(500, 556);
        hero.body->sprite().play("norsu1");
    };
    loop(500, {{1000, press}, {3100, takeOff}, {1000, startOver}});
}

void showTurning() {
    constexpr Vec2 kHome{640, 440};
    const Finger first(1, {960, 560}, {1088, 560}, -70);
    const Finger second(2, {320, 560}, {192, 560}, 80);
    const NodeHandle hero = standingHero(kHome, 0.8, 0);

    const auto turn = [=](Vec2 drag, double y, double rotation) {
        second.drag(drag, 700);
        tween(hero, {.time = 700, .y = y, .rotation = rotation});
    };
    const auto startOver = [=] {
        first.takeAway();
        second.takeAway();
        hero->setPosition(kHome);
        hero->setRotation(0);
    };
    loop(500, {{600, [=] { first.press(); }},
               {800, [=] { second.press(); }},
               {700,
                [=] {
                    turn({0, -100}, 344, -90);
                }},
               {1300,
                [=] {
                    turn({-100, 0}, kHome.y, -180);
                }},
               {800, startOver}});
}

void showCarrying() {
    drawGround({640, 600}, 0.4);
    const NodeHandle parcel = picture("kuvat/postipaketti1.png", {704, 470}, {2, 2});
    const Finger finger(1, {946, 400}, {1074, 400}, -70);
    const Flyer hero = Flyer::overhead();

    // Hero, trunk and parcel all rise 100 in the same 500 ms (200 to 100, 320 to 220, 470 to 370),
    // so the parcel seems to hang from the trunk. The drop returns it to 470, its starting height,
    // and startOver has nothing to reset for it.
    const auto lift = [=] {
        hero.flyTo(100, 220, 500);
        tween(parcel, {.time = 500, .y = 370});
    };
    const auto drop = [=] {
        finger.fadeMarkers(0, 200);
        tween(parcel, {.time = 500, .y = 470});
    };
    const auto startOver = [=] {
        hero.putAt(-400, -250);
        finger.takeAway();
    };
    loop(200, {{1000, [=] { hero.flyTo(200, 320, 1000); }},
               {700, lift},
               {700, [=] { finger.bringHand(); }},
               {500, [=] { finger.fadeMarkers(1, 200); }},
               {800, drop},
               {1000, startOver}});
}

void showEating() {
    drawGround({640, 600}, 0.4);
    const NodeHandle banana = picture("kuvat/bansku.png", {704, 470}, {1.1, 1.1});
    const Flyer hero = Flyer::overhead();
    const std::array cast{hero.body, hero.trunk, banana};

    const auto eat = [=] {
        aani(Sound::Munch);
        for (const NodeHandle each : cast) {
            tween(each, {.time = 300, .alpha = 0});
        }
    };
    // The hero is back above the page when its alpha returns, so what is seen to reappear is the
    // banana.
    const auto startOver = [=] {
        hero.putAt(-400, -250);
        for (const NodeHandle each : cast) {
            each->setAlpha(1);
        }
    };
    loop(500, {{1500, [=] { hero.flyTo(280, 400, 1500); }}, {600, eat}, {1000, startOver}});
}

void showPushing() {
    // Mouth down and behind the hero, who goes right inside it and must stay in sight.
    const NodeHandle barrel = picture("kuvat/tynnyri1.png", {650, 400}, {1.5, 1.5}, 180);
    const NodeHandle hero = standingHero({650, 700}, 0.5, 90);

    const auto move = [=](double heroY, double barrelY, double ms) {
        tween(hero, {.time = ms, .y = heroY});
        tween(barrel, {.time = ms, .y = barrelY});
    };
    // In the middle step both rise 200, with the hero 30 below the barrel's centre. The last step
    // brings them back to their starting heights, 700 and 400, so this story needs no separate
    // reset.
    loop(200, {{1000, [=] { move(430, 400, 1000); }}, {700, [=] { move(230, 200, 500); }}, {800, [=] {
                                                                                                move(700, 400, 500);
                                                                                            }}});
}

void showStoryEnd() {
    constexpr double kLineWidth = 560;
    picture(settings.flikka ? "kuvat/poster-norsu2.png" : "kuvat/poster-norsu.png", {896, 480}, {-0.6, 0.6});
    pageText(menuText(43), {512, 320}, 40, kLineWidth);
    pageText(menuText(44), {512, 360}, 40, kLineWidth);
    if (hasSocialPage()) {
        picture("kuvat/facebook.png", {512, 480}, {1.5, 1.5})->onTouch = [](const Touch& touch) {
            if (touch.ended()) {
                openSocialPage();
            }
            return true;
        };
    }
}

void showTwoPlayers() {
    constexpr double kNameWidth = 350;
    newRect(layers.ohjejutut, {300, 250}, {700, 400});
    newRect(layers.ohjejutut, {635, 230}, {20, 420}, {255, 0, 0});
    picture("kuvat/tabletti.png", {640, 450}, {1, 1});
    // The names are turned opposite ways, for players facing each other across the tablet, and
    // both lie 162 from its middle at 640.
    pageText(menuText(60) + " 1", {478, 450}, 80, kNameWidth)->setRotation(90);
    pageText(menuText(60) + " 2", {802, 450}, 80, kNameWidth)->setRotation(-90);
    pageText(menuText(71), {640, 150}, 80, 820);
    picture("kuvat/sormenpatka.png", {250, 300}, {2.5, 2.5}, 110);
    picture("kuvat/sormenpatka.png", {250, 600}, {2.5, 2.5}, 70);
    picture("kuvat/sormenpatka.png", {1020, 300}, {2.5, -2.5}, 60);
    picture("kuvat/sormenpatka.png", {1020, 600}, {2.5, -2.5}, 100);
}

} // namespace

// A number without a case, such as 4, leaves the page empty and starts no story.
void animoiOhjeet(int page) {
    switch (page) {
    case kFlyingPage: showFlying(); break;
    case kTurningPage: showTurning(); break;
    case kCarryingPage: showCarrying(); break;
    case kStoryEndPage: showStoryEnd(); break;
    case kTwoPlayerPage: showTwoPlayers(); break;
    case kEatingPage: showEating(); break;
    case kOptionsPage: showOptions(); break;
    case kPushingPage: showPushing(); break;
    default: break;
    }
}

// Keeps further steps from running; a tween already under way is not touched. The steps hold
// handles to the page's pictures, so this belongs before those are removed.
void stopPageAnimation() { perGame<Story>().vaiheajastin.cancel(); }

// The width limit is applied before a caller turns the text, so it holds along the line of words
// even when that is turned by 90 degrees.
NodeHandle pageText(std::string words, Vec2 centre, double size, double width) {
    const NodeHandle text = gameText(layers.ohjejutut, std::move(words), centre, size, kBlack);
    shrinkToWidth(text, width);
    return text;
}

} // namespace ronkoland
