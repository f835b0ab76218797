/*
 * Looks up a level by chapter number and level number, then runs its definition. Both lookups
 * search linearly and give null when nothing matches; the callers test for that before they go on.
 */
#include "chapters/chapters.hpp"

#include <algorithm>

#include "chapters/chapter.hpp"

namespace ronkoland {
namespace {

constexpr std::array kChapters{
    &kChapter01, &kChapter02, &kChapter03,  &kChapter04,  &kChapter05,
    &kChapter06, &kChapter07, &kEpisode101, &kEpisode102,
};

const Chapter* findChapter(int number) {
    const auto* found =
        std::find_if(kChapters.begin(), kChapters.end(), [&](auto* each) { return each->number == number; });
    return found != kChapters.end() ? *found : nullptr;
}

} // namespace

Chapter::Definition Chapter::find(int levelNumber) const {
    // The index found here is also the index into `levels`: 31 is at 15, so a chapter's level 31
    // must stand sixteenth, with null in the gaps.
    const auto* found = std::find(kLevelNumbers.begin(), kLevelNumbers.end(), levelNumber);
    return found != kLevelNumbers.end() ? levels[found - kLevelNumbers.begin()] : nullptr;
}

void Chapter::chapter(int levelNumber) const {
    // Runs even for a level that doesn't exist, and comes first so that a definition can override
    // what it set.
    preamble(levelNumber);
    if (const Definition definition = find(levelNumber)) {
        definition();
    }
}

std::vector<int> chapterNumbers() {
    std::vector<int> numbers;
    numbers.reserve(kChapters.size());
    for (const Chapter* chapter : kChapters) {
        numbers.push_back(chapter->number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool levelExists(int chapterNumber, int levelNumber) {
    const Chapter* chapter = findChapter(chapterNumber);
    return chapter != nullptr && chapter->find(levelNumber) != nullptr;
}

void defineLevel(int chapterNumber, int levelNumber) {
    if (const Chapter* chapter = findChapter(chapterNumber)) {
        chapter->chapter(levelNumber);
    }
}

} // namespace ronkoland
