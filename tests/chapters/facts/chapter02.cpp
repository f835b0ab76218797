#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// Rock is counted as ground, a hatch by its board and a web by its strands. Last come the objectives of each class.
// clang-format off
const ChapterFacts kFacts(2, {
    {1, 40, 40, 0.5, 0, 0, ">M", {{"maa", 7}, {"taustapala", 1}, {"keihas", 6}, {"vesi", 1}, {"kala", 2},
                                  {"vesiputous", 1}, {"reunus", 1}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
