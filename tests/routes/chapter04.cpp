#include <algorithm>

#include "harness/routes.hpp"

namespace ronkoland {
namespace {

const Target kNinja = objective(Objective::Destroy);

/// Takes each ninja in turn and lets `finish` be rid of it, then flies home.
Route each(std::function<void(Pilot&)> finish) {
    return [=](Pilot& pilot) {
        while (!isGoalOpen() && pilot.find(kNinja)) {
            pilot.grab(kNinja);
            if (pilot.held()) {
                finish(pilot);
            }
        }
        pilot.enterGoal();
    };
}

/// Away from a burning ninja's last leap, and not out of the world.
void riseClear(Pilot& pilot) {
    const Rect inView{{120, 120}, {1040, 560}};
    const Vec2 spot = inView.clamp(pilot.position() - Vec2{0, 220}.rotated(level.okulma));
    pilot.flyStraight(spot, 1500);
}

/// Over the chasm, or whichever of the places is nearest, and let go.
Route dropInto(Points places) {
    return each([=](Pilot& pilot) {
        const auto nearer = [&](Vec2 a, Vec2 b) {
            return distance(a, pilot.position()) < distance(b, pilot.position());
        };
        const Vec2 place = *std::min_element(places.begin(), places.end(), nearer);
        while (pilot.held() && pilot.headFor(place) > 25) {
        }
        pilot.release();
    });
}

/// Into the hazard, until the ninja is no more.
Route feedTo(Name hazard) {
    return each([=](Pilot& pilot) { pilot.holdAgainst(hazard, [] { return false; }); });
}

/// Into a flame until the ninja catches, let go, and rise clear of its last leap.
Route setAlight() {
    return each([=](Pilot& pilot) {
        const Object ninja = pilot.held();
        pilot.holdAgainst("tuli", [=] { return !ninja || ninja->maali != Objective::Destroy; });
        pilot.release();
        riseClear(pilot);
    });
}

/// Into whichever blade or flame is nearest, until the ninja is no more or is burning.
Route feedToNearest(std::vector<Name> hazards) {
    return each([=](Pilot& pilot) {
        const Object ninja = pilot.held();
        const Target hazard{"a hazard", [=](Object object) {
                                return std::find(hazards.begin(), hazards.end(), object->myName) != hazards.end();
                            }};
        pilot.holdAgainst(hazard, [=] { return !ninja || ninja->maali != Objective::Destroy; });
        pilot.release();
        riseClear(pilot);
    });
}

/// Each ninja off its ledge and onto the belt below, and then out of their reach while the belt takes them all to
/// the blade. A ninja is on the belt once it is below `beltTop`.
Route ontoTheBelt(double beltTop, Vec2 lookout) {
    return [=](Pilot& pilot) {
        const Target offTheBelt{"a ninja off the belt",
                                [=](Object object) { return kNinja.fits(object) && object->y() < beltTop; }};
        while (!isGoalOpen() && pilot.find(offTheBelt)) {
            pilot.grab(offTheBelt);
            while (pilot.held() && pilot.headFor({pilot.position().x, beltTop - 40}) > 25) {
            }
            pilot.release();
        }
        while (!isGoalOpen()) {
            pilot.headFor(lookout);
        }
        pilot.enterGoal();
    };
}

/// The stick goes among the ninjas before the countdown ends, and the pilot keeps clear of the blast.
Route plantTheStick(Vec2 among, Vec2 shelter) {
    return [=](Pilot& pilot) {
        if (pilot.leads()) {
            pilot.grab("dynamiitti");
            while (pilot.held() && pilot.headFor(among) > 25) {
            }
            pilot.release();
        }
        while (!isGoalOpen()) {
            pilot.headFor(shelter);
        }
        pilot.enterGoal();
    };
}

/// The calf goes up out of reach of the blast, and the countdown does the rest.
Route rescueTheCalf(Vec2 shelf) {
    return [=](Pilot& pilot) {
        if (pilot.leads()) {
            pilot.grab(objective(Objective::Protect));
            pilot.dropAt(shelf);
        }
        pilot.enterGoal();
    };
}

/// For points: the winner takes one ninja to a hazard and comes back, and both sit out the clock.
Route winnerFeedsOneTo(Name hazard) {
    return [=](Pilot& pilot) {
        if (pilot.isToWin) {
            const Vec2 start = pilot.position();
            while (pilot.find(kNinja) && level.kotiutukset == 0) {
                pilot.grab(kNinja);
                pilot.holdAgainst(hazard, [] { return level.kotiutukset > 0; });
                pilot.release();
            }
            pilot.flyTo(start);
        }
        pilot.restUntil([] { return false; });
    };
}

/// For a death match on belts: the loser settles on a belt, which carries it into the saw at its end.
Route loserRidesTheBelt(Vec2 onTheBelt) {
    return [=](Pilot& pilot) {
        if (!pilot.isToWin) {
            pilot.flyTo(onTheBelt);
        }
        pilot.restUntil([] { return false; });
    };
}

// clang-format off
const Routes kRoutes(4, {
    {1, dropInto({{640, 560}})},
    {2, feedTo("sirkkeli")},
    {3, dropInto({{615, 620}})},
    {4, dropInto({{850, 560}, {290, 240}})},
    {5, setAlight()},
    {6, feedToNearest({"sirkkeli", "tuli"})},
    {7, feedToNearest({"sirkkeli", "tuli"})},
    {8, feedToNearest({"sirkkeli", "tuli"})},
    {9, ontoTheBelt(590, {640, 280})},
    {10, dropInto({{540, 250}, {540, 400}, {540, 550}})},
    {11, plantTheStick({720, 690}, {250, 300})},
    {12, rescueTheCalf({355, 400})},
    {31, winnerFeedsOneTo("sirkkeli")},
    {32, winnerFeedsOneTo("tuli")},
    {41, loserFliesInto("sirkkeli")},
    {42, loserRidesTheBelt({420, 420})},
});
// clang-format on

} // namespace
} // namespace ronkoland
