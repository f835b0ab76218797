#pragma once

#include "chapters/chapters.hpp"

namespace ronkoland {

/// One chapter's level definitions.
struct Chapter {
    using Definition = void (*)();

    /// Runs the preamble and then the level's own definition, if there is one.
    void chapter(int levelNumber) const;
    Definition find(int levelNumber) const;

    int number;
    void (*preamble)(int levelNumber);                   ///< Sets the chapter's defaults, which a level may override.
    std::array<Definition, kLevelNumbers.size()> levels; ///< In the order of kLevelNumbers.
};

extern const Chapter kChapter01;
extern const Chapter kChapter02;
extern const Chapter kChapter03;
extern const Chapter kChapter04;
extern const Chapter kChapter05;
extern const Chapter kChapter06;
extern const Chapter kChapter07;
extern const Chapter kEpisode101;
extern const Chapter kEpisode102;

} // namespace ronkoland
