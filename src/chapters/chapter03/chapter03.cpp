/*
 * Ties the chapter's number, its per-level defaults and its level functions together.
 */
#include "chapters/chapter.hpp"
#include "chapters/chapter03/levels.hpp"

namespace ronkoland {

using namespace chapter03;

constexpr Chapter kChapter03{
    3,
    [](int levelNumber) {
        // A default for levels like level10, which names no backdrop; level14 assigns its own.
        level.taustakuva = "kiina2";
        // Levels 31 to 42 get the second track.
        playTrack(levelNumber >= 10 && levelNumber <= 15 ? "TaustaTuuli.mp3" : "TaustaKiina.mp3");
    },
    {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
     level14, level15, level31, level32, level41, level42},
};

} // namespace ronkoland
