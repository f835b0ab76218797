/*
 * Gathers the episode's number, shared setup and levels into one constant, and wraps two
 * constructors so that levels pass only what varies.
 */
#include "chapters/chapter.hpp"
#include "chapters/episode102/levels.hpp"

namespace ronkoland {

using namespace episode102;

namespace episode102 {

Object present(int kind, Vec2 at, double rotation, double scale, Color tint) {
    return teeLahja(kind, 1, at.x, at.y, rotation, scale, tint.r, tint.g, tint.b);
}

Object reindeer(Vec2 at, double rotation, double scale) { return teeSeepra(at.x, at.y, rotation, scale, true); }

} // namespace episode102

// Levels go by position, and each nullptr holds a place: level6 is the sixth entry, but level31 is
// the sixteenth.
constexpr Chapter kEpisode102{
    102,
    [](int) {
        level.taustakuva = "talvi1";
        level.peliteksti = 0;
        playTrack("TaustaTalvi.mp3");
    },
    {level1, level2, level3, nullptr, nullptr, level6, nullptr, level8, nullptr, level10, level11, level12, level13,
     level14, nullptr, level31, level32, level41, level42},
};

} // namespace ronkoland
