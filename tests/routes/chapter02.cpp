#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// A blast cuts the lock from its pin.
bool isLockBlasted() {
    const std::vector<Object> locks = all("lukko");
    return locks.empty() || !locks.front()->jointti;
}

/// One stick, let fall against the lock from above, and the door swings open.
void blastTheLock(Pilot& pilot) {
    if (pilot.leads()) {
        const Object lock = nearest("lukko", kCentre);
        pilot.grab("dynamiitti");
        pilot.throwAt(lock->position());
        pilot.flyTo({300, 400});
    } else {
        pilot.flyTo({300, 560});
    }
    pilot.waitUntil(isLockBlasted);
    pilot.enterGoal();
}

/// The lever lifts the beam from the tunnel's mouth, slowly. A second bump on the lever lowers it again, so flip it
/// once more if the beam is not up when it should be.
void liftTheBeam(Pilot& pilot) {
    const Object beam = nearest("polkky", kCentre);
    const auto isUp = [=] { return beam->rotation() > 80; };
    const Vec2 clear{380, pilot.leads() ? 430.0 : 520.0};
    while (!isUp()) {
        if (pilot.leads()) {
            pilot.touch("vipu", {1, 0});
        }
        pilot.flyTo(clear);
        pilot.hover(5500);
    }
    pilot.enterGoal();
}

/// The lantern goes along, to light the way down.
void takeTheLantern(Pilot& pilot) {
    if (pilot.leads()) {
        pilot.grab("lyhty");
        pilot.dropAt(level.maali->position() + Vec2{-100, -120});
    }
    pilot.enterGoal();
}

/// The lever at the far end drops the plug under the goal's chamber.
void dropThePlug(Pilot& pilot) {
    if (pilot.leads()) {
        pilot.touch("vipu");
    } else {
        pilot.flyTo({600, 560});
    }
    pilot.waitUntil([] { return all("temppi").empty(); });
    pilot.hover(1500);
    pilot.enterGoal();
}

/// The catcher runs out under the loft before its floor drops, or the parcel falls into the torch.
void catchTheParcel(Pilot& pilot) {
    if (pilot.leads()) {
        const Object catcher = nearest("polkky", kCentre);
        while (catcher->x() < 250) {
            const double before = catcher->x();
            pilot.holdAgainst(nearest("vipu", {505, 513}), [=] { return std::abs(catcher->x() - before) > 20; });
            pilot.flyTo({700, 300});
            pilot.hover(1200);
        }
        pilot.holdAgainst(nearest("vipu", {1235, 250}), [] { return all("temppi").empty(); });
        pilot.hover(1500);
    } else {
        pilot.waitUntil([] { return all("temppi").empty(); });
    }
    fetchAndLeave(pilot);
}

/// The lever slides the vault's lid away, slowly: lift the calves off it meanwhile, then go down for the parcel.
void liftTheCalvesOff(Pilot& pilot) {
    const Object lid = nearest(Target{"the lid", [](Object slab) { return slab->rotation() == 90; }}, {270, 418});
    if (pilot.leads()) {
        pilot.holdAgainst("vipu", [=] { return lid->x() < 265; });
    }
    const std::vector<Object> calves = all(objective(Objective::Protect));
    for (std::size_t i = 0; i < calves.size(); ++i) {
        if (pilot.isAlone() || (i == 0) == pilot.leads()) {
            pilot.grab(calves[i]);
            pilot.dropAt({700.0 + 80.0 * static_cast<double>(i), 380});
        }
    }
    pilot.waitUntil([=] { return lid->x() < -200; });
    fetchAndLeave(pilot);
}

/// Up past the saws, and in between the two ledges to the goal.
void betweenTheLedges(Pilot& pilot) {
    pilot.fetchAll(objective(), {{360, 400}});
    pilot.enterGoal();
}

// clang-format off
const Routes kRoutes(2, {
    {1, fetchAndLeave}, {2, blastTheLock}, {3, liftTheBeam}, {4, takeTheLantern}, {5, dropThePlug}, {6, fetchAndLeave}, {7, catchTheParcel}, {8, liftTheCalvesOff}, {9, betweenTheLedges}, {10, fetchAndLeave}, {11, fetchAndLeave}, {12, fetchAndLeave}, {13, fetchAndLeave}, {14, fetchAndLeave}, {15, fetchAndLeave}, {31, loserFliesInto("piikit")}, {32, winnerFetchesOne}, {41, loserFliesInto("sirkkeli")}, {42, loserFliesInto("sirkkeli")},
});
// clang-format on

} // namespace
} // namespace ronkoland
