/*
 * Builds a bat as a body with four unseen strips welded around it, and keeps it on the move. Its
 * course is kept in Flight: drifting and turning away work out a new velocity from it and pass
 * that through changeCourse to fly, which stores it and sets bat and strips alike. A strip's
 * contacts start a turn or, with something edible, go on to onPistosCollision. Each strip finds
 * its bat through isanta and its side through nro.
 */
#include "objects/creatures/bat.hpp"

#include <algorithm>

#include "core/stabs.hpp"
#include "objects/creatures/predator_kit.hpp"

namespace ronkoland {
namespace {

constexpr double kPictureScale = 1.2;
constexpr Vec2 kFrameSize{149, 78};
constexpr std::array kSequences{Sequence{"hamy2", 1, 4, 500}};
constexpr Outline kBody = Outline::box({-10, -10}, {10, 10});
constexpr double kTopSpeed = 500;
constexpr double kCallPause = 2000;

enum Side { kAbove = 1, kBelow = 2, kLeft = 3, kRight = 4 };

struct Strip {
    Side side;
    Rect area;
};

// Offsets from the bat's centre, with y growing downwards: the strip above runs from -20 to 20
// across and from -40 to -35 down, clear of the body, which ends at -10.
constexpr std::array kStrips{
    Strip{kAbove, {{-20, -40}, {40, 5}}},
    Strip{kLeft, {{-40, -20}, {5, 40}}},
    Strip{kBelow, {{-20, 40}, {40, 5}}},
    Strip{kRight, {{40, -20}, {5, 40}}},
};

struct Flight {
    Vec2 vauhti;          ///< The velocity that it keeps to.
    bool eiAanta = false; ///< It has just called.
};

// Drift goes either way: a draw of 80 gives 30, and one of 20 gives -30.
double drawDrift() { return chance().between(1, 100) - 50; }

/// The strips together weigh about as much as the bat, and would drag it on along its old course.
void fly(Object bat, Vec2 velocity) {
    bat->state<Flight>().vauhti = velocity;
    bat->body().setVelocity(velocity);
    for (const Object strip : bat->state<BatGrip>().strips) {
        if (strip) {
            strip->body().setVelocity(velocity);
        }
    }
}

void changeCourse(Object bat, Vec2 velocity) {
    fly(bat, {std::min(velocity.x, kTopSpeed), std::min(velocity.y, kTopSpeed)});
}

/// Move the bats: one bat's drift.
void liikutaLepakoita(Object bat) {
    const double across = drawDrift();
    changeCourse(bat, bat->state<Flight>().vauhti + Vec2{across, drawDrift()});
}

void turnAwayFrom(Object bat, int side) {
    Flight& flight = bat->state<Flight>();
    // Right and down are positive, so an obstacle above or to the left gives a positive speed. A
    // draw of 30 gives 70 away from the obstacle, whatever the speed was before; the other axis
    // keeps its speed and gains some drift.
    const double away = (chance().between(1, 50) + 40) * (side == kAbove || side == kLeft ? 1 : -1);
    const double drift = drawDrift();
    changeCourse(bat, side == kAbove || side == kBelow ? Vec2{flight.vauhti.x + drift, away}
                                                       : Vec2{away, flight.vauhti.y + drift});
    // Turns that follow within the pause are silent; the timer clears the flag.
    if (!flight.eiAanta) {
        flight.eiAanta = true;
        aani(bat->kiinniAani);
        later(kCallPause, {bat}, [bat] { bat->state<Flight>().eiAanta = false; });
    }
}

bool isObstacle(Object other) {
    const Name name = other->myName;
    return name && !other->sensori && name != "aisti" && name != "sensori" && name != "pois";
}

/// The rule of a bat's strip.
void onLepakkoSensoriCollision(Object strip, const Contact& contact) {
    if (!strip->isanta) {
        return;
    }
    // Only the start of a contact turns the bat, while contacts with edible things are passed on
    // whether they begin or not.
    if (contact.began && isObstacle(contact.other)) {
        turnAwayFrom(strip->isanta, strip->nro);
    }
    if (contact.other->syotava) {
        onPistosCollision(strip, contact);
    }
}

Object newStrip(Object bat, const Strip& layout, double unit) {
    // Placed without regard to the bat's rotation, so that each side keeps its meaning for a bat
    // that is built turned.
    const Object strip = newObject(layers.maailmaoliot, Shape{.size = layout.area.size * unit},
                                   bat->position() + layout.area.centre() * unit);
    strip->setAlpha(0);
    strip->myName = "sensori";
    strip->nro = layout.side;
    strip->isanta = bat;
    strip->palasiksi = BreakMode::Never;
    strip->lujuus = 100;
    strip->addBody(BodyType::Dynamic, {.sensor = true}).setGravityScale(0);
    strip->setRule(onLepakkoSensoriCollision);
    weld(bat, strip, strip->position());
    return strip;
}

} // namespace

Object teeLepakko(int kind, double x, double y, double rotation, double scale, double vx, double vy) {
    if (!hasKind("teeLepakko", kind, 1, 1)) {
        return {};
    }
    const double unit = level.z * scale;
    const Object bat = newObject(layers.elukatGroup, Sprite("kuvat/lepakko-spritet.png", kFrameSize, kSequences),
                                 {x, y}, kPictureScale * unit);
    bat->setRotation(rotation);
    bat->myName = "lepakko";
    bat->tyyppi = Tyyppi::Lepakko;
    bat->maali = building.maaliksi;
    bat->nro = kind;
    bat->skaala = scale;
    bat->gravi = -0.5;
    bat->palasiksi = BreakMode::LostInPlace;
    bat->palava = true;
    bat->katseblokki = true;
    bat->lujuus = 999;
    bat->density = 10;
    bat->kiinniAani = Sound::Bird;
    Body& body = addLooseBody(bat, solid(kBody, unit, {bat->density, 0.8, 0.15}));
    body.setGravityScale(0);
    body.setFixedRotation(true);

    std::ranges::transform(kStrips, bat->state<BatGrip>().strips.begin(),
                           [&](const Strip& layout) { return newStrip(bat, layout, unit); });
    // Comes after the strips are made, so that they get the starting velocity too.
    fly(bat, {vx, vy});
    keepMoving("lepakko", liikutaLepakoita);
    return bat;
}

} // namespace ronkoland
