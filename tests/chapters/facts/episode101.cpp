#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// Monkeys and zebras are counted by their bodies, calves too; a chainsaw by its machine. Last come the objectives
// of each class: zombies to destroy, animals to keep alive or to bring home.
// clang-format off
const ChapterFacts kFacts(101, {
    {1, 50, 40, 1, 0, 3, "hHH", {{"pnorsu1", 1}, {"apina", 2}, {"moposaha", 1}, {"lyhty", 1}, {"taustaseitti", 1},
                                 {"hauta", 4}, {"kivipaasi", 4}, {"bambu", 2}, {"maa", 3}, {"puu", 1}}, {{2, 3}}},
    {2, 60, 50, 0.8, 0, 3, "iii", {{"seepra", 3}, {"moposaha", 1}, {"taustaseitti", 1}, {"bambu", 4}, {"maa", 6},
                                   {"puu", 4}}, {{2, 3}}},
});
// clang-format on

} // namespace
} // namespace ronkoland
