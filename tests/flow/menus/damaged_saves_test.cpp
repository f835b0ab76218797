#include <cstdlib>
#include <random>

#include "core/saved_data.hpp"
#include "flow/menus/menu_fixture.hpp"
#include "platform/files.hpp"

namespace ronkoland {
namespace {

/// Saved files that a bad disk, a crash or a curious player might leave: the game starts on each, shows its title
/// and builds the menu pages from it.
class DamagedSaves : public MenuTest {
protected:
    /// What a player's file holds after a while: every key the game writes, and some progress.
    std::string playedFile() {
        restart({.dataFolder = folder.path(), .title = false});
        for (const auto& [key, value] : {std::pair{chapterKey(1, 2), 9},
                                         {chapterKey(2, 4), 15},
                                         {challengeKey(3, 2), 1},
                                         {chapterKey(1, 101), 16}}) {
            store().write(key, value);
        }
        store().write("points_p1_ch_2_level_3", 26000);
        EXPECT_TRUE(store().save());
        std::string content;
        EXPECT_FALSE(readFile(path, content));
        return content;
    }

    /// Flips, cuts, repeats and splices the file, and gives known keys values the game never writes.
    static std::string mutated(std::string content, std::mt19937& chance) {
        static const std::string kWords[] = {
            "~",           "=",   ":",    "~~", "=~",       "-", "1e308", "nan", "-0", "0x7fffffff", "999999999999",
            "-2147483649", "1.5", "true", "",   "\xff\xfe", "\0"};
        const auto any = [&](std::size_t below) {
            return std::uniform_int_distribution<std::size_t>(0, below)(chance);
        };
        const auto word = [&] { return kWords[any(std::size(kWords) - 1)]; };
        const int edits = 1 + static_cast<int>(any(7));
        for (int edit = 0; edit < edits && !content.empty(); ++edit) {
            const std::size_t at = any(content.size() - 1);
            switch (any(6)) {
            case 0: content[at] = static_cast<char>(any(255)); break;
            case 1: content.erase(at, any(40)); break;
            case 2: content.insert(at, word()); break;
            case 3: content.resize(at); break;
            case 4: content.insert(at, content.substr(any(content.size() - 1), any(200))); break;
            case 5: {
                // A known key with a strange value.
                const std::size_t start = content.rfind('~', at) == std::string::npos ? 0 : content.rfind('~', at) + 1;
                const std::size_t equals = content.find('=', start);
                if (equals != std::string::npos) {
                    const std::size_t end = std::min(content.find('~', equals), content.size());
                    content.replace(equals + 1, end - equals - 1, word());
                }
                break;
            }
            default: content += std::string(any(3000), static_cast<char>('0' + any(9))); break;
            }
        }
        return content;
    }

    TemporaryFolder folder;
    std::string path = folder.path() + "/data.txt";
};

TEST_F(DamagedSaves, StartTheGameToItsTitleAndPages) {
    // ./test tries a few hundred; RONKOLAND_DAMAGED_SAVES asks for more.
    const char* asked = std::getenv("RONKOLAND_DAMAGED_SAVES");
    const int count = asked != nullptr ? std::atoi(asked) : 300;
    const std::string played = playedFile();
    std::mt19937 chance(20261229);
    constexpr int kChapters[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102};
    for (int each = 0; each < count; ++each) {
        const std::string content = mutated(played, chance);
        ASSERT_FALSE(replaceFile(path, content));
        restart({.dataFolder = folder.path(), .title = true});
        run(300);
        ASSERT_TRUE(atTitle()) << each;

        // The pages are built from the progress that the game read, and again from what it wrote back.
        restart({.dataFolder = folder.path(), .title = false});
        game.tuplapeli = each % 2 == 1;
        open(MenuPage::Chapters);
        ASSERT_TRUE(atChapters()) << each;
        const int chapter = kChapters[each % std::size(kChapters)];
        restart({.dataFolder = folder.path(), .title = false});
        game.tuplapeli = each % 2 == 1;
        open(MenuPage::Levels, chapter);
        ASSERT_TRUE(atLevelsOf(chapter)) << each;
    }
}

} // namespace
} // namespace ronkoland
