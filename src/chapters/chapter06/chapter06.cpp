/*
 * Bundles chapter 6's number, shared preamble and level functions into one constant.
 */
#include "chapters/chapter.hpp"
#include "chapters/chapter06/levels.hpp"

namespace ronkoland {

using namespace chapter06;

namespace {

void preamble(int /*levelNumber*/) {
    // Levels such as level3 assign their own backdrop over this one.
    level.taustakuva = "meri1";
    playTrack("TaustaRantsu.mp3");
}

} // namespace

// List position isn't level number: level31 directly follows level15.
constexpr Chapter kChapter06{
    6,
    preamble,
    {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13,
     level14, level15, level31, level32, level41, level42},
};

} // namespace ronkoland
