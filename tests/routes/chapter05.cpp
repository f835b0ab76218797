#include <algorithm>

#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// Throws the lever that takes away what holds the cell's door up, waits clear of the door until it is down, and
/// fetches the monkey, carrying it up wide of the saw at the terrace's end.
void openTheCell(Pilot& pilot) {
    const Object door = nearest("luukku", {1000, 650});
    const double shut = door->rotation();
    const auto doorIsFree = [] { return all("temppi").empty(); };
    while (pilot.leads() && !doorIsFree()) {
        pilot.holdAgainst("vipu", doorIsFree, {1, 0});
    }
    while (std::abs(door->rotation() - shut) < 40) {
        pilot.headFor({1150, 420});
    }
    pilot.fetchAll(objective(), {{925, 520}, {925, 240}});
    pilot.enterGoal();
}

/// Rolls the ball off its pedestal the way that makes the world fall `way`, and waits clear of it all at `lookout`
/// until the goal opens.
Route tipTheWorld(Vec2 way, Vec2 lookout) {
    return [=](Pilot& pilot) {
        if (pilot.leads()) {
            const Vec2 roll = way.rotated(180);
            pilot.nudge("gravipallo", roll, [=] { return dot(physics().gravity(), way) > 7; });
        }
        while (!isGoalOpen()) {
            pilot.headFor(lookout);
        }
        pilot.enterGoal();
    };
}

/// Swings the rig's stand towards `pull` until the world's down leans `way`, and waits clear at `lookout` until the
/// goal opens.
Route leanTheWorld(Vec2 pull, Vec2 way, Vec2 side, Vec2 lookout) {
    return [=](Pilot& pilot) {
        if (pilot.leads()) {
            pilot.haul(
                "bambutuki", pull, [=] { return dot(physics().gravity(), way) > 3.5; }, side);
        }
        while (!isGoalOpen()) {
            pilot.headFor(lookout);
        }
        pilot.enterGoal();
    };
}

/// The stand of a rig that turns the world: not the grey cane drawn behind it, which nothing can take hold of, nor the
/// hut's stilts.
const Target kRigStand{"the rig's stand", [](Object object) {
                           return object->myName == "bambutuki" && object->tyyppi != Tyyppi::Gravituki;
                       }};

/// Cargo for the goal, once it has left the `area` that holds it.
Target cargoOutOf(Rect area, const std::string& label) {
    return {label, [=](Object object) {
                return object->maali == Objective::Deliver && !object->norsu && !area.contains(object->position());
            }};
}

/// Swings the rig's stand, taken from `side`, towards `pull` until the world leans `way`, gently, and waits at
/// `lookout` for the cargo to roll out of the `room`; fetches whatever has come out, and leans it again if nothing
/// has.
Route leanItOut(Vec2 pull, Vec2 way, Rect room, Vec2 side, Vec2 lookout) {
    return [=](Pilot& pilot) {
        const Object stand = nearest(kRigStand, pull);
        const Target loose = cargoOutOf(room, "the cargo out of its room");
        const auto isOut = [=] { return !all(loose).empty(); };
        while (!isGoalOpen()) {
            if (isOut()) {
                pilot.fetchAll(loose);
                pilot.headFor(lookout);
                continue;
            }
            if (pilot.leads()) {
                pilot.haul(
                    stand, pull, [=] { return isOut() || dot(physics().gravity(), way) > 3.5; }, side);
            }
            for (const double end = now() + 4000; now() < end && !isOut();) {
                pilot.headFor(lookout);
            }
        }
        pilot.enterGoal();
    };
}

/// Takes the barrel from the upper belt and carries it round by the gap at the belt's far end and in between the belts
/// to the goal, wide of the dolls.
void snatchTheBarrel(Pilot& pilot) {
    pilot.fetchAll(objective(), {{450, 80}, {780, 80}, {790, 380}});
    pilot.enterGoal();
}

/// Takes the monkey's doll away from the torch; then holds the stick in the torch's flame over the goal and lets it
/// drop the moment it catches, and keeps well away until it is in.
void lightItOverTheGoal(Pilot& pilot) {
    if (pilot.leads()) {
        pilot.grab("voodoonukke-apina");
        while (pilot.held() && pilot.headFor({300, 250}) > 40) {
        }
        pilot.release();
        const Object stick = nearest("dynamiitti", pilot.position());
        pilot.grab(stick);
        const Vec2 flame = nearest("tuli", level.maali->position())->position();
        const auto lit = [=] { return !stick || !stick->palava; };
        while (pilot.held() && !lit() && pilot.headFor(flame + Vec2{-140, 0}) > 20) {
        }
        pilot.ignore("tuli");
        pilot.setPace(0.4);
        while (pilot.held() && !lit()) {
            pilot.headFor(flame + Vec2{-60, 0});
        }
        pilot.release();
        pilot.setPace(1);
        pilot.heedAll();
    }
    while (!isGoalOpen()) {
        pilot.headFor({450, 250});
    }
    pilot.enterGoal({{900, 600}});
}

/// For points, where a delivery earns nobody anything: the winner fetches until the goal opens and goes in first, with
/// the loser's help where `together`; the loser then goes back to where it started, and otherwise waits there.
Route openTheGoalFirst(bool together) {
    return [=](Pilot& pilot) {
        const Vec2 start = pilot.position();
        if (pilot.isToWin) {
            pilot.fetchAll();
            pilot.enterGoal();
        } else if (together) {
            pilot.fetchAll();
            pilot.flyTo(start);
        } else {
            pilot.restUntil([] { return false; });
        }
        pilot.waitUntil([] { return false; });
    };
}

/// For the death match in the armoury, where the loser flies up into one of the saws at the top, not onto a club on the
/// floor, whose head cuts only when swung.
const Target kSawAtTheTop{"a saw at the top",
                          [](Object object) { return object->myName == "sirkkeli" && object->position().x < 200; }};

/// For the death match at the pool: the loser hovers over its bank, off the end of the causeway, and the winner takes
/// the doll of the crocodile nearest it, draws it back slowly and sweeps it quickly towards it, again and again, and
/// the crocodile runs at it after the doll.
void swingACrocodileAt(Pilot& pilot) {
    if (!pilot.isToWin) {
        const double side = pilot.position().x < kCentre.x ? -1 : 1;
        pilot.flyTo(kCentre + Vec2{side * 420, 150});
        pilot.waitUntil([] { return false; });
    }
    const Object other = level.hero(pilot.player() == 1 ? 2 : 1);
    for (;;) {
        const Object crocodile = nearest("kroko", other->position());
        const Object doll = crocodile ? crocodile->nukke : Object{};
        if (!doll) {
            pilot.waitUntil([] { return false; });
        }
        // Slowly down behind the crocodile, which a slow doll doesn't stir; then a quick sweep up at the other hero.
        const double way = other->position().x < crocodile->position().x ? -1 : 1;
        if (pilot.held() != doll) {
            pilot.grab(doll, {-way, -1});
        }
        const Vec2 back{std::clamp(crocodile->position().x - way * 150, 80.0, 1200.0), 560};
        pilot.setPace(0.3);
        while (pilot.held() && pilot.headFor(back) > 30) {
        }
        const Vec2 at = other->position();
        const Vec2 to{std::clamp(at.x + way * 50, 80.0, 1200.0), at.y - 200};
        pilot.setPace(2);
        while (pilot.held() && pilot.headFor(to) > 30) {
        }
        pilot.hover(1000);
    }
}

/// Carries a floating doll slowly to `rest`, slowly enough that its creature is hardly stirred, and lets go of it
/// once it hangs still there.
void parkTheDoll(Pilot& pilot, const Target& doll, Vec2 side, Vec2 rest) {
    pilot.setPace(0.7);
    pilot.grab(doll, side);
    pilot.setPace(0.5);
    while (pilot.held() && pilot.headFor(rest) > 15) {
    }
    for (int tenth = 0; tenth < 20 && pilot.held() && pilot.held()->body().velocity().length() > 0.05; ++tenth) {
        pilot.headFor(rest);
    }
    pilot.setPace(1);
    if (pilot.held()) {
        pilot.release();
    }
}

/// A doll, and where it is put away.
struct Parking {
    Target doll;
    Vec2 rest;
};

/// The leader puts the dolls away, taking each from its left, then throws the lever that lifts the bar at `barAt` and
/// waits at `clear`, throwing it again until the bar is up; the other hero waits at `aside` meanwhile. Then both fetch.
Route dollsAwayThenTheBar(Vec2 barAt, std::vector<Parking> dolls, Vec2 clear, Vec2 aside) {
    return [=](Pilot& pilot) {
        const Object bar = nearest("polkky", barAt);
        const double shut = bar->rotation();
        const auto isOpen = [=] { return std::abs(bar->rotation() - shut) > 50; };
        if (pilot.leads()) {
            for (const auto& [doll, rest] : dolls) {
                parkTheDoll(pilot, doll, {-1, 0}, rest);
            }
            while (!isOpen()) {
                pilot.touch("vipu", {-1, -1});
                pilot.flyTo(clear);
                pilot.hover(2500);
            }
        }
        while (!isOpen()) {
            pilot.headFor(aside);
        }
        pilot.fetchAll();
        pilot.enterGoal();
    };
}

/// Lifts both dolls from over the saws into the niche under the canopy, one after the other, before anybody goes near
/// the apples; the other hero fetches them high over the saws meanwhile.
void dollsIntoTheNiche(Pilot& pilot) {
    if (pilot.leads()) {
        parkTheDoll(pilot, "voodoonukke-pnorsu", {0, -1}, {575, 275});
        parkTheDoll(pilot, "voodoonukke-apina", {0, -1}, {645, 275});
    } else {
        pilot.waitUntil([] {
            return all("voodoonukke-apina").empty() || nearest("voodoonukke-apina", kCentre)->position().y < 300;
        });
    }
    pilot.fetchAll();
    pilot.enterGoal();
}

/// Swings the rig's stand, taken from `side`, towards `pull` until the world leans `way` at least that `hard` and
/// the spiders have slid out of the `den`, waits clear at `lookout` until all that has come to rest, and carries the
/// cargo home, taking it from `cargoSide`.
Route leanAndFetch(Vec2 pull, Vec2 way, double hard, Rect den, Vec2 side, Vec2 lookout, Vec2 cargoSide) {
    return [=](Pilot& pilot) {
        const auto isClear = [=] {
            const std::vector<Object> spiders = all("hamy");
            return std::none_of(spiders.begin(), spiders.end(),
                                [&](Object spider) { return den.contains(spider->position()); });
        };
        while (!isGoalOpen() && !isClear()) {
            if (pilot.leads()) {
                pilot.haul(
                    kRigStand, pull, [=] { return isGoalOpen() || isClear() || dot(physics().gravity(), way) > hard; },
                    side);
            }
            for (const double end = now() + 3000; now() < end && !isClear();) {
                pilot.headFor(lookout);
            }
        }
        for (const double end = now() + 3000; now() < end;) {
            pilot.headFor(lookout);
        }
        while (!isGoalOpen() && pilot.find(objective())) {
            pilot.grab(objective(), cargoSide);
            pilot.deliver();
        }
        pilot.enterGoal();
    };
}

/// Rolls the ball the way that tips the world `way`, again if need be, until the cargo has fallen out of the `pen`
/// that the trunk can't reach into, and carries it home; should the world tip back and the cargo fall in again,
/// starts over.
Route tipItOut(Vec2 way, Rect pen, Vec2 lookout) {
    return [=](Pilot& pilot) {
        const Target loose = cargoOutOf(pen, "the cargo out of its pen");
        const auto isOut = [=] { return !all(loose).empty(); };
        // Whatever the world's tipping set swinging, the cargo among it, is let come to rest first.
        const auto isCalm = [] {
            const std::vector<Object> moving =
                all({"anything swinging",
                     [](Object object) { return !object->norsu && object->body().velocity().length() > 40; }});
            return moving.empty();
        };
        while (!isGoalOpen()) {
            if (isOut()) {
                for (const double end = now() + 5000; now() < end && !isCalm();) {
                    pilot.headFor(lookout);
                }
                pilot.fetchAll(loose);
                // While the partner carries it, out of the way.
                pilot.headFor(lookout);
                continue;
            }
            if (pilot.leads()) {
                pilot.nudge("gravipallo", way.rotated(180), [=] { return dot(physics().gravity(), way) > 7; });
            }
            for (const double end = now() + 4000; now() < end && !isGoalOpen() && !isOut();) {
                pilot.headFor(lookout);
            }
        }
        pilot.enterGoal();
    };
}

/// Throws the lever that swings the beam from the crypt's mouth, and tips the skull out.
Route openTheCrypt(Vec2 way, Rect crypt, Vec2 lookout) {
    return [=](Pilot& pilot) {
        const Object beam = nearest("polkky", crypt.topLeft);
        const double shut = beam->rotation();
        if (pilot.leads()) {
            pilot.holdAgainst("vipu", [=] { return std::abs(beam->rotation() - shut) > 2; }, {1, -0.5});
        }
        while (std::abs(beam->rotation() - shut) < 60) {
            pilot.headFor(lookout);
        }
        tipItOut(way, crypt, lookout)(pilot);
    };
}

// clang-format off
const Routes kRoutes(5, {
    {1, fetchAndLeave},
    {2, openTheCell},
    {3, openTheCrypt({-1, 0}, {{760, 150}, {500, 115}}, {660, 600})},
    {4, tipItOut({1, 0}, {{40, 600}, {380, 50}}, {1100, 640})},
    {5, tipItOut({0, 1}, {{555, 20}, {55, 280}}, {450, 520})},
    {6, tipItOut({0, -1}, {{490, 405}, {60, 370}}, {800, 450})},
    {7, tipTheWorld({-1, 0}, {230, 330})},
    {8, leanAndFetch({880, 440}, {-1, 0}, 3.5, {{490, 200}, {330, 140}}, {-1, -1}, {560, 620}, {-1, -1})},
    {9, leanTheWorld({340, 320}, {0, -1}, {0, -1}, {880, 150})},
    {10, leanItOut({308, 131}, {0, -1}, {{400, 416}, {235, 350}}, {0, -1}, {700, 150})},
    // The monkey's doll from over the fire bowl onto the rim of the monkey's roof; the lever lifts the store's drawbar,
    // for the banana.
    {11, dollsAwayThenTheBar({868, 485}, {{"voodoonukke-apina", {1060, 310}}}, {450, 250}, {450, 250})},
    {12, snatchTheBarrel},
    {13, dollsIntoTheNiche},
    // Both dolls from under the great saw onto the calf's roof; the lever lifts the larder's bar, for the golden apple.
    {14, dollsAwayThenTheBar({915, 572}, {{"voodoonukke-apina", {190, 560}}, {"voodoonukke-pnorsu", {80, 560}}},
                             {500, 450}, {420, 450})},
    {15, lightItOverTheGoal},
    {31, openTheGoalFirst(true)},
    {32, openTheGoalFirst(false)},
    {41, loserFliesInto(kSawAtTheTop)},
    {42, swingACrocodileAt},
});
// clang-format on

} // namespace
} // namespace ronkoland
