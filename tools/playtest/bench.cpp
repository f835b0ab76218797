#include "bench.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <time.h>
#include <unistd.h>

#include "flow/level/info_card.hpp"
#include "flow/level/teardown.hpp"
#include "flow/menut.hpp"
#include "harness/screens.hpp"
#include "harness/trials.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/player.hpp"

namespace ronkoland {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLevelAfterScene = 2000; // Game milliseconds: time for the level's build and its first frames.

double msBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// From the kernel's note of when this process began.
double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the program's name, which is in brackets and may hold spaces.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double startedMs = std::stod(field) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(sinceBoot.tv_sec) * 1000 + static_cast<double>(sinceBoot.tv_nsec) / 1e6 - startedMs;
}

/// A figure of /proc/self/status, in MiB.
double memoryMiB(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) {
            return std::stod(line.substr(name.size() + 1)) / 1024;
        }
    }
    return 0;
}

bool inPlay() { return isPlaying() && !play.paussi && physics().isRunning(); }

/// A game that draws every step, as the window would, and notes how long each frame takes.
struct DrawnGame {
    /// Its pictures come as they would in a window: a frame that first needs one doesn't wait for it.
    DrawnGame() : app({.audio = AudioOutput::Device, .title = false, .patient = false}) {
        app.screen();
        app.beforeEachStep = [this] {
            playing = inPlay();
            simulatedMs = physics().secondsSimulating() * 1000;
            start = Clock::now();
        };
        app.afterEachStep = [this] {
            const Clock::time_point updated = Clock::now();
            const bool drawn = drawEvery > 0 && ++steps % drawEvery == 0;
            if (drawn) {
                app.screen().draw();
            }
            if (playing) {
                updateMs += msBetween(start, updated);
                physicsMs += physics().secondsSimulating() * 1000 - simulatedMs;
                worstFrameMs = std::max(worstFrameMs, msBetween(start, Clock::now()));
            }
            // Not timed: how long the pixels take is the graphics card's, which here is the processor.
            if (drawn) {
                app.screen().present();
            }
        };
    }

    HeadlessGame app;
    /// Of the step under way.
    Clock::time_point start;
    bool playing = false;
    double simulatedMs = 0;
    double physicsMs = 0;
    int drawEvery = 1;
    long steps = 0;
    double updateMs = 0;
    double worstFrameMs = 0;
};

struct Worst {
    double value = 0;
    std::string where;

    void note(double candidate, const std::string& at) {
        if (candidate > value) {
            value = candidate;
            where = at;
        }
    }
};

/// Until the title is on the screen whole, every picture of it drawn.
double firstFrameMs() {
    HeadlessGame title({.audio = AudioOutput::Device});
    title.runUntil([] { return bool{findPicture("kieliSuomi")}; }, 10'000);
    title.screen().draw();
    return msSinceProcessStart();
}

/// Every level built and seen for a second, and every scene played through, one after another in one game.
void drawEverything(const std::vector<LevelId>& levels) {
    const bool traced = std::getenv("RONKOLAND_BENCH_TRACE") != nullptr;
    const auto trace = [traced](const std::string& what) {
        if (traced) {
            fmt::print("# {} {:.0f} MiB, {:.0f} at most\n", what, memoryMiB("VmRSS:"), memoryMiB("VmHWM:"));
        }
    };
    DrawnGame game;
    for (const LevelId id : levels) {
        poistakaikki();
        enterLevel(id, id.isMatch() ? 2 : 1);
        startPlaying(game.app);
        game.app.run(1000);
        trace(id.text());
    }
    poistakaikki();
    game.drawEvery = 10;
    for (const int code : sceneCodes()) {
        juonisetti(code);
        game.app.runUntil([] { return !isScenePlaying(); }, 120'000);
        // The level that an opening scene leads to is built and shown, then left as a player leaves it: no scene
        // plays over a level in the game.
        game.app.run(kLevelAfterScene);
        poistaPeliTiedot();
        poistakaikki();
        trace(fmt::format("scene {}", code));
    }
}

} // namespace

bool bench(const std::string& levelsWord) {
    // The sound is decoded and mixed as for a sound card, which is told to put it nowhere.
    setenv("ALSOFT_DRIVERS", "null", 0);
    const double firstFrame = firstFrameMs();
    const std::vector<LevelId> levels = levelsNamed(levelsWord);
    if (levels.empty()) {
        logError("{} names no level", levelsWord);
        return false;
    }

    Worst entry;
    for (const LevelId id : levels) {
        const HeadlessGame cold({.title = false});
        const Clock::time_point start = Clock::now();
        enterLevel(id, id.isMatch() ? 2 : 1);
        entry.note(msBetween(start, Clock::now()), id.text());
    }

    double updateMs = 0;
    double physicsMs = 0;
    Worst frame;
    int flown = 0;
    for (const LevelId id : levels) {
        if (id.isMatch()) {
            continue;
        }
        DrawnGame flight;
        const Verdict verdict = tryFlight(flight.app, id, {});
        updateMs += flight.updateMs;
        physicsMs += flight.physicsMs;
        frame.note(flight.worstFrameMs, id.text());
        flown += 1;
        if (!verdict.passed) {
            fmt::print("# {} {}\n", id.text(), verdict.text);
        }
    }

    fmt::print("# {:.0f} MiB at most in the flights\n", memoryMiB("VmHWM:"));

    drawEverything(levels);
    const double peak = memoryMiB("VmHWM:");
    drawEverything(levels);
    const double peakAgain = memoryMiB("VmHWM:");

    fmt::print("update_over_physics {:.2f}  # the game's own update work over the physics library's, in {} flights\n",
               (updateMs - physicsMs) / physicsMs, flown);
    fmt::print("worst_frame_ms {:.1f}  # in {}\n", frame.value, frame.where);
    fmt::print("level_entry_ms {:.1f}  # {}\n", entry.value, entry.where);
    fmt::print("first_frame_ms {:.0f}\n", firstFrame);
    fmt::print("peak_rss_mib {:.0f}  # {:.0f} after a second round\n", peak, peakAgain);
    return true;
}

} // namespace ronkoland
