/*
 * Ties the chapter's level functions to one shared preamble, whose backdrop and music many of the
 * levels set again for themselves.
 */
#include "chapters/chapter.hpp"
#include "chapters/chapter07/levels.hpp"

namespace ronkoland {

using namespace chapter07;

namespace {

void preamble(int levelNumber) {
    level.taustakuva = "tahdet1";
    playTrack("TaustaRauhallinen.mp3");
    // False for 1, 2 and 15; true for 3, 14 or 31.
    building.ohjaus = levelNumber >= 3 && levelNumber != 15;
}

} // namespace

constexpr Chapter kChapter07{
    7,
    preamble,
    {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
     level14, level15, level31, level32, level41, level42},
};

} // namespace ronkoland
