#pragma once

#include <string>

#include "objects/building_kit.hpp"

namespace ronkoland {

/// The tags that differ from one prop to the next.
struct PropTags {
    Name myName;
    Tyyppi tyyppi = Tyyppi::None;
    double skaala = 1;
    double density = 0;
    double lujuus = 0;
};

/// The start of any prop or part of a machine: unbreakable, and of the objective class that is being
/// built. It has no body yet.
Object newProp(Look look, Vec2 position, double rotation, Scale pictureScale, const PropTags& tags);

/// The start of any thing that the trunk can carry: unbreakable, of the objective class that is being
/// built, and drawn at `pictureScale` times `z` times `scale`. It has no body yet.
Object newItem(Name name, std::string picture, Vec2 position, double rotation, double scale, double pictureScale = 1);

} // namespace ronkoland
