#include "chapters/chapters.hpp"

namespace ronkoland {

std::vector<int> chapterNumbers() { return {}; }

void defineLevel(int, int) {}

} // namespace ronkoland
