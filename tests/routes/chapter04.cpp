#include <algorithm>

#include "harness/routes.hpp"

namespace ronkoland {
namespace {

const Target kNinja = objective(Objective::Destroy);

/// Takes each ninja in turn and lets `finish` be rid of it, then flies home. One whose partner has the last ninja in
/// hand waits up by the goal, well away from its leaps.
Route each(std::function<void(Pilot&)> finish) {
    return [=](Pilot& pilot) {
        while (!isGoalOpen() && pilot.find(kNinja)) {
            pilot.grab(kNinja);
            if (pilot.held()) {
                finish(pilot);
            }
        }
        const Rect inView{{100, 100}, {1080, 600}};
        const Vec2 byTheGoal = inView.clamp(level.maali->position() + Vec2{0, -120}.rotated(level.okulma));
        while (!isGoalOpen()) {
            pilot.headFor(byTheGoal);
        }
        pilot.enterGoal();
    };
}

/// Up and away from a burning ninja's last leap, and not out of the world.
void riseClear(Pilot& pilot, Vec2 ninja) {
    const Rect inView{{120, 120}, {1040, 560}};
    const Vec2 up = Vec2{0, -1}.rotated(level.okulma);
    const Vec2 away = pilot.position() - ninja;
    const Vec2 aside = away - up * dot(away, up);
    const Vec2 spot = inView.clamp(pilot.position() + up * 200 + aside * (120 / std::max(aside.length(), 1.0)));
    pilot.flyStraight(spot, 1500);
}

/// Over the chasm, or whichever of the places is nearest, and let go; then, if it is to burn, away from its last leap.
Route dropInto(Points places, bool rise = false) {
    return each([=](Pilot& pilot) {
        const auto nearer = [&](Vec2 a, Vec2 b) {
            return distance(a, pilot.position()) < distance(b, pilot.position());
        };
        const Vec2 place = *std::min_element(places.begin(), places.end(), nearer);
        while (pilot.held() && pilot.headFor(place) > 25) {
        }
        const Vec2 ninja = pilot.held() ? pilot.held()->position() : pilot.position();
        pilot.release();
        if (rise) {
            riseClear(pilot, ninja);
        }
    });
}

/// Into the hazard, until the ninja is no more.
Route feedTo(Name hazard) {
    return each([=](Pilot& pilot) { pilot.holdAgainst(hazard, [] { return false; }); });
}

/// Into whichever blade or flame is nearest, until the ninja is no more or is burning.
Route feedToNearest(std::vector<Name> hazards) {
    return each([=](Pilot& pilot) {
        const Object ninja = pilot.held();
        const Target hazard{"a hazard", [=](Object object) {
                                return std::find(hazards.begin(), hazards.end(), object->myName) != hazards.end();
                            }};
        pilot.holdAgainst(hazard, [=] { return !ninja || ninja->maali != Objective::Destroy; });
        const Vec2 last = ninja ? ninja->position() : pilot.position();
        pilot.release();
        riseClear(pilot, last);
    });
}

/// Each ninja off its ledge and onto the belt below, and then out of their reach while the belt takes them all to
/// the blade. A ninja is on the belt once it is below `beltTop` and over the belt, between `from` and `to`; one that
/// leaps back up, or slips off the belt's end, is taken over it again.
Route ontoTheBelt(double beltTop, double from, double to, Vec2 lookout) {
    return [=](Pilot& pilot) {
        const Target offTheBelt{"a ninja off the belt", [=](Object object) {
                                    return kNinja.fits(object) &&
                                           (object->y() < beltTop || object->x() < from || object->x() > to);
                                }};
        while (!isGoalOpen()) {
            if (!pilot.find(offTheBelt)) {
                pilot.headFor(lookout);
                continue;
            }
            pilot.grab(offTheBelt);
            // Well along, so that it has no long ride.
            const Vec2 over{std::max(pilot.position().x, (from + 2 * to) / 3), beltTop - 40};
            while (pilot.held() && pilot.headFor(over) > 25) {
            }
            pilot.release();
        }
        pilot.enterGoal();
    };
}

/// Each ninja off its ledge and over the pool, and away from the jaws while it sinks: one in the water, below
/// `dry`, is left to the crocodiles.
Route feedTheCrocodiles(double dry, Points places, Vec2 lookout) {
    return [=](Pilot& pilot) {
        const Target onALedge{"a ninja on a ledge",
                              [=](Object object) { return kNinja.fits(object) && object->x() < dry; }};
        while (!isGoalOpen()) {
            if (!pilot.find(onALedge)) {
                pilot.headFor(lookout);
                continue;
            }
            pilot.grab(onALedge);
            const auto nearer = [&](Vec2 a, Vec2 b) {
                return distance(a, pilot.position()) < distance(b, pilot.position());
            };
            const Vec2 place = *std::min_element(places.begin(), places.end(), nearer);
            while (pilot.held() && pilot.headFor(place) > 25) {
            }
            pilot.release();
            pilot.flyStraight(lookout, 1500);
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

/// The stick goes onto the high end of the seesaw, out of the big ninja's reach, and the pilots keep out of the blast
/// until the countdown has done its work; whoever it spared goes onto the spikes.
Route stickOnTheSeesaw(Vec2 highEnd, Vec2 shelter) {
    return [=](Pilot& pilot) {
        if (pilot.leads()) {
            pilot.grab("dynamiitti");
            while (pilot.held() && pilot.headFor(highEnd) > 25) {
            }
            pilot.release();
        }
        while (level.ajastin > 0) {
            pilot.headFor(shelter);
        }
        while (!isGoalOpen() && pilot.find(kNinja)) {
            pilot.grab(kNinja);
            if (const Object ninja = pilot.held()) {
                pilot.holdAgainst("piikit", [=] { return !ninja || ninja->maali != Objective::Destroy; });
                pilot.release();
            }
        }
        pilot.enterGoal();
    };
}

/// The calf by the sticks goes out of the blast and the plunger is pressed, while the partner waits well away; then
/// whatever ninja is left goes into the saw.
Route calfClearThenPlunger(Vec2 safe, Vec2 shelter) {
    return [=](Pilot& pilot) {
        const Condition blown = [] { return all("dynamiitti").empty(); };
        if (pilot.leads()) {
            if (const Object stick = nearest("dynamiitti", pilot.position())) {
                pilot.grab(nearest(objective(Objective::Protect), stick->position()));
                pilot.dropAt(safe);
            }
            pilot.holdAgainst("rajaytinnappi", blown);
        } else {
            pilot.flyTo(shelter);
        }
        pilot.waitUntil(blown);
        while (!isGoalOpen() && pilot.find(kNinja)) {
            pilot.grab(kNinja);
            if (const Object ninja = pilot.held()) {
                pilot.holdAgainst("sirkkeli", [=] { return !ninja || ninja->maali != Objective::Destroy; });
                pilot.release();
            }
        }
        pilot.enterGoal();
    };
}

/// For points: the winner takes one ninja to a hazard and comes back, and both sit out the clock where they started,
/// hovering, since a hero that sits down by a ninja is thrown out of the court.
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
        pilot.waitUntil([] { return false; });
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
    {4, dropInto({{880, 560}, {320, 240}})},
    {5, dropInto({{370, 482}, {370, 318}}, true)},
    {6, feedToNearest({"sirkkeli", "tuli"})},
    {7, feedToNearest({"sirkkeli", "tuli"})},
    {8, feedToNearest({"sirkkeli", "tuli"})},
    {9, ontoTheBelt(590, 110, 1240, {640, 280})},
    {10, feedTheCrocodiles(480, {{420, 280}, {420, 400}, {420, 520}}, {330, 400})},
    {11, plantTheStick({780, 690}, {250, 300})},
    {12, rescueTheCalf({355, 400})},
    {13, feedToNearest({"sirkkeli"})},
    {14, stickOnTheSeesaw({740, 310}, {300, 200})},
    {15, calfClearThenPlunger({750, 730}, {1060, 700})},
    {31, winnerFeedsOneTo("sirkkeli")},
    {32, winnerFeedsOneTo("tuli")},
    {41, loserFliesInto("sirkkeli")},
    {42, loserRidesTheBelt({420, 420})},
});
// clang-format on

} // namespace
} // namespace ronkoland
