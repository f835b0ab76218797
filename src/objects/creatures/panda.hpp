#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a panda: a ball on flat feet. It lives among the things, so the objective count includes it.
Object teePanda(double x, double y, double rotation, double scale);

} // namespace ronkoland
