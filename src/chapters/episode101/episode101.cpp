/*
 * Gives the graveyard levels their common setting and lists them as chapter 101.
 */
#include "chapters/chapter.hpp"
#include "chapters/episode101/levels.hpp"

namespace ronkoland {

namespace episode101 {

void graveyard(const LevelSettings& wanted, bool mirrored) {
    level.taustakuva = "zombie";
    level.taustaTummaksi = true;
    level.kaannatausta = mirrored;
    setUp(wanted);
    teeIlmasto(Weather::Sumu);
}

Object slab(int kind, double x, double y, double rotation, double scale, bool shortened) {
    return tinted(kGrey, teeKivipaasi(kind, 1, x, y, rotation, scale, 1, true, shortened));
}

void baitTheHeroes() {
    // Dereferences the hero, so call this after placeHeroes, as the levels do.
    level.norsu->zombiSyotti = true;
    // Outside this mode syotti2 keeps its earlier value and norsu2 is not touched.
    if (game.tuplapeli) {
        level.syotti2 = level.norsu2;
        level.norsu2->zombiSyotti = true;
    }
    level.syotti1 = level.norsu;
}

} // namespace episode101

using namespace episode101;

constexpr Chapter kEpisode101{
    101,
    [](int) {
        // Set before the level's own function runs, so graveyard then replaces this background
        // with "zombie".
        level.taustakuva = "viidakko";
        level.onZombeja = true;
    },
    {level1, level2, level3, level4, nullptr, level6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, level31, level32, level41, level42},
};

} // namespace ronkoland
