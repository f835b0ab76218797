#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// Pandas are objectives to keep everywhere but on the playground of the first level. Last come the objectives of
// each class.
// clang-format off
const ChapterFacts kFacts(3, {
    {1, 60, 30, 0.8, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 4}, {"kiinalyhty", 4}, {"kongi", 1}, {"kiikkulauta", 1},
                                   {"paviljonki", 1}, {"kivipaasi", 8}}, {{1, 1}}},
    {2, 60, 40, 0.7, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 3}, {"sirkkeli", 1}, {"kiinasilta", 1}, {"paviljonki", 1},
                                   {"paviljonkikerrokset", 1}, {"vesi", 1}, {"maa", 3}, {"puu", 3}}, {{1, 1}, {3, 3}}},
    {3, 99, 70, 0.4, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 4}, {"kaarmepaa", 2}, {"kaarmekroppa", 14}, {"sirkkeli", 2},
                                   {"kiinalyhty", 2}, {"kivipaasi", 4}, {"maa", 7}, {"puu", 2}}, {{1, 1}, {3, 4}}},
    {4, 90, 70, 0.4, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 4}, {"kiinalyhty", 5}, {"kiinasilta", 2}, {"kivipaasi", 12},
                                   {"kala", 1}, {"vesi", 1}, {"bansku", 1}, {"ananas", 1}, {"soihtu", 1}, {"sirkkeli", 1},
                                   {"dynamiitti", 1}, {"polkky", 1}, {"vipu", 1}, {"taustapala", 1}}, {{1, 1}, {3, 4}}},
    {5, 80, 60, 0.5, -90, 1, "m>M", {{"kartanpala", 1}, {"panda", 4}, {"paviljonki", 1}, {"polkky", 1}, {"vipu", 1}, {"vesi", 1},
                                     {"sirkkeli", 1}, {"kongi", 1}, {"kiinalyhty", 2}, {"kivipaasi", 10}}, {{1, 1}, {3, 4}}},
    {6, 80, 50, 0.6, -90, 1, "m>M", {{"kartanpala", 1}, {"panda", 3}, {"piikit", 1}, {"paviljonki", 1},
                                     {"paviljonkikerrokset", 2}, {"kivipaasi", 5}}, {{1, 1}, {3, 3}}},
    {7, 99, 80, 0.6, -90, 1, "m>M", {{"kartanpala", 1}, {"panda", 2}, {"kiinasilta", 1}, {"maa", 2}, {"laatikko", 8},
                                     {"dynamiitti", 1}, {"rajaytin", 1}, {"kivipaasi", 5}}, {{1, 1}, {3, 2}}},
    {8, 65, 50, 0.4, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 2}, {"taustapala", 1}, {"liukuhihna1", 1},
                                   {"liukuhihnaratas2", 1}, {"sirkkeli", 1}, {"paviljonki", 1}, {"paviljonkikerrokset", 1},
                                   {"maa", 2}, {"kivipaasi", 7}}, {{1, 1}, {3, 2}}},
    {9, 85, 65, 0.5, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 2}, {"reunus", 4}, {"kiikkulauta", 1}, {"vesi", 1},
                                   {"kaarmepaa", 1}, {"kaarmekroppa", 15}, {"sirkkeli", 1}, {"soihtu", 1}, {"dynamiitti", 3},
                                   {"rajaytin", 1}, {"puu", 1}, {"maa", 2}, {"kivipaasi", 7}}, {{1, 1}, {3, 2}}},
    {10, 99, 75, 0.4, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 5}, {"taustapala", 1}, {"piikit", 1}, {"kivipaasi", 9},
                                    {"maa", 3}}, {{1, 1}, {3, 5}}},
    {11, 90, 60, 0.6, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 0}, {"taustapala", 1}, {"rajaytin", 1}, {"luukku", 1},
                                    {"luukkukahva", 1}, {"lukko", 1}, {"kiinalyhty", 2}, {"kivipaasi", 25}, {"bansku", 2},
                                    {"ananas", 2}, {"dynamiitti", 3}}, {{1, 1}}},
    {12, 60, 45, 0.5, 0, 1, "m>M", {{"kartanpala", 1}, {"panda", 2}, {"taustapala", 1}, {"soihtu", 1}, {"kiinalyhty", 3},
                                    {"laatikko", 7}, {"dynamiitti", 3}, {"kivipaasi", 6}}, {{1, 1}, {3, 2}}},
    {13, 90, 70, 0.5, -90, 1, "m>M", {{"kartanpala", 1}, {"panda", 0}, {"taustapala", 1}, {"luukku", 1}, {"luukkukahva", 1},
                                      {"lukko", 0}, {"laatikko", 9}, {"dynamiitti", 2}, {"kongi", 1}, {"kiinalyhty", 2},
                                      {"soihtu", 1}, {"kivipaasi", 8}}, {{1, 1}}},
    {14, 60, 50, 0.5, -90, 1, "p>M", {{"paketti", 1}, {"panda", 0}, {"reunus", 2}, {"taustapala", 1}, {"taustaseitti", 1},
                                      {"sirkkeli", 2}, {"vipu", 3}, {"polkky", 2}, {"soihtu", 1}, {"kaarmepaa", 2},
                                      {"kaarmekroppa", 18}, {"luukku", 1}, {"luukkukahva", 0}, {"tynnyri", 2},
                                      {"maa", 12}}, {{1, 1}}},
    {15, 65, 65, 0.5, -90, 1, "p>M", {{"paketti", 1}, {"pnorsu1", 1}, {"panda", 0}, {"reunus", 2}, {"taustapala", 1},
                                      {"liukuhihna1", 4}, {"liukuhihnaratas2", 4}, {"bansku", 1}, {"ananas", 1},
                                      {"kaarmepaa", 2}, {"pkaarme", 1}, {"luukku", 2}, {"luukkukahva", 0}, {"kivipaasi", 3},
                                      {"maa", 7}}, {{1, 1}, {3, 1}}},
    {31, 80, 80, 0.4, 0, 7, "qCQ", {{"panda", 7}, {"pkaarme", 3}, {"kaarmekroppa", 24}, {"kiinasilta", 2}, {"paviljonki", 1},
                                    {"kiinalyhty", 1}, {"puu", 4}, {"maa", 7}}, {{1, 7}}},
    {32, 90, 90, 0.6, 0, 8, "qCQ", {{"panda", 8}, {"piikit", 1}, {"kiinalyhty", 4}, {"laatikko", 3}, {"kivipaasi", 15},
                                    {"maa", 3}}, {{1, 8}}},
    {41, 90, 90, 0.6, 0, 0, "q+Q", {{"taustapala", 1}, {"reunus", 1}, {"kongi", 1}, {"soihtu", 2}, {"keihas", 1}, {"dynamiitti", 1},
                                    {"kirves", 1}, {"pkaarme", 1}, {"kaarmepaa", 1}, {"moposaha", 1}, {"kiinasilta", 1},
                                    {"kiinalyhty", 3}, {"puu", 1}, {"kivipaasi", 12}, {"maa", 2}}, {}},
    {42, 90, 90, 0.6, 0, 0, "q+Q", {{"taustapala", 1}, {"reunus", 1}, {"piikit", 3}, {"nuija", 2}, {"soihtu", 2},
                                    {"dynamiitti", 3}, {"rajaytin", 1}, {"kivipaasi", 10}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
