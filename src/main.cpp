/*
 * Turns the command line into settings, builds the engine from them, starts the game and runs it
 * until the engine's loop ends. Control passes from main to run, which returns the exit code:
 * success after a normal game, 2 for a bad option. An exception that gets as far as main ends in
 * EXIT_FAILURE. The engine has to exist before the game starts, and it outlives forgetGame.
 */
#include <chrono>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "core/build_settings.hpp"
#include "core/state.hpp"
#include "devtools/debugmenu.hpp"
#include "flow/wiring.hpp"
#include "platform/engine.hpp"
#include "platform/files.hpp"

namespace {

using namespace ronkoland;

constexpr int kBadUsage = 2;

/// Beside the program in a build folder; in the shared data folder once installed.
std::string findAssets() {
    const std::filesystem::path programs = programFolder();
    const std::filesystem::path installed = programs.parent_path() / "share" / "ronkoland";
    std::error_code ignored;
    // The error code keeps is_directory from throwing, so a folder that can't be examined counts
    // as absent. If neither folder is there, the path beside the program is returned all the same.
    return !is_directory(programs / "assets", ignored) && is_directory(installed, ignored) ? installed
                                                                                           : programs / "assets";
}

int run(int argc, char** argv) {
    std::string dataFolder = userDataFolder("ronkoland");
    bool fullscreen = false;
    bool verbose = false;
    bool developer = false;

    CLI::App app("A small elephant flies on its rotor tail and carries things home with its trunk.", "ronkoland");
    app.set_version_flag("--version", fmt::format("Ronkoland {}", build_settings::kVersion));
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_option("--data-dir", dataFolder, "Keep saved games and screenshots in this folder")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; });
    app.add_flag("--verbose", verbose, "Print the console log");
    app.add_flag("--dev", developer, "Open the developer gate in place of the title, and print the console log");
    // CLI11 reports --help and --version as a Success exception. It derives from ParseError, so it
    // has to be caught first, or asking for help would end as bad usage.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        logError("{} (try --help)", error.what());
        return kBadUsage;
    }

    setConsoleLog(verbose || developer);
    Engine engine({.assetFolder = findAssets(),
                   .dataFolder = dataFolder,
                   .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
                   .audio = AudioOutput::Device,
                   .screen = ScreenOptions{.title = "Ronkoland", .fullscreen = fullscreen}});
    screen()->setIcon("kuvat/icon.png");
    if (developer) {
        startGame(FirstScreen::None);
        kokeilu();
    } else {
        startGame();
    }
    engine.run();
    // The engine is a local of this function and is destroyed on return, so the game is forgotten
    // here, while the engine still exists.
    forgetGame();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        writeErrorLine(error.what());
        return EXIT_FAILURE;
    }
}
