#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// What a coconut keeps for the Level Factory.
struct Coconut {
    std::optional<bool> kookoskiinni; ///< Its `fixed` argument.
};

/// Make a bite to eat. kind: 1 a banana, 2 and 3 apples, 4 a pineapple.
/// It is worth points unless it is built to be delivered.
Object teeSuupala(int kind, double x, double y, double rotation, double scale);

/// Make money: a coin, which the trunk collects. It always starts unturned.
/// With `bonus` it is worth points, kind 1 the most and kind 3 the least.
Object teeRaha(int kind, double x, double y, double rotation, double scale, bool bonus = false);

/// Make a coconut. It always starts unturned. A fixed one hangs where it is until it is grabbed.
Object teeKookos(double x, double y, double rotation, double scale, std::optional<bool> fixed = {});

/// Make an egg.
Object teeMuna(double x, double y, double scale);

/// Make a skull.
Object teePaakallo(double x, double y, double rotation, double scale);

/// Make a piece of the map.
Object teeKartanpala(double x, double y, double rotation, double scale, bool heavy = false);

/// Make a chunk of meat. kind: 1 or 2.
Object teeLihanpala(int kind, double x, double y, double rotation, double scale);

} // namespace ronkoland
