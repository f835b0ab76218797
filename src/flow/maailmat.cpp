/*
 * Builds a level's world in a fixed order. The match flags come from the level number, the old
 * level's state is dropped, and the chapter's hook then defines the new level. The steps after the
 * hook read what it has set, such as the background picture, the gravity that turns it and the
 * time for two heroes, so they cannot move ahead of it.
 */
#include "flow/maailmat.hpp"

#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/gravity.hpp"
#include "core/hooks.hpp"
#include "core/state.hpp"
#include "flow/level/boundary.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

Color backgroundTint() {
    if (level.taustakuva == "viidakko") {
        return Color::grey(150);
    }
    if (level.taustakuva == "puu") {
        return Color::grey(80);
    }
    return level.taustaTummaksi ? Color::grey(100) : kWhite;
}

void makeBackground() {
    teeTausta(level.taustakuva, level.kaannatausta);
    level.sky->setTint(backgroundTint());
    level.sky->setRotation(laskekulma(level.mpainovoimax, level.mpainovoimay));
    level.sky->toBack();
}

} // namespace

void teeMaailma(int chapterNumber, int levelNumber) {
    // Level 41 passes both tests and so sets three flags. They are set here but not cleared.
    if (isMatchLevel(levelNumber)) {
        game.tuplapeli = true;
        game.tuplamatch = true;
    }
    if (isDeathMatchLevel(levelNumber)) {
        game.deathmatch = true;
    }
    forgetLevel();
    clearEffects();
    game.eID = 0;

    building.nukkuminen = true;
    hooks.chapter(chapterNumber, levelNumber);
    building.maaliksi = Objective::None;
    building.nukkuminen = false;
    building.ohjaus = false;

    fitCameraToLevel();
    poistaUlkopuoliset();
    makeBackground();
    if (level.tuplanorsu) {
        // With no second time set, two heroes keep the ordinary one.
        level.aika = level.aika2.value_or(level.aika);
        level.aika2.reset();
    }
    if (level.norsu) {
        level.norsu->setRotation(level.okulma);
    }
}

} // namespace ronkoland
