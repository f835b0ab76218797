#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// Rock is counted as ground, a hatch by its board and a web by its strands. Last come the objectives of each class.
// clang-format off
const ChapterFacts kFacts(2, {
    {1, 40, 40, 0.5, 0, 0, ">M", {{"maa", 7}, {"taustapala", 1}, {"keihas", 6}, {"vesi", 1}, {"kala", 2},
                                  {"vesiputous", 1}, {"reunus", 1}}, {}},
    {2, 50, 40, 0.6, -90, 0, ">M", {{"maa", 9}, {"taustaseitti", 1}, {"luukku", 1}, {"luukkukahva", 1}, {"lukko", 1},
                                    {"pkaarme", 3}, {"bansku", 1}, {"dynamiitti", 2}, {"laatikko", 2}, {"reunus", 2},
                                    {"valomaski", 1}}, {}},
    {3, 70, 50, 0.6, -90, 0, ">M", {{"maa", 8}, {"taustaseitti", 1}, {"paakallo", 2}, {"pkaarme", 2}, {"vesi", 1},
                                    {"sirkkeli", 2}, {"keihas", 1}, {"polkky", 1}, {"vipu", 1}, {"lyhty", 1},
                                    {"piuhaalku", 1}, {"piuha", 13}, {"reunus", 2}}, {}},
    {4, 90, 60, 0.3, -90, 0, ">M", {{"maa", 19}, {"taustaseitti", 3}, {"hamy", 2}, {"keihas", 5}, {"bansku", 2},
                                    {"sirkkeli", 1}, {"dynamiitti", 3}, {"laatikko", 3}, {"tynnyri", 2}, {"lyhty", 1},
                                    {"reunus", 2}}, {}},
    {5, 90, 60, 0.5, 0, 0, ">M", {{"maa", 9}, {"kivipaasi", 4}, {"keihas", 1}, {"temppi", 1}, {"vipu", 1},
                                  {"taustaseitti", 2}, {"hamy", 2}, {"ohjekyltti", 1}, {"luukku", 1}, {"lukko", 0},
                                  {"pkaarme", 2}, {"lyhty", 1}, {"soihtu", 1}, {"norsupatsas2", 1}, {"tynnyri", 1},
                                  {"reunus", 4}}, {}},
    {6, 60, 50, 0.6, 0, 1, "p>M", {{"kivipaasi", 11}, {"taustaseitti", 1}, {"sirkkeli", 2}, {"soihtu", 2},
                                   {"norsupatsas2", 2}, {"paketti", 1}, {"pnorsu1", 1}}, {{1, 1}, {3, 1}}},
    {7, 99, 70, 0.7, 0, 1, ">M", {{"kivipaasi", 13}, {"polkky", 1}, {"vipu", 2}, {"temppi", 1}, {"soihtu", 1},
                                  {"laatikko", 7}, {"bansku", 2}, {"norsupatsas2", 1}, {"paketti", 1}}, {{1, 1}}},
    {8, 80, 65, 0.5, 0, 1, "p>M", {{"kivipaasi", 16}, {"vipu", 1}, {"liukuhihna1", 1}, {"liukuhihnaratas2", 1},
                                   {"bansku", 1}, {"ananas", 1}, {"norsupatsas2", 1}, {"valomaski", 1}, {"paketti", 1},
                                   {"pnorsu1", 2}, {"pnorsu2", 0}}, {{1, 1}, {3, 2}}},
    {9, 60, 40, 0.7, -90, 1, "p>M", {{"kivipaasi", 8}, {"soihtu", 2}, {"bansku", 1}, {"omena", 1}, {"ananas", 2},
                                     {"sirkkeli", 3}, {"norsupatsas2", 2}, {"paketti", 1}}, {{1, 1}}},
    {10, 60, 40, 0.7, -90, 2, "pp>M", {{"kivipaasi", 10}, {"piikit", 2}, {"soihtu", 2}, {"norsupatsas2", 1},
                                       {"paketti", 2}}, {{1, 2}}},
    {11, 80, 65, 0.6, 0, 2, "pp>M", {{"liukuhihna1", 4}, {"polkky", 2}, {"sirkkeli", 4}, {"kivipaasi", 6},
                                     {"norsupatsas2", 1}, {"laatikko", 2}, {"maa", 3}, {"paketti", 2}, {"reunus", 4}},
     {{1, 2}}},
    {12, 90, 60, 0.7, -90, 1, "d>M", {{"kivipaasi", 14}, {"taustaseitti", 1}, {"hamy", 1}, {"bansku", 2},
                                      {"laatikko", 2}, {"dynamiitti", 1}, {"pnorsu1", 2}, {"pnorsu2", 0}},
     {{1, 1}, {3, 2}}},
    {13, 40, 40, 0.6, 0, 1, "d>M", {{"kivipaasi", 10}, {"bansku", 1}, {"omena", 1}, {"ananas", 1}, {"sirkkeli", 2},
                                    {"soihtu", 2}, {"norsupatsas2", 1}, {"dynamiitti", 1}, {"pnorsu1", 1}},
     {{1, 1}, {3, 1}}},
    {14, 60, 45, 0.6, 0, 1, "d>M", {{"kivipaasi", 8}, {"taustaseitti", 1}, {"sirkkeli", 1}, {"kiikkulauta", 1},
                                    {"kiikkukolmio", 1}, {"kivi", 1}, {"norsupatsas2", 1}, {"dynamiitti", 1},
                                    {"pnorsu1", 1}}, {{1, 1}, {3, 1}}},
    {15, 40, 30, 0.5, 0, 0, ">M", {{"maa", 8}, {"kivipaasi", 3}, {"taustapala", 1}, {"taustaseitti", 1}, {"lyhty", 1},
                                   {"kiikkulauta", 1}, {"kiikkukolmio", 1}, {"kivi", 2}, {"dynamiitti", 3},
                                   {"keihas", 3}, {"kroko", 2}, {"pnorsu1", 3}, {"reunus", 4}}, {{3, 3}}},
    {31, 70, 50, 0.6, 0, 7, "qpQ", {{"maa", 11}, {"piikit", 1}, {"lyhty", 1}, {"taustaseitti", 3}, {"hamy", 3},
                                    {"paketti", 7}, {"reunus", 1}}, {{1, 7}}},
    {32, 99, 99, 0.5, 0, 8, "qnQ", {{"kivipaasi", 14}, {"bansku", 1}, {"omena", 2}, {"ananas", 1},
                                    {"taustaseitti", 2}, {"hamy", 2}, {"polkky", 2}, {"vipu", 4}, {"lyhty", 1},
                                    {"piuhaalku", 1}, {"piuha", 5}, {"pnorsu2", 8}, {"reunus", 0}}, {{1, 8}}},
    {41, 99, 99, 0.6, 0, 0, "q+Q", {{"maa", 7}, {"dynamiitti", 4}, {"kirves", 1}, {"taustaseitti", 3}, {"hamy", 0},
                                    {"bambu", 1}, {"bambutuki", 1}, {"piikit", 1}, {"lyhty", 1}, {"piuhaalku", 1},
                                    {"piuha", 11}, {"sirkkeli", 2}, {"reunus", 0}}, {}},
    {42, 99, 99, 0.5, 0, 0, "q+Q", {{"kivipaasi", 12}, {"nuija", 1}, {"moposaha", 1}, {"piikit", 1}, {"keihas", 1},
                                    {"soihtu", 2}, {"taustaseitti", 1}, {"hamy", 1}, {"norsupatsas2", 2},
                                    {"reunus", 0}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
