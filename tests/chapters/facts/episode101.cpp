#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// Monkeys, zebras and calves are counted by their bodies; a chainsaw by its machine, and its chain among the saws.
// Last come the objectives of each class: zombies to destroy, animals to keep alive or to bring home.
// clang-format off
const ChapterFacts kFacts(101, {
    {1, 50, 40, 1, 0, 3, "hHH", {{"pnorsu1", 1}, {"apina", 2}, {"moposaha", 1}, {"sirkkeli", 1}, {"lyhty", 1},
                                 {"taustaseitti", 1}, {"hauta", 4}, {"kivipaasi", 4}, {"bambu", 2}, {"maa", 3},
                                 {"puu", 1}}, {{2, 3}}},
    {2, 60, 50, 0.8, 0, 3, "iii", {{"seepra", 3}, {"moposaha", 1}, {"sirkkeli", 1}, {"taustaseitti", 1}, {"bambu", 4},
                                   {"maa", 6}, {"puu", 4}}, {{2, 3}}},
    {3, 80, 60, 0.5, 0, 5, "5h", {{"pnorsu1", 5}, {"moposaha", 1}, {"sirkkeli", 2}, {"kirves", 1}, {"polkky", 1},
                                  {"vipu", 1}, {"lyhty", 1}, {"hauta", 1}, {"laatikko", 2}, {"kivipaasi", 14},
                                  {"maa", 1}}, {{2, 5}}},
    {4, 80, 60, 0.5, 0, 4, "hhHH", {{"pnorsu1", 2}, {"apina", 2}, {"seepra", 1}, {"sirkkeli", 1}, {"liukuhihna1", 1},
                                   {"liukuhihnaratas2", 1}, {"kirves", 1}, {"dynamiitti", 1}, {"laatikko", 2},
                                   {"taustaseitti", 1}, {"kivipaasi", 5}, {"maa", 4}, {"ananas", 1}, {"omena", 2}},
     {{2, 4}, {3, 1}}},
    {6, 90, 75, 0.5, -90, 4, "HHHH", {{"apina", 4}, {"seepra", 2}, {"moposaha", 1}, {"sirkkeli", 1},
                                      {"dynamiitti", 3}, {"laatikko", 2}, {"kivipaasi", 5}, {"maa", 7}, {"bansku", 1},
                                      {"ananas", 1}, {"omena", 2}}, {{2, 4}, {3, 2}}},
    {31, 80, 80, 0.6, 0, 7, "qhQ", {{"pnorsu1", 7}, {"moposaha", 2}, {"sirkkeli", 2}, {"vesi", 1}, {"hauta", 3},
                                   {"bambu", 2}, {"kivipaasi", 5}, {"maa", 3}, {"puu", 2}}, {{2, 7}}},
    {32, 80, 80, 0.5, 0, 7, "qHQ", {{"apina", 7}, {"moposaha", 2}, {"sirkkeli", 2}, {"hauta", 2}, {"kivipaasi", 10},
                                   {"maa", 3}}, {{2, 7}}},
    {41, 99999, 99999, 0.5, 0, 7, "q+Q", {{"pnorsu1", 2}, {"apina", 2}, {"moposaha", 2}, {"sirkkeli", 5},
                                         {"reunus", 1}, {"bambu", 3}, {"maa", 6}, {"puu", 3}}, {}},
    {42, 99999, 99999, 0.7, 0, 7, "q+Q", {{"pnorsu1", 1}, {"apina", 1}, {"moposaha", 2}, {"sirkkeli", 3},
                                         {"laatikko", 5}, {"taustaseitti", 1}, {"taustapala", 1}, {"kivipaasi", 7},
                                         {"maa", 2}, {"puu", 2}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
