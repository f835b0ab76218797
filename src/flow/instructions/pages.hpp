#pragma once

#include <string>

#include "core/prelude.hpp"

namespace ronkoland {

/// Animate the instructions: fills the open page, and starts its picture story if it has one.
void animoiOhjeet(int page);
void stopPageAnimation();

/// Black text on the open page, made smaller if it would be wider than `width`.
NodeHandle pageText(std::string words, Vec2 centre, double size, double width);

} // namespace ronkoland
