/*
 * Turns touches on the level's background into motion of one or two heroes. A press claims a
 * finger slot and starts a repeating tick; moves write the drag into the hero's throttle, and the
 * tick turns throttles into velocity or impulses. A finger held still therefore goes on steering,
 * with no new events. A lift frees the slot, and the lift that leaves no finger down ends the
 * tick. The slots and both timers sit in one shared Steering.
 */
#include "core/steering.hpp"

#include <algorithm>
#include <array>

#include "core/camera.hpp"
#include "core/game_object.hpp"
#include "core/state.hpp"
#include "core/trunk.hpp"

namespace ronkoland {
namespace {

constexpr double kTickTime = 100;
constexpr double kVelocityGain = 1.7;
constexpr double kImpulseGain = 0.6;
constexpr double kSpinDamping = 0.6;
constexpr double kTrunkGain = 0.3;
constexpr double kTapReach = 20;
constexpr double kHoldToZoomTime = 3000;

/// One of the four fingers that can steer.
struct Finger {
    int player;
    bool steersTrunk;
    std::optional<int> id; ///< Of the touch, while it is down.
    Vec2 alku;             ///< Where it went down.
    NodeHandle startMarker;
    NodeHandle followMarker;

    Object hero() const { return level.hero(player); }
    // The hero must exist, as it is dereferenced here; callers check hero() first.
    Vec2& throttle() const { return steersTrunk ? hero()->kaasu2 : hero()->kaasu1; }
};

struct Steering {
    // The order is fixed, as sormieka and sormitoka index it: player 1's body and trunk, then
    // player 2's.
    std::array<Finger, 4> fingers{{{1, false}, {1, true}, {2, false}, {2, true}}};
    Timer timer1;     ///< The steering tick.
    Timer zuumiTimer; ///< The wait of a finger that is held still.

    Finger& sormieka(int player) { return fingers[player == 1 ? 0 : 2]; }  ///< The body finger.
    Finger& sormitoka(int player) { return fingers[player == 1 ? 1 : 3]; } ///< The trunk finger.
    bool anyDown() const {
        return std::any_of(fingers.begin(), fingers.end(), [](const Finger& finger) { return finger.id.has_value(); });
    }
};

Steering& steering() { return perLevel<Steering>(); }

/// Steers the hero's body for one tick: by velocity normally, by impulse in wind or a statue's glow.
void steerBody(Object hero) {
    Body& body = hero->body();
    if (hero->ohjaus > 0) {
        body.applyImpulse(hero->kaasu1 * kImpulseGain);
        body.setSpin(body.spin() * kSpinDamping);
    } else {
        // Averaging with the target, 1.7 times the throttle, eases the hero towards it: from rest,
        // a throttle of 100 gives 85, then 127.5, and nears 170.
        body.setVelocity((body.velocity() + hero->kaasu1 * kVelocityGain) / 2);
    }
}

/// Move the elephant: the steering tick, for one hero or two.
void liikutanorsua() {
    for (const Finger& finger : steering().fingers) {
        const Object hero = finger.hero();
        if (!finger.id || !hero) {
            continue;
        }
        if (!finger.steersTrunk) {
            steerBody(hero);
        } else if (hero->karsapaa) {
            hero->karsapaa->body().applyImpulse(hero->kaasu2 * kTrunkGain);
        }
    }
}

NodeHandle newMarker(const char* picture, Vec2 position, double alpha) {
    const NodeHandle marker = newImage(stage(), picture, position);
    marker->setAlpha(alpha);
    return marker;
}

/// Gives a new touch the player's first free finger, if any.
Finger* press(int player, const Touch& touch) {
    Steering& state = steering();
    if (!state.timer1) {
        state.timer1 = repeat(kTickTime, liikutanorsua);
    }
    if (!level.hero(player)) {
        return nullptr;
    }
    level.hero(player)->sprite().play("norsu2");
    // The body slot is filled first, even while the trunk finger is down; with both taken, the
    // touch gets none.
    Finger& finger = state.sormieka(player).id ? state.sormitoka(player) : state.sormieka(player);
    if (finger.id) {
        return nullptr;
    }
    finger.id = touch.id;
    finger.alku = touch.position;
    finger.startMarker = newMarker(finger.steersTrunk ? "kuvat/sormi2.png" : "kuvat/sormi1.png", touch.position, 0.4);
    finger.followMarker =
        newMarker(finger.steersTrunk ? "kuvat/sormi22.png" : "kuvat/sormi11.png", touch.position, 0.7);
    return &finger;
}

void release(Finger& finger) {
    if (finger.id && finger.hero()) {
        // The throttle lives in the hero, so without this a new finger in the slot would steer by
        // the old drag until it moved.
        finger.throttle() = {};
        if (!finger.steersTrunk) {
            finger.hero()->sprite().play("norsu1");
        }
    }
    finger.id.reset();
    finger.startMarker.remove();
    finger.followMarker.remove();
}

// Compares only the end points, each axis on its own: a lift 15 right and 10 down of the press is
// a tap, one 20 right is not. A trunk finger that is down rules a tap out.
bool isTap(const Finger& finger, Vec2 lift) {
    const Vec2 travel = lift - finger.alku;
    return !finger.steersTrunk && std::abs(travel.x) < kTapReach && std::abs(travel.y) < kTapReach &&
           !steering().sormitoka(finger.player).id;
}

/// A move or a lift of a touch that is already down.
void follow(const Touch& touch) {
    Steering& state = steering();
    for (Finger& finger : state.fingers) {
        if (finger.id != touch.id || !finger.hero()) {
            continue;
        }
        if (touch.lifted()) {
            if (isTap(finger, touch.position)) {
                releaseGrip(finger.player);
            }
            release(finger);
        } else {
            // Measured from the press, not from the last move: down at (200, 300) and now at (260,
            // 280) gives (60, -20).
            finger.throttle() = touch.position - finger.alku;
            finger.followMarker->setPosition(touch.position);
        }
    }
    // Asked after the loop, when the lifted finger has already left its slot.
    if (touch.lifted() && !state.anyDown()) {
        state.timer1.cancel();
    }
}

void zoomInOnHero() {
    if (level.norsu) {
        peliZuumi(Zoom::In, level.norsu->position());
    }
}

} // namespace

bool kosketus(const Touch& touch) {
    Steering& state = steering();
    if (touch.began()) {
        // Has to come before press, which fills a slot and so makes anyDown true.
        if (!state.anyDown() && !state.zuumiTimer) {
            state.zuumiTimer = later(kHoldToZoomTime, zoomInOnHero);
        }
        press(1, touch);
        return true;
    }
    follow(touch);
    // A move ends the wait, and so does the last lift; a lift with another finger still down
    // leaves it running.
    if (!touch.lifted() || !state.anyDown()) {
        cancelHoldToZoom();
    }
    if (touch.lifted() && !state.sormieka(1).id && isPlaying()) {
        peliZuumi(Zoom::Out);
    }
    return true;
}

// The side of the screen counts only at the press. Later events find the finger by its id, so it
// may cross the middle and still steer the same hero.
bool kosketusTupla(const Touch& touch) {
    if (!touch.began()) {
        follow(touch);
    } else if (const Finger* finger = press(touch.position.x < kCentre.x ? 1 : 2, touch)) {
        logLine("Norsu{} {}", finger->player, finger->steersTrunk ? "tokasormi" : "ekasormi");
    }
    return true;
}

void startSteering() {
    if (level.sky) {
        level.sky->onTouch = game.tuplapeli ? kosketusTupla : kosketus;
    }
}

void stopSteering() {
    if (level.sky) {
        level.sky->onTouch = nullptr;
    }
    for (Finger& finger : steering().fingers) {
        release(finger);
    }
    steering().timer1.cancel();
    cancelHoldToZoom();
}

void cancelHoldToZoom() { steering().zuumiTimer.cancel(); }

void endBodyFinger(int player) { release(steering().sormieka(player)); }

} // namespace ronkoland
