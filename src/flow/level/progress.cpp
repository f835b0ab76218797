/*
 * Keeps high scores and opened levels in the store, and saves after each change. High scores are
 * separate for one and two players, whereas opened levels and challenge rows are written for both.
 */
#include "flow/level/progress.hpp"

#include "core/saved_data.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr int kFirstSpecialEpisode = 101;
constexpr int kFirstSpecialEpisodesChallenges = 8;

bool isSpecialEpisode(int chapter) { return chapter >= kFirstSpecialEpisode; }

int playerCount() { return game.tuplapeli ? 2 : 1; }

std::string chosenHighScoreKey() { return highScoreKey(playerCount(), game.mkappale, game.mlevel); }

// Only raises the number: winning level 3 again while 9 is open changes nothing.
void openUpTo(int chapter, int levelNumber) {
    if (highestOpenLevel(chapter) < levelNumber) {
        store().write(chapterKey(1, chapter), levelNumber);
        store().write(chapterKey(2, chapter), levelNumber);
        store().save();
    }
}

} // namespace

int highestOpenLevel(int chapter) { return store().readInt(chapterKey(playerCount(), chapter)); }

std::string challengeRowKey(int chapter, int row) {
    // Chapter 101 becomes 101 + 8 - 101 = 8, and 102 becomes 9; ordinary chapters stay as they
    // are.
    const int shift = isSpecialEpisode(chapter) ? kFirstSpecialEpisodesChallenges - kFirstSpecialEpisode : 0;
    return challengeKey(chapter + shift, row);
}

int highscore() { return store().readInt(chosenHighScoreKey()); }

void saveHighScore(int points) {
    store().write(chosenHighScoreKey(), points);
    store().save();
}

// Winning level 7 opens 8. The last level of a special episode only marks it completed, while that
// of an ordinary chapter also opens level 1 of the next, if that is still locked.
void unlockNextLevel() {
    const int chapter = game.mkappale;
    if (game.mlevel < kLastStoryLevel) {
        openUpTo(chapter, game.mlevel + 1);
    } else if (isSpecialEpisode(chapter)) {
        openUpTo(chapter, kChapterCompleted);
    } else if (highestOpenLevel(chapter + 1) == 0) {
        openUpTo(chapter, kChapterCompleted);
        openUpTo(chapter + 1, 1);
    }
}

bool unlockChallenges() {
    if (game.mlevel != 3 && game.mlevel != 8) {
        return false;
    }
    const std::string key = challengeRowKey(game.mkappale, game.mlevel == 3 ? 1 : 2);
    // A row that is already open gives false, so the unlock is announced only once.
    if (store().readInt(key) != 0) {
        return false;
    }
    store().write(key, 1);
    store().save();
    return true;
}

} // namespace ronkoland
