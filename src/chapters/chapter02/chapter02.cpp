/*
 * Ties the chapter's level functions to one preamble, which sets a default background and picks
 * the music by level number.
 */
#include "chapters/chapter.hpp"
#include "chapters/chapter02/levels.hpp"

namespace ronkoland {

using namespace chapter02;

namespace {

void preamble(int levelNumber) {
    level.taustakuva = "luola1";
    if (levelNumber == 1) {
        playTrack("TaustaJungle.mp3");
    } else if (levelNumber >= 6 && levelNumber <= 13) {
        playTrack("TaustaTemppeli.mp3");
    } else if (levelNumber != 14 && levelNumber != 15) {
        // Numbers 2 to 5 and those above 15 land here; 14 and 15 start no track.
        playTrack("TaustaLuola.wav");
    }
}

} // namespace

constexpr Chapter kChapter02{
    2,
    preamble,
    {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
     level14, level15, level31, level32, level41, level42},
};

} // namespace ronkoland
