#include "chapters/chapter.hpp"
#include "chapters/chapter05/levels.hpp"

namespace ronkoland {

using namespace chapter05;

constexpr Chapter kChapter05{
    5,
    [](int levelNumber) {
        level.taustakuva = "viidakko";
        // From the third level on, crystal balls turn the world and dolls push from afar: nothing may sleep through it.
        if (levelNumber > 2) {
            building.nukkuminen = false;
        }
    },
    {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
     level14, level15, level31, level32, level41, level42},
};

} // namespace ronkoland
