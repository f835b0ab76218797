#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// Down the reef on the left, out of the piranhas' sight, and into the goal beside the wreck.
void diveByTheReef(Pilot& pilot) { pilot.enterGoal({{450, 700}, {900, 720}}); }

/// Down through the trapdoor that hangs open, then the locker's lid is lifted by its handle for the gold inside it.
void liftTheLockerLid(Pilot& pilot) {
    if (pilot.leads()) {
        pilot.openHatch(nearest("luukkukahva", {1120, 280}));
    }
    eatAndLeave(pilot);
}

/// The lever under the shelf pulls the peg that holds the gold locker shut; then a tug on the handle lets the floats
/// burst its lid open, and once they have gone the gold lies on the locker's floor.
void burstTheLocker(Pilot& pilot) {
    const Condition pulled = [] { return all("polkky").empty(); };
    const Object lid = nearest("luukku", {1000, 400});
    const double shut = lid->rotation();
    if (pilot.leads()) {
        // From below and out in the hold, clear of the shelf that it hangs from.
        pilot.touch("vipu", {1, -1});
    }
    pilot.waitUntil(pulled);
    if (pilot.leads()) {
        pilot.openHatch();
    } else {
        pilot.waitUntil([=] { return std::abs(lid->rotation() - shut) > 60; });
    }
    // Out of the way of the floats as they go.
    pilot.hover(1500);
    eatAndLeave(pilot);
}

/// From ledge to ledge past the turning wheels, eating the gold, and down to the goal.
void ledgeToLedge(Pilot& pilot) { eatAndLeave(pilot); }

/// The lever on the floor swings the beam off the nook's mouth and over to the other side, out of the way of whoever
/// threw it; then the coin in the nook is eaten.
void swingTheBeamAside(Pilot& pilot) {
    const Object beam = nearest("polkky", {1230, 470});
    const double barring = beam->rotation();
    const auto turnedBy = [=](double degrees) {
        return [=] { return std::abs(std::remainder(beam->rotation() - barring, 360.0)) > degrees; };
    };
    if (pilot.leads()) {
        // From the open side, and back off so as not to throw it back.
        pilot.holdAgainst("vipu", turnedBy(3), {0, -1});
        pilot.flyTo({1000, 180});
    }
    pilot.waitUntil(turnedBy(70));
    // In at the nook's mouth, under its roof.
    pilot.eat("kultaraha", {0, -1});
    pilot.enterGoal();
}

/// The cubby's lever swings its gate aside for the coin in it; the lever on the post across the deck then turns the log
/// slowly end over end, and the way down lies past the saw while the log stands on end. A partner waits above the
/// hatchway meanwhile.
void downThroughTheHatchway(Pilot& pilot) {
    const Object gate = nearest("polkky", {215, 420});
    const Object log = nearest("polkky", {640, 435});
    if (pilot.leads()) {
        pilot.touch(nearest("vipu", {330, 405}));
        // Back off, so as not to throw it back.
        pilot.flyTo({380, 300});
    }
    if (pilot.leads()) {
        pilot.waitUntil([=] { return gate->rotation() > -20; });
        pilot.eat(nearest("kultaraha", {140, 395}));
        pilot.touch(nearest("vipu", {987, 300}));
    } else {
        // Above the hatchway, ready to go down.
        pilot.flyTo({540, 320});
    }
    pilot.waitUntil([=] { return log->rotation() < -40; });
    pilot.flyTo({520, 620});
    eatAndLeave(pilot);
}

/// Out from under the bowsprit, and up between the shoals, out of reach of their senses, to the goal beside the boat.
void weaveUpBetweenTheShoals(Pilot& pilot) { pilot.enterGoal(); }

/// For points: the winner throws the lever by the strongroom to swing its door open, and carries one fish in.
void openTheStrongroom(Pilot& pilot) {
    if (pilot.isToWin) {
        const Object gate = nearest("polkky", level.maali->position());
        const double shut = gate->rotation();
        pilot.holdAgainst("vipu", [=] { return std::abs(gate->rotation() - shut) > 3; });
        pilot.waitUntil([=] { return std::abs(gate->rotation() - shut) > 60; });
    }
    winnerFetchesOne(pilot);
}

/// For points: the winner shoves the coin at the inner end of its own high shelf off it with the body, from outside
/// and a little below so that the trunk hangs clear of the gold, and it drops through the funnel into the goal.
void shoveOneDownTheChute(Pilot& pilot) {
    constexpr double kWalkingPace = 40;
    if (pilot.isToWin) {
        const double side = pilot.player() == 1 ? -1 : 1;
        const Object coin = nearest(objective(), kCentre + Vec2{side * 95, -130});
        const Vec2 at = coin->position();
        const Vec2 below = at + Vec2{side * 48, 35};
        // Gently, so that it drops off the end rather than flying over the funnel; and if it sticks,
        // back off and come at it again.
        for (int tries = 0; coin && coin->y() < at.y + 20 && tries < 3; ++tries) {
            pilot.flyTo(below + Vec2{0, -70});
            pilot.flyStraight(below, 2000);
            for (int decisions = 0; coin && coin->y() < at.y + 20 && decisions < 80; ++decisions) {
                pilot.steer({-side * kWalkingPace * level.z, (below.y - pilot.position().y) * 1.8});
            }
        }
        pilot.flyTo(below + Vec2{0, -55});
    }
    pilot.restUntil([] { return false; });
}

/// The coins lie in cradles on posts: take each with the trunk from above and to one side, the body hanging clear of
/// the post: from the side that the hero is on, or from the open water by a wall.
void eatFromTheCradles(Pilot& pilot) {
    constexpr double kByTheWall = 200;
    while (pilot.hero()) {
        const Object coin = pilot.find(objective(Objective::Destroy));
        if (!coin) {
            break;
        }
        const bool fromTheLeft =
            coin->x() > 2 * kCentre.x - kByTheWall || (coin->x() > kByTheWall && pilot.position().x < coin->x());
        pilot.eat(coin, {fromTheLeft ? -1.0 : 1.0, -1.0});
    }
    pilot.enterGoal();
}

/// The leader throws the lever, taken from `side`, that swings the `beam` until it is `done`, and both wait for that. A
/// fish that brushes the lever throws the beam back: so after each throw the leader waits clear at `rest`, for as many
/// decisions as its `patience`, and throws it once more if need be.
void throwTheBeam(Pilot& pilot, Object beam, const Condition& done, Vec2 side, Vec2 rest, int patience) {
    while (pilot.leads() && !done()) {
        const double from = beam->rotation();
        pilot.holdAgainst(
            "vipu", [=] { return std::abs(beam->rotation() - from) > 3; }, side);
        pilot.flyTo(rest);
        int decisions = 0;
        pilot.waitUntil([&] { return done() || ++decisions > patience; });
    }
    pilot.waitUntil(done);
}

/// The leader throws the lever that hangs from the deck, and both wait for the beam to shove the saw out of the
/// pantry's door; then in for the coin.
void shoveTheSawAside(Pilot& pilot) {
    const Object beam = nearest("polkky", {300, 250});
    const double still = beam->rotation();
    const auto isAside = [=] { return std::abs(beam->rotation() - still) > 20; };
    throwTheBeam(pilot, beam, isAside, {0, 1}, {700, 500}, 60);
    while (const Object coin = pilot.find(objective(Objective::Destroy))) {
        pilot.eat(coin, {1, -1});
    }
    pilot.enterGoal();
}

/// The leader throws the lever on its block, and both wait for the beam to swing up out of the counting room's door;
/// then the coins from their cradles, and the goal inside the door. A fish that brushes the lever shuts the
/// door again: then the leader throws it once more.
void openTheCountingRoom(Pilot& pilot) {
    const Object gate = nearest("polkky", {650, 250});
    const double shut = gate->rotation();
    const auto isOpen = [=] { return std::abs(gate->rotation() - shut) > 90; };
    while (pilot.hero()) {
        const Object coin = pilot.find(objective(Objective::Destroy));
        if (!coin) {
            break;
        }
        if (pilot.position().x > 620 && !isOpen()) {
            throwTheBeam(pilot, gate, isOpen, {1, 0}, {900, 560}, 40);
            continue;
        }
        pilot.eat(coin, {pilot.position().x < coin->x() ? -1.0 : 1.0, -1.0});
    }
    pilot.enterGoal();
}

// clang-format off
const Routes kRoutes(6, {
    {1, diveByTheReef},
    {2, liftTheLockerLid},
    {3, burstTheLocker},
    {4, eatAndLeave},
    {5, ledgeToLedge},
    {6, eatAndLeave},
    {7, swingTheBeamAside},
    {8, downThroughTheHatchway},
    {9, shoveTheSawAside},
    {10, eatFromTheCradles},
    {11, openTheCountingRoom},
    {12, eatAndLeave},
    {13, eatFromTheCradles},
    {14, eatFromTheCradles},
    {15, weaveUpBetweenTheShoals},
    {31, openTheStrongroom},
    {32, shoveOneDownTheChute},
    {41, loserFliesInto("sirkkeli")},
    {42, loserFliesInto("sirkkeli")},
});
// clang-format on

} // namespace
} // namespace ronkoland
