/*
 * Binds chapter 4's default backdrop and its level functions into one constant.
 */
#include "chapters/chapter.hpp"
#include "chapters/chapter04/levels.hpp"

namespace ronkoland {

using namespace chapter04;

// The lambda must run before the level function, since temple levels overwrite its backdrop.
constexpr Chapter kChapter04{
    4,
    [](int) { level.taustakuva = "vuoristo"; },
    {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
     level14, level15, level31, level32, level41, level42},
};

} // namespace ronkoland
