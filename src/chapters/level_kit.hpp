#pragma once

#include <string>

#include "core/state.hpp"
#include "core/waterfall.hpp"
#include "core/weather.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

// The words that every level is written in, beside the constructors. See docs/levels.md.

namespace ronkoland {

struct LevelSettings {
    int aika;            ///< Seconds for one hero.
    int aika2;           ///< Seconds for two.
    double z;            ///< Size factor.
    bool turned = false; ///< Gravity pulls to the right; the level is played with the screen turned upright.
};

/// Comes before every constructor.
void setUp(const LevelSettings& wanted);

/// The level loops this file of sounds/.
void playTrack(std::string file);

/// What `build` builds takes this objective class.
template <class Build>
void objectives(Objective kind, Build build) {
    building.maaliksi = kind;
    build();
    building.maaliksi = Objective::None;
}

/// Builds the first hero and, for two players, the second.
void placeHeroes(Vec2 first, Vec2 second);

/// Comes last: how many deliveries open the goal, and the icons that say so on the card.
void setTarget(int tavoite, std::string plaani);

// Adjustments. Each gives the object back, so that they can wrap a constructor's call.
Object worth(double points, Object object);
Object retagged(Tyyppi tyyppi, Object object);
Object tinted(Color tint, Object object);
Object withType(BodyType type, Object object);

} // namespace ronkoland
