/*
 * Checks what a Store makes of its file: a round trip, damaged or unreadable content, and saves
 * that fail or are killed. Each test goes through one fixture, which writes raw content with
 * setFile, loads it into a new Store with opened, and compares the bytes on disk with file. A save
 * in progress shows as a second file, the path with ".new" added, and the later tests use it to
 * tell how far a save got. Limits and kills are confined to child processes, so the test program
 * itself outlives them.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.hpp"
#include "platform/platform_test.hpp"

namespace platform {
namespace {

using Value = Store::Value;

class StoreTest : public testing::Test {
protected:
    /// The store as a new run of the program has it.
    Store opened() const {
        // Defaults are registered before the load, so a key that the file lacks, or holds with an
        // unfit value, still reads as its default.
        Store fresh(path);
        fresh.registerDefaults({{"detail", 1.0, Store::Range{1, 2}}, {"name", "-"}, {"score", 0.0}, {"sound", true}});
        fresh.load();
        return fresh;
    }

    // The ASSERT needs a function that returns void, and it leaves only this helper: the calling
    // test runs on after a failure.
    void setFile(std::string_view content) const { ASSERT_FALSE(replaceFile(path, content)); }
    std::string file() const {
        std::string content;
        EXPECT_FALSE(readFile(path, content));
        return content;
    }

    /// Saves a long file into a disk that has room for its first bytes only.
    bool saveWithoutRoom() const {
        Store store = opened();
        store.write("name", std::string(10'000, 'x'));
        // The limit covers the whole process and its hard value is lowered too, so call this only
        // in a child process, as EXPECT_EXIT does. The store is opened first, before the limit
        // applies.
        const rlimit room{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &room);
        return store.save();
    }

    TemporaryFolder folder;
    // Neither "new" nor "folder" exists at first, so the first write has to create them. The path
    // is built from the member above, which must stay declared before it.
    std::string path = folder.path() + "/new/folder/data.txt";
};

TEST_F(StoreTest, SavesOneRunOfEntriesThatLoadWithTheirKinds) {
    Store store = opened();
    store.write("score", Value(1750.0000000000002));
    store.write("sound", "false");
    store.write("name", "1.5");
    store.write("unregistered", 7);
    EXPECT_EQ(store.readInt("unregistered"), 7);
    ASSERT_TRUE(store.save());
    // Entries come out sorted by key, the unregistered one is left out, and 1750.0000000000002 is
    // rounded to 1750.
    EXPECT_EQ(file(), "detail=1~name=1.5~score=1750~sound=false~");
    // Text that looks like a number reads back as a number.
    EXPECT_EQ(store.read("name"), Value(1.5));
    EXPECT_EQ(opened().read("score"), Value(1750.0));
    EXPECT_EQ(opened().read("sound"), Value(false));
    EXPECT_EQ(opened().read("unregistered"), std::nullopt);
}

TEST_F(StoreTest, ReadsTheGoodEntriesOfADamagedFile) {
    using namespace std::string_literals;
    // Of two good entries the later wins, but a bad one does not displace an earlier good one:
    // "score=8~score=x~" gives 8. The s suffix keeps the zero byte from ending its string.
    const std::pair<std::string, double> cases[] = {
        {"", 0},           {"~~=~=5~:~score~score=~", 0}, {"\0\xff~score=5"s, 5},  {"score=1~score=2~", 2},
        {"score=3=4~", 3}, {"score= -1.5e2 ~", -150},     {"score=0x1F~", 31},     {"score=banana~", 0},
        {"score=nan~", 0}, {"score=1e999~", 0},           {"score=12abc~", 0},     {"score=true~", 0},
        {"score=--1~", 0}, {"table:score=9~", 0},         {"score=8~score=x~", 8},
    };
    for (const auto& [content, score] : cases) {
        setFile("detail=2~" + content);
        EXPECT_EQ(opened().read("score"), Value(score)) << content;
        EXPECT_EQ(opened().readInt("detail"), 2) << content;
    }
    // 0 and 3 lie outside the range 1 to 2, and 1.5 lies inside it but is refused as well. None of
    // 0, "no" and empty text counts as a bool.
    for (const char* content : {"detail=0~sound=0~", "detail=3~sound=no~", "detail=1.5~sound=~"}) {
        setFile(content);
        EXPECT_TRUE(opened().read("detail") == Value(1.0) && opened().readBool("sound")) << content;
    }
}

TEST_F(StoreTest, KeepsUnknownKeysAndNestedTables) {
    setFile("future=yes~0x10=1~table:a=1:dropped~name=x:y=2~");
    Store store = opened();
    EXPECT_EQ(store.readText("name"), "-");
    store.save();
    // The key 0x10 is rewritten as 16, and plain entries precede tables. In "name=x:y=2" the colon
    // makes "name=x" a table, so the plain name keeps its default.
    EXPECT_EQ(file(), "16=1~detail=1~future=yes~name=-~score=0~sound=true~name=x:y=2~table:a=1~");
}

TEST_F(StoreTest, NeverOverwritesAFileThatItCouldNotRead) {
    // A link to itself can't be opened even by root, but could be replaced.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::create_symlink(path, path);
    testing::internal::CaptureStderr();
    // The failed load has to be remembered, so that save refuses instead of replacing the link.
    EXPECT_FALSE(opened().save());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read " + path), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(StoreTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    setFile("score=5~");
    // With SIGXFSZ ignored, the write past the limit fails with an error instead of killing the
    // child, and exit code 3 reports that save returned false.
    EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), std::_Exit(saveWithoutRoom() ? 0 : 3)), testing::ExitedWithCode(3),
                "cannot save .*data.txt: File too large");
    EXPECT_EQ(file(), "score=5~");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(StoreTest, ASaveKilledMidwayKeepsTheOldFileAndTheNextOneWorks) {
    setFile("score=5~");
    // Here the signal handler kills the child at the first write past the limit, so save gets no
    // chance to tidy up.
    EXPECT_EXIT((std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); }), saveWithoutRoom()),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(std::filesystem::file_size(path + ".new"), 1000U);
    EXPECT_EQ(file(), "score=5~");
    EXPECT_TRUE(opened().save());
    EXPECT_EQ(file(), "detail=1~name=-~score=5~sound=true~");
}

TEST_F(StoreTest, KillsAtAnyMomentOfSavingLeaveTheOldFileOrTheNewOneWhole) {
    // Each run saves long files in turn until it is killed; the file must then be one of them, entire.
    const auto saved = [](char letter) {
        return "detail=1~name=" + std::string(200'000, letter) + "~score=0~sound=true~";
    };
    setFile(saved('a'));
    std::mt19937 chance(7);
    int caughtWriting = 0;
    for (int round = 0; round < 200; ++round) {
        // The saver says when it is about to save, so that a slow start on a busy machine isn't what gets killed.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Store store = opened();
            ::write(ready[1], "!", 1);
            // The child never leaves this loop; only the SIGKILL below ends it.
            for (char letter = 'b';; letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1)) {
                store.write("name", std::string(200'000, letter));
                store.save();
            }
        }
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        close(ready[0]);
        close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(500, 20'000)(chance)));
        kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));
        caughtWriting += std::filesystem::exists(path + ".new") ? 1 : 0;

        const std::string content = file();
        ASSERT_EQ(content.size(), saved('a').size()) << round;
        // "detail=1~name=" is 14 characters long, so index 14 holds the first letter of the name,
        // which tells which of the saved files this should be.
        ASSERT_EQ(content, saved(content[14])) << round;
    }
    EXPECT_GT(caughtWriting, 50) << "most kills should land inside a save";
    EXPECT_TRUE(opened().save());
}

} // namespace
} // namespace platform
