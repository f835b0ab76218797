/*
 * Registers the jungle chapter; its level functions must stay in the order of kLevelNumbers,
 * because a level is matched to its number by position alone.
 */
#include "chapters/chapter.hpp"
#include "chapters/chapter01/levels.hpp"

namespace ronkoland {

using namespace chapter01;

constexpr Chapter kChapter01{
    1,
    [](int) {
        level.taustakuva = "viidakko";
        playTrack("TaustaJungle.mp3");
    },
    {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
     level14, level15, level31, level32, level41, level42},
};

} // namespace ronkoland
