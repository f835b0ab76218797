#pragma once

#include <string>

namespace ronkoland {

/// Measures how fast the game is, and prints the figures, a line each: the update work beside the physics, the
/// slowest frame, the slowest world build, the first frame, and the memory it takes.
bool bench(const std::string& levels);

} // namespace ronkoland
