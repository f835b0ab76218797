/*
 * Puts a scripted xdg-mime first on PATH and checks which addresses desktopCanOpen accepts while
 * it is there, and again once it is gone.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/backend/opener.hpp"
#include "platform/platform_test.hpp"

namespace platform {
namespace {

/// A desktop on which one program has claimed the "social" scheme, and none any other.
TEST(Opener, TurnsDownAnAppsAddressThatNoProgramTakes) {
    const TemporaryFolder folder;
    const std::string tool = folder.path() + "/xdg-mime";
    // The script exits with 0 for every scheme, so only its printed output tells a claimed scheme
    // from an unclaimed one.
    std::ofstream(tool) << "#!/bin/sh\n[ \"$3\" = x-scheme-handler/social ] && echo social-app.desktop\nexit 0\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.path() + ":" + path).c_str(), 1);

    // SOCIAL has to match the lower-case name in the script, and the web addresses pass although
    // the script prints nothing for them.
    const std::pair<const char*, bool> cases[] = {
        {"social://page/12", true},   {"SOCIAL:page", true},  {"other://page/12", false}, {"https://example.org", true},
        {"http://example.org", true}, {"example.org", false}, {"://page", false},         {"", false},
    };
    for (const auto& [address, opens] : cases) {
        EXPECT_EQ(desktopCanOpen(address), opens) << address;
    }
    setenv("PATH", folder.path().c_str(), 1);
    std::filesystem::remove(tool);
    EXPECT_FALSE(desktopCanOpen("social://page/12")) << "with no xdg-mime to ask";
    // PATH belongs to the whole process, so it is put back for later tests.
    setenv("PATH", path.c_str(), 1);
}

} // namespace
} // namespace platform
