#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// A straw hut is counted by its roof, a palm by its root, and a conveyor by its upper run. Last come the
// objectives of each class.
// clang-format off
const ChapterFacts kFacts(1, {
    {1, 50, 50, 1, 0, 0, ">M", {{"ohjekyltti", 1}, {"laatikko", 2}, {"reunus", 0}}, {}},
    {2, 60, 50, 1, 0, 3, "bbb", {{"bansku", 3}, {"keihas", 1}, {"ohjekyltti", 1}, {"bambu", 2}, {"nuoli", 3}}, {{2, 3}}},
    {3, 60, 50, 1, 0, 1, "p>M", {{"paketti", 1}, {"piikit", 1}, {"reunus", 1}, {"nuoli", 1}}, {{1, 1}}},
    {4, 60, 60, 1, 0, 1, "A>M", {{"apina", 1}, {"keihas", 2}, {"reunus", 1}, {"ohjekyltti", 1}, {"nuoli", 1}, {"bambu", 0}}, {{1, 1}}},
    {5, 80, 60, 0.6, 0, 2, "AA>M", {{"apina", 2}, {"piikit", 1}, {"reunus", 1}, {"olkikatto", 2}, {"ananas", 1}, {"nuoli", 2}}, {{1, 2}}},
    {6, 80, 60, 0.7, 0, 2, "nn>M", {{"pnorsu1", 1}, {"pnorsu2", 1}, {"keihas", 2}, {"piikit", 1}, {"vesi", 1},
                                    {"palmujuuri", 2}, {"olkikatto", 1}, {"ananas", 1}, {"puu", 0}}, {{1, 2}}},
    {7, 65, 50, 0.6, -90, 2, "nn>M", {{"pnorsu1", 1}, {"pnorsu2", 1}, {"kaarmepaa", 3}, {"kaarmekroppa", 31},
                                      {"olkikatto", 1}, {"ananas", 1}}, {{1, 2}}},
    {8, 70, 50, 0.6, -90, 1, "n>M", {{"pnorsu2", 1}, {"kaarmepaa", 2}, {"kaarmekroppa", 13}, {"keihas", 3}, {"reunus", 1},
                                     {"ohjekyltti", 2}, {"laatikko", 1}, {"norsupatsas1", 1}, {"bansku", 1}}, {{1, 1}}},
    {9, 60, 40, 0.8, 0, 2, "pp>M", {{"paketti", 2}, {"kroko", 2}, {"reunus", 1}, {"vesi", 1}, {"omena", 1}}, {{1, 2}}},
    {10, 60, 40, 0.5, 0, 3, "ppp>M", {{"paketti", 3}, {"apina", 1}, {"kaarmekroppa", 7}, {"kroko", 3}, {"keihas", 2},
                                      {"vesi", 1}, {"palmujuuri", 1}, {"bansku", 2}}, {{1, 3}, {3, 1}}},
    {11, 70, 50, 0.4, -90, 2, "pp>M", {{"paketti", 2}, {"piikit", 1}, {"sirkkeli", 1}, {"taustapala", 1}, {"liukuhihna1", 1},
                                       {"liukuhihnaratas2", 1}, {"vesi", 1}, {"vesiputous", 1}, {"kivipaasi", 1}, {"puu", 0}}, {{1, 2}}},
    {12, 70, 50, 0.5, -90, 3, "nnn>M", {{"pnorsu1", 2}, {"pnorsu2", 1}, {"keihas", 7}, {"vesi", 1}, {"vesiputous", 1},
                                        {"vipu", 1}, {"taustapala", 1}}, {{1, 3}}},
    {13, 80, 60, 0.5, 0, 3, "zzz>M", {{"seepra", 3}, {"kroko", 1}, {"kaarmepaa", 2}, {"kaarmekroppa", 16}, {"piikit", 1},
                                      {"reunus", 2}, {"vesi", 1}, {"palmujuuri", 3}, {"bansku", 2}, {"puu", 0}}, {{1, 3}}},
    {14, 80, 60, 0.5, -90, 2, "Az>M", {{"apina", 1}, {"seepra", 1}, {"kaarmepaa", 3}, {"kaarmekroppa", 33}, {"kroko", 1},
                                       {"reunus", 1}, {"bambu", 6}, {"bansku", 1}}, {{1, 2}}},
    {15, 80, 50, 0.5, -90, 3, "zzz>M", {{"seepra", 3}, {"sirkkeli", 1}, {"liukuhihna1", 3}, {"liukuhihnaratas2", 3},
                                        {"bansku", 1}, {"omena", 1}, {"puu", 0}}, {{1, 3}}},
    {31, 80, 80, 0.5, 0, 9, "qnQ", {{"pnorsu1", 5}, {"pnorsu2", 4}, {"reunus", 3}, {"vesi", 1}, {"palmujuuri", 5},
                                    {"ananas", 1}, {"puu", 0}}, {{1, 9}}},
    {32, 80, 80, 0.5, 0, 9, "qpQ", {{"paketti", 9}, {"keihas", 3}, {"kaarmepaa", 2}, {"kaarmekroppa", 15}, {"vesi", 1},
                                    {"palmujuuri", 3}}, {{1, 9}}},
    {41, 99, 99, 0.5, 0, 0, "q+Q", {{"kaarmepaa", 2}, {"kaarmekroppa", 20}, {"keihas", 1}, {"kirves", 1}, {"olkikatto", 3},
                                    {"piikit", 3}, {"taustapala", 1}, {"reunus", 1}, {"kivipaasi", 2}}, {}},
    {42, 99, 99, 0.5, 0, 0, "q+Q", {{"piikit", 3}, {"nuija", 1}, {"kroko", 4}, {"taustapala", 1}, {"bambu", 2}, {"kivi", 1}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
