// Writes the Level Factory's lines for the samples into a file, for a test to compile inside a level.

#include <fstream>

#include "codegen/samples.hpp"
#include "harness/headless_game.hpp"

int main(int argc, char** argv) {
    using namespace ronkoland;
    if (argc != 2) {
        return 2;
    }
    const HeadlessGame app({.title = false});
    sampleSettings();
    buildSamples();
    std::ofstream out(argv[1]);
    for (const std::string& line : writtenLines()) {
        out << "    " << line << ";\n";
    }
    return out ? 0 : 1;
}
