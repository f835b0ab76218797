/*
 * Turns a command line into one run of one command, and its outcome into the exit code. The run
 * function ties the options of the subcommands to shared structs and gives each subcommand a
 * callback; parsing fills the structs, then calls the callback of the chosen one, which sets the
 * result. The idle, fly and match commands differ only in their levels and their trial, and leave
 * the loop over levels and seeds to tryEach. Games are made one at a time, so that one is gone
 * before the next starts.
 */
#include <CLI/CLI.hpp>

#include "bench.hpp"
#include "core/texts.hpp"
#include "harness/screens.hpp"
#include "harness/soak.hpp"
#include "harness/trials.hpp"
#include "shot.hpp"

namespace {

using namespace ronkoland;

/// What the commands that try levels share.
struct TrialOptions {
    std::string levels;
    std::uint64_t seed = 1;
    std::uint64_t seedCount = 1;
    std::string dataFolder; ///< Kept, for another run to read; a fresh one each game when empty.
    // The commands fill in only the parts that they offer; match sets the players and the winner
    // itself.
    FlightOptions flight;
};

using Trial = std::function<Verdict(HeadlessGame&, LevelId)>;

/// Tries each of the levels that `applies` to in a fresh game, with a line for each. True if all passed.
bool tryEach(const TrialOptions& options, const std::function<bool(LevelId)>& applies, const Trial& trial) {
    int tried = 0;
    int passed = 0;
    for (const LevelId id : levelsNamed(options.levels)) {
        // With a first seed of 5 and a count of 3, this tries 5, 6 and 7. A level that the command
        // is not for ends the loop at once, before a game is made for it.
        for (std::uint64_t seed = options.seed; seed < options.seed + options.seedCount && applies(id); ++seed) {
            HeadlessGame app({.seed = seed, .dataFolder = options.dataFolder, .title = false});
            const Verdict verdict = trial(app, id);
            fmt::print("{} {}{}\n", id.text(), verdict.text,
                       options.seedCount > 1 ? fmt::format(" (seed {})", seed) : "");
            // Shows the line at once even when the output goes to a pipe, as the next game may
            // take long.
            std::fflush(stdout);
            ++tried;
            // A good verdict is not enough: faults that the assets report during the game fail the
            // trial too.
            passed += verdict.passed && assets().faults().empty() ? 1 : 0;
        }
    }
    // Nothing tried is a failure, so that a mistyped level or one of the wrong kind cannot look
    // like a success.
    if (tried == 0) {
        logError("{} names no level that this command is for", options.levels);
    }
    return tried > 0 && passed == tried;
}

bool printDescription(const std::string& levels) {
    const std::vector<LevelId> ids = levelsNamed(levels);
    // Catches a name that matches nothing as well as one that stands for several levels, such as a
    // chapter.
    if (ids.size() != 1) {
        logError("{} is not one level", levels);
        return false;
    }
    const HeadlessGame app({.title = false});
    // The names are bound by position, so they must follow the order of the fields in Description.
    // Both maps are sorted by key, which keeps the order of the printed lines the same from run to
    // run.
    const auto [aika, aika2, z, okulma, tavoite, plaani, counts, objectives] = describe(ids.front());
    fmt::print("aika={}\naika2={}\nz={}\nokulma={}\ntavoite={}\nplaani={}\n", aika, aika2, z, okulma, tavoite, plaani);
    for (const auto& [name, count] : counts) {
        fmt::print("count.{}={}\n", name, count);
    }
    for (const auto& [kind, count] : objectives) {
        fmt::print("objectives.{}={}\n", kind, count);
    }
    return true;
}

bool idle(const TrialOptions& options) {
    // Takes story and challenge levels alike, with the number of players that was asked for.
    return tryEach(
        options, [](LevelId) { return true; },
        [&](HeadlessGame& app, LevelId id) { return tryIdle(app, id, options.flight.players); });
}

bool fly(const TrialOptions& options) {
    return tryEach(
        options, [](LevelId id) { return !id.isMatch(); },
        [&](HeadlessGame& app, LevelId id) {
            const Verdict verdict = tryFlight(app, id, options.flight);
            if (verdict.passed && !options.dataFolder.empty()) {
                // What the tally stores is for the next run to read.
                app.runUntil([] { return bool{findPicture("leveluudestaan")}; }, 60000);
            }
            return verdict;
        });
}

// Takes its options by value, because it changes the players and the winner for its own rounds.
bool match(TrialOptions options) {
    bool passed = true;
    options.flight.players = 2;
    for (const int winner : {1, 2}) {
        options.flight.winner = winner;
        // Written with &= and not &&, so that the round for player 2 is played even if the one for
        // player 1 failed.
        passed &= tryEach(options, &LevelId::isMatch,
                          [&](HeadlessGame& app, LevelId id) { return tryMatch(app, id, options.flight); });
    }
    return passed;
}

/// Odd seeds start from an empty data folder, even ones with every level open.
bool soakEach(std::uint64_t firstSeed, std::uint64_t seeds, double minutes, bool narrate) {
    bool passed = true;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // The title has to be up, because soak starts its wandering there. With seeds 1 to 4, the
        // games of 2 and 4 have every level open.
        HeadlessGame app({.seed = seed, .title = true});
        const SoakReport report = soak(app, minutes, seed % 2 == 0, narrate);
        const bool whole = report.passed && assets().faults().empty();
        fmt::print("seed {}: {} {}\n", seed, whole ? "passed," : "failed", report.text);
        std::fflush(stdout);
        passed &= whole;
    }
    return passed;
}

// Binds the options by reference, and they are written only when the command line is parsed, so
// they must live until then. Returns the command so that the caller can add what is its own.
CLI::App* addTrial(CLI::App& app, const char* name, const char* help, TrialOptions& options) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("LEVELS", options.levels, "A level (3-7), a chapter (3) or all")->required();
    command->add_option("--seed", options.seed, "The first seed");
    command->add_option("--seeds", options.seedCount, "How many seeds to try");
    command->add_option("--data", options.dataFolder, "Keep the saved data in this folder");
    return command;
}

void addWatching(CLI::App* command, FlightOptions& options) {
    command->add_option("--film", options.filmFolder, "Save a frame a second, and the way flown, in this folder");
    command->add_flag("--narrate", options.narrate, "Print what the pilots set about");
}

void addPlayers(CLI::App* command, int& players) { command->add_option("--players", players)->check(CLI::Range(1, 2)); }

CLI::App* addShot(CLI::App& app, ShotOptions& options) {
    // Keyed by the names that languageName gives, so a language is asked for by that name. The
    // transformer keeps its own copy of the map, which may therefore end with this function.
    std::map<std::string, Language> languages;
    for (const Language each :
         {Language::English, Language::Finnish, Language::Svenska, Language::German, Language::French}) {
        languages.emplace(languageName(each), each);
    }
    CLI::App* command = app.add_subcommand("shot", "Save a picture");
    command
        ->add_option(
            "WHAT", options.what,
            "3-7, info-3-7, pause-3-7, won-3-7, lost-3-7, scene-10, title, poster, chapters, levels-3, "
            "challenges, settings, reset, credits, page-8; the developer's devgate, devmenu, factory, editor-3, "
            "catalogue-1 to catalogue-6 or bodyshapes")
        ->required();
    command->add_option("PNG", options.path)->required();
    // Stays unset when left out, and the picture then gets a time that suits its subject: 1.1
    // seconds for a level, 2 for the poster.
    command->add_option("--at", options.at, "Seconds into it");
    command->add_option("--data", options.dataFolder, "Read and keep the saved data in this folder");
    command->add_flag("--outlines", options.outlines, "Draw the bodies' outlines");
    command->add_flag("--grid", options.grid, "Draw a line every 100 units");
    command->add_option("--language", options.language)->transform(CLI::CheckedTransformer(languages));
    command->add_option("--width", options.width, "In pixels")->check(CLI::Range(100, 4000));
    command->add_option("--height", options.height, "In pixels")->check(CLI::Range(100, 4000));
    addPlayers(command, options.players);
    return command;
}

int run(int argc, char** argv) {
    CLI::App app("Runs the real game headless, to look at its levels and prove that they can be won.", "playtest");
    // Exactly one command has to be given. That is why the commands can share one TrialOptions and
    // one result without getting in each other's way.
    app.require_subcommand(1);
    TrialOptions trial;
    ShotOptions shot;
    // Stays false unless the callback of the chosen command reports success.
    bool passed = false;

    CLI::App* command = app.add_subcommand("describe", "Print a level's settings and count its objects");
    command->add_option("LEVEL", trial.levels)->required();
    command->callback([&] { passed = printDescription(trial.levels); });

    addShot(app, shot)->callback([&] { passed = takeShot(shot); });

    command = addTrial(app, "idle", "Check that nothing happens by itself at the start", trial);
    addPlayers(command, trial.flight.players);
    command->callback([&] { passed = idle(trial); });

    command = addTrial(app, "fly", "Let the pilot play the story levels", trial);
    addPlayers(command, trial.flight.players);
    addWatching(command, trial.flight);
    command->add_flag("--impulse", trial.flight.impulse, "Steer by impulse, as some levels do");
    command->callback([&] { passed = fly(trial); });

    command = addTrial(app, "match", "Play the challenge levels, once with each player as the winner", trial);
    addWatching(command, trial.flight);
    command->callback([&] { passed = match(trial); });

    double soakMinutes = 10;
    command =
        app.add_subcommand("soak", "Wander through the whole game, touching anything, and keep finding the way home");
    // Zero and negative times are turned down while parsing, before a game is made.
    command->add_option("--minutes", soakMinutes, "Of game time, for each seed")->check(CLI::PositiveNumber);
    command->add_option("--seed", trial.seed, "The first seed");
    command->add_option("--seeds", trial.seedCount, "How many seeds to try");
    command->add_flag("--narrate", trial.flight.narrate, "Print each new screen that it comes to");
    command->callback([&] { passed = soakEach(trial.seed, trial.seedCount, soakMinutes, trial.flight.narrate); });

    // Has a default, so bench can do without LEVELS, which the trials require.
    std::string benchLevels = "all";
    command =
        app.add_subcommand("bench", "Measure the update work, the frames, the world builds, the start and the memory");
    command->add_option("LEVELS", benchLevels, "A level (3-7), a chapter (3) or all");
    command->callback([&] { passed = bench(benchLevels); });

    // The callbacks run in here, while the locals that they capture by reference still exist. On a
    // parse error or a call for help, the macro prints the text and returns from run with its own
    // exit code.
    CLI11_PARSE(app, argc, argv);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Errors in the command line are dealt with inside run. What arrives here is a standard
        // exception from a command's own work, which becomes a line of text and a failing exit
        // code.
        return run(argc, argv);
    } catch (const std::exception& error) {
        writeErrorLine(error.what());
        return EXIT_FAILURE;
    }
}
