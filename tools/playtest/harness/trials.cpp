/*
 * Puts a level through its paces, left alone or flown by pilots, and turns the game's state
 * afterwards into a Verdict. Both kinds of trial enter the level and then start play; tryMatch
 * builds on tryFlight, which hands over to flyRoute once play is on. A Recorder takes notes while
 * play goes on, because after a loss the objects that explain it may be gone. The globals game,
 * level, play and layers carry the state from step to step, so trials have to run one after
 * another.
 */
#include "harness/trials.hpp"

#include <algorithm>

#include "chapters/chapters.hpp"
#include "harness/crew.hpp"
#include "harness/screens.hpp"

namespace ronkoland {
namespace {

constexpr double kLongestFlight = 240'000; // ms; a death match has no clock to end it.
constexpr double kMostPushOut = 14;        // Units that an object may be moved by being squeezed out of another.

Verdict failure(std::string why) { return {.passed = false, .text = std::move(why)}; }

// Text rather than a handle, so that it can still be quoted after the object is gone.
std::string place(Object object) {
    return fmt::format("{} at {:.0f}, {:.0f}", object->myName.text(), object->x(), object->y());
}

std::vector<Object> worldObjects() {
    std::vector<Object> objects;
    for (const NodeHandle layer : layers.world()) {
        const std::vector<Object> some = objectsOf(layer);
        objects.insert(objects.end(), some.begin(), some.end());
    }
    return objects;
}

/// Follows a flight, for the film and to be able to say why it was lost.
class Recorder {
public:
    Recorder(HeadlessGame& app, std::string folder) : _app(app), _folder(std::move(folder)) {}

    // Must be called before time moves on. The objectives are listed anew on each call, so after a
    // loss the list still shows what was there before the losing step. A hero's place is
    // overwritten only while the hero exists, so the last known one stays.
    void note() {
        _objectives.clear();
        for (const Object object : worldObjects()) {
            if (object->maali != Objective::None && object->myName != "norsu") {
                _objectives.push_back({object, object->maali, place(object)});
            }
        }
        for (const int player : {1, 2}) {
            if (const Object hero = level.hero(player)) {
                _trail.push_back({player, hero->position()});
                _heroPlaces[player - 1] = place(hero);
            }
        }
        // The counter goes up before the name is made: the first note saves frame 000, the next
        // nine save none, and the eleventh saves frame 001.
        if (!_folder.empty() && _notes++ % 10 == 0) {
            _app.savePicture(fmt::format("{}/{}-{}-{:03}.png", _folder, game.mkappale, game.mlevel, _notes / 10));
        }
    }

    void saveTrail() {
        if (_folder.empty()) {
            return;
        }
        // The dots get a group of their own, so that one call takes them out again after the
        // picture.
        const NodeHandle trail = newGroup(layers.pimeyslayer);
        for (const auto& [player, position] : _trail) {
            newCircle(trail, position, 3, player == 1 ? Color{255, 40, 40} : Color{40, 90, 255});
        }
        _app.savePicture(fmt::format("{}/{}-{}-way.png", _folder, game.mkappale, game.mlevel));
        trail.remove();
    }

    // A hurt hero comes first, and player 1 is named if both are hurt. Play that still goes on
    // means that flyRoute gave up at kLongestFlight, which is reported as out of time, like a
    // clock at 0. Otherwise the noted objectives are compared with the world, and the first whose
    // object is gone or whose maali has changed is named, with its last place.
    std::string whyLost() const {
        if (play.kumpikuoli1 || play.kumpikuoli2) {
            return fmt::format("hurt: {} (player {})", _heroPlaces[play.kumpikuoli1 ? 0 : 1], play.kumpikuoli1 ? 1 : 2);
        }
        if (isPlaying() || level.aika == 0) {
            return fmt::format("out of time with {} of {} delivered", level.kotiutukset, level.tavoite);
        }
        for (const auto& [object, kind, where] : _objectives) {
            if (!object || object->maali != kind) {
                return "lost " + where;
            }
        }
        return "an objective was hurt";
    }

private:
    struct Seen {
        Object object;
        Objective kind;
        std::string place;
    };

    HeadlessGame& _app;
    std::string _folder;
    int _notes = 0;
    std::vector<Seen> _objectives;
    std::vector<std::pair<int, Vec2>> _trail;
    std::array<std::string, 2> _heroPlaces;
};

/// Runs the first moments of a world, and names what moved without having had the speed for it.
std::string findBurst(HeadlessGame& app) {
    struct Watched {
        Object object;
        Vec2 expected;
    };
    std::vector<Watched> watched;
    for (const Object object : worldObjects()) {
        // Joints pull their parts into place in the same way, by design.
        if (object->hasBody() && object->body().type() == BodyType::Dynamic && !object->body().isSensor() &&
            (assemblyOf(object).size() == 1 || object->myName == "norsu") && !object->jointti) {
            watched.push_back({object, object->body().centreOfMass()});
        }
    }
    for (int step = 0; step < kStepsPerSecond / 4; ++step) {
        app.step();
        for (auto& [object, expected] : watched) {
            // Adds up the way that the body's own velocity accounts for. An object that is gone
            // adds nothing and is passed over below.
            expected += object ? object->body().velocity() * kStepSeconds : Vec2{};
        }
    }
    for (const auto& [object, expected] : watched) {
        // What the velocity does not explain came from being pushed. If a body is expected at x
        // 100 and ends at 114, with the same y, it passes; at 115 it has burst out.
        if (object && distance(object->body().centreOfMass(), expected) > kMostPushOut) {
            return place(object) + " bursts out of an overlap";
        }
    }
    return {};
}

/// Fires, wounds and broken pieces.
int countHarm() {
    const std::vector<Object> objects = worldObjects();
    // A pala counts only while it can be seen, and paloaika only together with a named emitter.
    // tryIdle compares two counts, so what a level starts with is not held against it: 2 before
    // and 2 after make 0.
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](Object object) {
        return object->myName == "lihapala" || object->myName == "veriemitteri" ||
               (object->myName == "pala" && object->alpha() > 0) || (object->paloaika && !object->emitterinimi.empty());
    }));
}

} // namespace

Description describe(LevelId id) {
    game.mkappale = id.chapter;
    game.mlevel = id.level;
    game.tuplapeli = game.tuplamatch = id.isMatch();
    game.deathmatch = id.isDeathMatch();
    defineLevel(id.chapter, id.level);
    // Filled in the order in which Description declares its fields, so the two must change
    // together. An aika2 that is not set becomes 0.
    Description made{level.aika, level.aika2.value_or(0), level.z, level.okulma, level.tavoite, level.plaani};
    for (const Object object : worldObjects()) {
        // The two tallies are separate: an object without a name is left out of counts, but still
        // adds to objectives if it has a maali.
        if (object->myName) {
            ++made.counts[std::string(object->myName.text())];
        }
        if (object->maali != Objective::None && !object->norsu) {
            ++made.objectives[static_cast<int>(object->maali)];
        }
    }
    return made;
}

Verdict tryIdle(HeadlessGame& app, LevelId id, int players) {
    enterLevel(id, players);
    // This and the harm are read before findBurst runs the world, so that what is lost or broken
    // in those first steps counts too.
    const int objectives = level.maalilista;
    const int harm = countHarm();
    if (const std::string burst = findBurst(app); !burst.empty()) {
        return failure(burst);
    }
    Recorder recorder(app, "");
    recorder.note();
    if (!startPlaying(app)) {
        return failure("play does not start");
    }
    // What a level's own dynamite countdown blows up is its doing: harm counts until the countdown ends.
    const bool countsDown = level.ajastin > 0 && level.ajastintyyppi == 1;
    int harmDone = 0;
    // The world runs in the loop's last clause, after the note, so the notes always date from
    // before the 100 ms in which play ended.
    for (const double end = now() + (id.isDeathMatch() ? 10000 : 5000); now() < end && isPlaying(); app.run(100)) {
        recorder.note();
        if (countsDown && level.ajastin > 0) {
            harmDone = countHarm() - harm;
        }
    }
    // Asked before the check for a loss, which would otherwise report a level that won itself as
    // lost.
    if (play.peliohi == PlayState::Won || level.tuplanorsutoinen || level.kotiutukset > 0) {
        return failure("something is delivered by itself");
    }
    if (!isPlaying() || play.kumpikuoli1 || play.kumpikuoli2) {
        return failure(recorder.whyLost());
    }
    if (level.maalilista != objectives || play.points != 0 || play.points2 != 0) {
        return failure("an objective is lost, or points are scored, by itself");
    }
    if (!countsDown) {
        harmDone = countHarm() - harm;
    }
    return harmDone > 0 ? failure("something is broken, wounded or set on fire by itself") : Verdict{true, "calm"};
}

Verdict flyRoute(HeadlessGame& app, const Route& route, const FlightOptions& options) {
    if (!route) {
        return failure("lost: it has no route");
    }
    const double start = now();
    // Read before the first step, because aika runs down during play.
    Verdict verdict{.clock = level.aika};
    Recorder recorder(app, options.filmFolder);
    Crew crew(route, options.players, options.winner, app.seed());
    for (int player = 1; player <= crew.size() && options.narrate; ++player) {
        // Captures by value: the callback is used after this loop's counter is gone, and has to
        // print its own pilot's number.
        crew.pilot(player).onActivity = [=](const std::string& activity) {
            fmt::print("{:7.1f} s  pilot {}: {}\n", (now() - start) / 1000, player, activity);
        };
    }
    while (isPlaying() && now() - start < kLongestFlight) {
        recorder.note();
        crew.decide();
        // The level's clock waits while a special countdown runs.
        verdict.secondsUsed += level.ajastin == 0 ? kDecisionTime : 0;
        app.run(1000 * kDecisionTime);
    }
    recorder.saveTrail();

    // The two times differ: secondsUsed leaves out special countdowns, while the time of a loss is
    // everything since the start.
    verdict.passed = play.peliohi == PlayState::Won || play.peliohi == PlayState::WonCard;
    verdict.text = verdict.passed ? fmt::format("won {:.1f} of {}", verdict.secondsUsed, verdict.clock)
                                  : fmt::format("lost at {:.1f} s, {}", (now() - start) / 1000, recorder.whyLost());
    for (int player = 1; player <= crew.size() && !verdict.passed; ++player) {
        const Vec2 at = crew.pilot(player).position();
        verdict.text +=
            fmt::format("; pilot {} at {:.0f}, {:.0f} was {}", player, at.x, at.y, crew.pilot(player).activity());
    }
    return verdict;
}

Verdict tryFlight(HeadlessGame& app, LevelId id, const FlightOptions& options) {
    enterLevel(id, options.players);
    for (int player = 1; player <= 2 && options.impulse; ++player) {
        if (const Object hero = level.hero(player)) {
            // Raises 0 to 1 and leaves a higher value alone. It has to come after enterLevel,
            // which brings the heroes, and before play starts.
            hero->ohjaus = std::max(hero->ohjaus, 1);
        }
    }
    return startPlaying(app) ? flyRoute(app, Routes::find(id), options) : failure("lost: play does not start");
}

Verdict tryMatch(HeadlessGame& app, LevelId id, const FlightOptions& options) {
    // Whether the flight passed is not asked: the result card decides, and the flight's text only
    // explains a failure. If play is still on at the time limit, no card is waited for.
    const Verdict flight = tryFlight(app, id, options);
    if (isPlaying() || !app.runUntil([] { return bool{findPicture("kieli/wins")}; }, 30000)) {
        return failure("has no result: " + flight.text);
    }
    if (!findPicture(fmt::format("kieli/wins{}", options.winner))) {
        return failure(fmt::format("is not won by player {}: {}", options.winner, flight.text));
    }
    return {true, fmt::format("won by player {}", options.winner)};
}

} // namespace ronkoland
