/*
 * Builds the names of the numbered save keys and the table of defaults behind the saved data. The
 * table is made on the first request, by looping over chapters, players and levels with the same
 * key functions that other code can call, so both sides spell a key alike. A reset registers that
 * table with the store and then saves.
 */
#include "core/saved_data.hpp"

#include "core/build_settings.hpp"

namespace ronkoland {
namespace {

// There are keys for more chapters and levels than the game has, so that it can grow.
constexpr int kChapterKeys = 50;
constexpr int kLevelKeys = 20;
constexpr int kChallengeRowKeys = 3;
constexpr int kSpecialEpisodeBase = 100;

constexpr int kChapterCount = 7;
constexpr int kSpecialEpisodeCount = 2;
constexpr Store::Range kScoreRange{0, 999'999'999};

void addChapterKeys(std::vector<Store::Default>& defaults, int players, int chapter) {
    // Chapter 1 and the two special episodes, 101 and 102, start with level 1 open. For them 1 is
    // also the lower bound, so 0, which means locked, lies outside their range.
    const bool startsOpen = chapter == 1 || chapter == 101 || chapter == 102;
    const double least = startsOpen ? 1 : 0;
    // Beyond kChapterCompleted, because the developer menu opens every level that has a key.
    defaults.push_back({chapterKey(players, chapter), least, Store::Range{least, kLevelKeys}});
    for (int number = 1; number <= kLevelKeys; ++number) {
        defaults.push_back({highScoreKey(players, chapter, number), 0.0, kScoreRange});
    }
}

std::vector<Store::Default> makeDefaults() {
    std::vector<Store::Default> defaults{
        {"versio", std::string(build_settings::kVersion)},
        {"flikka", false},
        {"soundi", true},
        {"a1", false},
        {"a2", false},
        {"a3", false},
        {"a4", 1.0, Store::Range{1, 2}},
        {"viikkoja", double{kChapterCount}, Store::Range{1, kChapterCount}},
        {"spesiaaleja", double{kSpecialEpisodeCount}, Store::Range{0, kSpecialEpisodeCount}},
        {"koodi", "-"},
        {"temp_SHAPE", "Ei ole"},
    };
    // Each pass adds 4 chapter keys, 80 high scores and 3 challenge rows, so 50 passes make 4350
    // entries. Special episodes use the chapter number plus 100, here 101 to 150.
    for (int chapter = 1; chapter <= kChapterKeys; ++chapter) {
        for (const int players : {1, 2}) {
            addChapterKeys(defaults, players, chapter);
            addChapterKeys(defaults, players, kSpecialEpisodeBase + chapter);
        }
        for (int row = 1; row <= kChallengeRowKeys; ++row) {
            defaults.push_back({challengeKey(chapter, row), 0.0, Store::Range{0, 1}});
        }
    }
    return defaults;
}

} // namespace

// Two players, chapter 101 and level 5 give points_p2_ch_101_level_5. With a different pattern,
// scores saved under the old names would no longer be found.
std::string highScoreKey(int players, int chapter, int levelNumber) {
    return fmt::format("points_p{}_ch_{}_level_{}", players, chapter, levelNumber);
}

std::string chapterKey(int players, int chapter) { return fmt::format("chapters_p{}_ch_{}", players, chapter); }

std::string challengeKey(int chapter, int row) { return fmt::format("match_ch_{}_level_{}", chapter, row); }

const std::vector<Store::Default>& resettiarvot() {
    static const std::vector<Store::Default> defaults = makeDefaults();
    return defaults;
}

bool resetSavedData() {
    store().registerDefaults(resettiarvot());
    return store().save();
}

} // namespace ronkoland
