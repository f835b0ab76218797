/*
 * Shared pieces for the chapter's levels, placed through the level kit with some settings fixed;
 * the cradle and the bubbles also read the current level, so set that up first.
 */
#include "chapters/chapter06/levels.hpp"

namespace ronkoland::chapter06 {

void seaWater(Vec2 centre, double scale) { teeVesi(9, 1, centre.x, centre.y, 90, scale, 0); }

void bubbles() {
    // One shared field names the hero to follow, so set it before each call; the second hero
    // overwrites it.
    building.kuplakohde = level.norsu;
    teeIlmakuplat(level.norsu->x(), level.norsu->y(), true);
    if (level.tuplanorsu) {
        building.kuplakohde = level.norsu2;
        teeIlmakuplat(level.norsu2->x(), level.norsu2->y(), true);
    }
}

Object brownSlab(int kind, double x, double y, double rotation, double scale, int flip) {
    return teeKivipaasi(kind, 3, x, y, rotation, scale, flip, true);
}

Object seaRock(int kind, double x, double y, double rotation, double scale, int flip) {
    return tinted({100, 100, 100}, teeMaata(kind, 2, x, y, rotation, scale, flip));
}

void cradle(double x, double top, double scale) {
    // At scale 0.45 and level.z 0.6 this is 0.27, putting the ramps 18.9 either side of x and
    // 12.15 above top.
    const double unit = scale * level.z;
    brownSlab(3, x - 70 * unit, top - 45 * unit, 0, scale, -1);
    brownSlab(3, x + 70 * unit, top - 45 * unit, 0, scale);
}

void coins(std::initializer_list<std::pair<Vec2, double>> places) {
    // Copying an initializer_list doesn't copy its elements, so this lambda must run before the
    // caller's list expires.
    objectives(Objective::Destroy, [=] {
        for (const auto& [at, scale] : places) {
            teeRaha(1, at.x, at.y, 0, scale);
        }
    });
}

void deck() {
    for (const double x : {160, 500, 840, 1180}) {
        brownSlab(9, x, 8, 0, 1.2);
    }
}

void rockOverhead(int leftKind, int leftFlip) {
    for (const double x : {100, 380, 660, 940, 1200}) {
        const bool left = x < 640;
        // Subtracting swaps kinds 1 and 2, and flips 0 and 1: (1, 0) gives two lumps of kind 1,
        // then three of kind 2 with flip 1.
        seaRock(left ? leftKind : 3 - leftKind, x, -2, 180, 1.3, left ? leftFlip : 1 - leftFlip);
    }
}

} // namespace ronkoland::chapter06
