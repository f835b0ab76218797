#include <algorithm>
#include <fstream>

#include "codegen/samples.hpp"
#include "devtools/dev_fixture.hpp"
#include "flow/level/teardown.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

/// The lines that the Level Factory wrote for the samples, as a level definition holds them.
void pastedLevel(){
#include "pasted_level.inc"
}

std::vector<std::string> sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

using PastedLines = DevTest;

TEST_F(PastedLines, CompileInALevelAndBuildObjectsThatWriteTheSameLines) {
    sampleSettings();
    buildSamples();
    const std::vector<std::string> written = writtenLines();
    ASSERT_GE(written.size(), 35);

    poistakaikki();
    sampleSettings();
    pastedLevel();
    // Each layer is written from the front, so the pasted calls build it in the other order.
    EXPECT_EQ(sorted(writtenLines()), sorted(written));
}

} // namespace
} // namespace ronkoland
