#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// Ninja monkeys are counted with their tails and senses, calves by their bodies. Last come the objectives of
// each class: ninjas to destroy, calves to protect.
// clang-format off
const ChapterFacts kFacts(4, {
    {1, 30, 30, 1, 0, 2, "aa", {{"ninjaapina", 2}, {"pnorsu1", 2}, {"paviljonki", 1}, {"pata", 1}, {"kivipaasi", 9},
                                {"maa", 0}}, {{2, 2}, {3, 2}}},
    {2, 50, 40, 0.7, 0, 4, "aaaa", {{"ninjaapina", 4}, {"taustapala", 1}, {"kongi", 1}, {"soihtu", 1}, {"sirkkeli", 1},
                                    {"kiinalyhty", 2}, {"kivipaasi", 11}, {"maa", 0}}, {{2, 4}}},
    {3, 50, 40, 1, 0, 3, "aaa", {{"ninjaapina", 3}, {"kongi", 2}, {"bansku", 3}, {"paviljonki", 1}, {"kiinalyhty", 1},
                                 {"kivipaasi", 13}, {"maa", 0}}, {{2, 3}}},
    {4, 60, 45, 0.6, -90, 5, "aaaaa", {{"ninjaapina", 5}, {"sirkkeli", 2}, {"kivipaasi", 8}, {"maa", 0}}, {{2, 5}}},
    {5, 60, 45, 0.6, -90, 5, "aaaaa", {{"ninjaapina", 5}, {"soihtu", 2}, {"ananas", 1}, {"laatikko", 3}, {"kivipaasi", 14},
                                       {"maa", 0}}, {{2, 5}}},
    {6, 70, 55, 0.7, -90, 5, "aaaaa", {{"ninjaapina", 5}, {"pnorsu1", 1}, {"taustapala", 1}, {"sirkkeli", 2}, {"soihtu", 2},
                                       {"paviljonki", 1}, {"kivipaasi", 12}, {"maa", 0}}, {{2, 5}, {3, 1}}},
    {7, 99, 75, 0.4, 0, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 1}, {"paviljonki", 3}, {"paviljonkikerrokset", 1},
                                   {"kiinasilta", 1}, {"kongi", 1}, {"soihtu", 1}, {"sirkkeli", 1}, {"ananas", 2},
                                   {"bansku", 2}, {"kivipaasi", 10}, {"maa", 0}}, {{2, 3}, {3, 1}}},
    {8, 90, 60, 0.4, 0, 4, "aaaa", {{"ninjaapina", 4}, {"taustapala", 1}, {"kiinasilta", 1}, {"maa", 1}, {"omena", 2},
                                    {"bansku", 2}, {"soihtu", 2}, {"sirkkeli", 1}, {"kiinalyhty", 3}, {"kivipaasi", 15}},
     {{2, 4}}},
    {9, 70, 60, 0.5, 0, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 2}, {"liukuhihna1", 1}, {"liukuhihnaratas2", 0},
                                   {"sirkkeli", 1}, {"kiinalyhty", 4}, {"valomaski", 1}, {"kivipaasi", 10}}, {{2, 3}, {3, 2}}},
    {10, 80, 60, 0.4, -90, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 3}, {"vesi", 1}, {"kroko", 4}, {"vesiputous", 1},
                                      {"omena", 2}, {"bansku", 2}, {"valomaski", 1}, {"kivipaasi", 17}}, {{2, 3}, {3, 3}}},
    {11, 30, 30, 1, 0, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 1}, {"dynamiitti", 1}, {"rajaytin", 1}, {"taustaseitti", 2},
                                  {"hamy", 0}, {"kongi", 1}, {"valomaski", 1}, {"kivipaasi", 12}}, {{2, 3}, {3, 1}}},
    {12, 40, 35, 0.5, -90, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 1}, {"dynamiitti", 2}, {"laatikko", 2}, {"taustapala", 1},
                                      {"keihas", 2}, {"polkky", 1}, {"paviljonki", 3}, {"kivipaasi", 16}}, {{2, 3}, {3, 1}}},
    {13, 90, 60, 0.7, -90, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 4}, {"sirkkeli", 2}, {"dynamiitti", 2}, {"pata", 1},
                                      {"laatikko", 1}, {"kivipaasi", 16}}, {{2, 3}, {3, 4}}},
    {14, 60, 50, 0.7, -90, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 2}, {"dynamiitti", 1}, {"kiikkulauta", 1},
                                      {"kiikkukolmio", 1}, {"kongi", 1}, {"piikit", 1}, {"kivipaasi", 11}}, {{2, 3}, {3, 2}}},
    {15, 60, 45, 0.5, -90, 3, "aaa", {{"ninjaapina", 3}, {"pnorsu1", 2}, {"dynamiitti", 3}, {"rajaytin", 1},
                                      {"taustaseitti", 2}, {"hamy", 0}, {"liukuhihna1", 1}, {"sirkkeli", 1},
                                      {"valomaski", 1}, {"kivipaasi", 13}}, {{2, 3}, {3, 2}}},
    {31, 90, 90, 0.4, 0, 9, "qaQ", {{"ninjaapina", 9}, {"taustapala", 2}, {"sirkkeli", 2}, {"kiinalyhty", 4},
                                    {"kivipaasi", 11}}, {{2, 9}}},
    {32, 90, 90, 0.5, 0, 6, "qaQ", {{"ninjaapina", 6}, {"soihtu", 2}, {"maa", 3}, {"paviljonki", 1}, {"kiinalyhty", 4},
                                    {"kivipaasi", 13}}, {{2, 6}}},
    {41, 70, 50, 0.5, 0, 0, "q+Q", {{"ninjaapina", 3}, {"reunus", 1}, {"kongi", 1}, {"sirkkeli", 2}, {"soihtu", 2},
                                    {"taustaseitti", 3}, {"hamy", 3}, {"kivipaasi", 13}}, {}},
    {42, 70, 50, 0.6, 0, 0, "q+Q", {{"ninjaapina", 3}, {"taustapala", 1}, {"liukuhihna1", 2}, {"sirkkeli", 2},
                                    {"kongi", 1}, {"kiinalyhty", 2}, {"kirves", 2}, {"kivipaasi", 8}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
