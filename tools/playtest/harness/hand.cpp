#include "harness/hand.hpp"

#include <algorithm>

#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr Rect kReachable{{2, 2}, {1296, 796}};
constexpr double kNoTapReach = 25;

// How the game turns a drag into a push, as a player learns it.
constexpr double kVelocityGain = 1.7;
constexpr double kImpulseGain = 0.6;

constexpr double kResponse = 3.2;     // The share of a velocity error that is made up per second.
constexpr double kLearningRate = 0.2; // The share of a surprise that is taken to heart per decision.
constexpr double kMostTrim = 1.5;     // In g.
constexpr double kMostAnchoredTrim = 4;
constexpr double kSwingDamping = 0.2; // The share of the body's own swing that is taken out per decision.
constexpr double kMostSideways = 0.9; // In g.
constexpr double kMostUp = 1.2;
constexpr double kMostDown = 0.7; // Short of free fall, so that the load keeps hanging.
constexpr double kShake = 4;      // Units that a drag may be off by, either way.

Vec2 limited(Vec2 vector, double length) {
    return vector.length() > length ? vector * (length / vector.length()) : vector;
}

/// The momentum that a drag gives in one decision.
Vec2 pushOf(const FlightBody& flyer, Vec2 drag) {
    const Body& body = flyer.hero->body();
    return flyer.hero->ohjaus > 0 ? drag * (kImpulseGain * physics().scale())
                                  : (drag * kVelocityGain - body.velocity()) * (body.mass() / 2);
}

} // namespace

/// Low on the screen, as the player holds it, which leaves room to pull a heavy load up.
Vec2 Hand::home(Vec2 down) const {
    const double x = kCentre.x + down.x * 250;
    const double inOwnHalf = _player == 1 ? std::min(x, kCentre.x - 10) : std::max(x, kCentre.x + 10);
    return {game.tuplapeli ? inOwnHalf : x, kCentre.y + down.y * 270};
}

Vec2 Hand::dragFor(const FlightBody& flyer, Vec2 acceleration) const {
    const Body& body = flyer.hero->body();
    const Vec2 momentum = (acceleration - flyer.fall) * (flyer.mass * kDecisionTime) -
                          (body.velocity() - flyer.velocity) * (body.mass() * kSwingDamping);
    if (flyer.hero->ohjaus > 0) {
        return momentum / (kImpulseGain * physics().scale());
    }
    return (momentum * (2 / body.mass()) + body.velocity()) / kVelocityGain;
}

void Hand::steer(const FlightBody& flyer, Vec2 velocity) {
    if (!_isDown) {
        _isDown = true;
        _start = home(flyer.down);
        touches().post(_player, TouchPhase::Began, _start);
    }
    // The flyer is seen just before a push, when it has fallen fastest.
    const Vec2 error = velocity - (flyer.velocity - flyer.fall * (kDecisionTime / 2));
    const double g = 9.8 * physics().scale();
    // Whatever made the last push come out differently than expected is likely to do so again.
    if (_expected && _expectedMass == flyer.mass) {
        const Vec2 surprise = limited((flyer.velocity - *_expected) / kDecisionTime,
                                      (flyer.isAnchored ? kMostAnchoredTrim : kMostTrim) * g);
        _trim += (-surprise - _trim) * kLearningRate;
    }

    const Vec2 wanted = error * kResponse;
    const double downward = dot(wanted, flyer.down);
    const Vec2 acceleration = limited(wanted - flyer.down * downward, kMostSideways * g) +
                              flyer.down * std::clamp(downward, -kMostUp * g, kMostDown * g);
    const Vec2 shake{_unsteadiness.uniform(-kShake, kShake), _unsteadiness.uniform(-kShake, kShake)};
    _position = kReachable.clamp(_start + dragFor(flyer, acceleration + _trim) + shake);
    touches().post(_player, TouchPhase::Moved, _position);
    _expected = flyer.velocity + flyer.fall * kDecisionTime + pushOf(flyer, _position - _start) / flyer.mass;
    _expectedMass = flyer.mass;
}

void Hand::lift() {
    if (_isDown) {
        const bool wouldTap = distance(_position, _start) < 2 * kNoTapReach;
        touches().post(_player, TouchPhase::Ended, wouldTap ? _start + Vec2{kNoTapReach, 0} : _position);
    }
    _isDown = false;
    _trim = {};
    _expected.reset();
}

void Hand::tap() {
    lift();
    const Vec2 spot = home({});
    touches().post(_player, TouchPhase::Began, spot);
    touches().post(_player, TouchPhase::Ended, spot);
}

} // namespace ronkoland
