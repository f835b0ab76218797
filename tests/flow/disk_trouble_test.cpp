#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <unistd.h>

#include "core/saved_data.hpp"
#include "flow/level_fixture.hpp"
#include "platform/files.hpp"

namespace ronkoland {
namespace {

/// A win that the game cannot save loses nothing that was saved before, and the game plays on.
class DiskTrouble : public LevelTest {
protected:
    /// Wins level 1-3 in a folder that holds a game saved earlier, then goes on to the next level.
    void winAndPlayOn() {
        restart({.dataFolder = folder.path(), .title = false});
        start(1, 3);
        flyIntoGoal();
        waitForButtons();
        pressPlay();
        run(2000);
        std::_Exit(isPlaying() ? 0 : 3);
    }

    TemporaryFolder folder;
    std::string path = folder.path() + "/data.txt";
    std::string before;
};

TEST_F(DiskTrouble, AFullDiskOrAReadOnlyFolderKeepsTheOldFile) {
    restart({.dataFolder = folder.path(), .title = false});
    store().write("points_p1_ch_1_level_2", 21000);
    ASSERT_TRUE(store().save());
    ASSERT_FALSE(readFile(path, before));

    const struct {
        const char* name;
        void (*trouble)(const std::string& folder);
        const char* says;
    } cases[] = {
        {"full disk",
         [](const std::string&) {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit room{1000, 1000};
             setrlimit(RLIMIT_FSIZE, &room);
         },
         "cannot save .*data.txt: File too large"},
        {"read-only folder",
         [](const std::string& folder) {
             std::filesystem::permissions(folder,
                                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
             // Root writes anywhere, so a test run as root plays as nobody.
             if (geteuid() == 0) {
                 std::filesystem::permissions(folder,
                                              std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                              std::filesystem::perm_options::add);
                 std::filesystem::permissions(folder + "/data.txt", std::filesystem::perms::others_read,
                                              std::filesystem::perm_options::add);
                 EXPECT_EQ(setgid(65534) | setuid(65534), 0);
             }
         },
         "cannot save .*data.txt: Permission denied"},
    };
    for (const auto& each : cases) {
        EXPECT_EXIT((each.trouble(folder.path()), winAndPlayOn()), testing::ExitedWithCode(0), each.says) << each.name;
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
        std::string after;
        ASSERT_FALSE(readFile(path, after));
        EXPECT_EQ(after, before) << each.name;
        EXPECT_FALSE(std::filesystem::exists(path + ".new")) << each.name;
    }
}

} // namespace
} // namespace ronkoland
