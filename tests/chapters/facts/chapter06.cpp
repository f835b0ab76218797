#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// A fish or a piranha is counted by its body, a water plant as a bush, and the wreck by its hull and masts. Last come
// the objectives of each class.
// clang-format off
const ChapterFacts kFacts(6, {
    {1, 99, 99, 0.6, -90, 0, ">M", {{"vesi", 1}, {"paatti", 1}, {"lipunmyyja", 1}, {"hylkyrunko", 1}, {"hylkymasto", 2},
                                    {"kala", 5}, {"kivi", 5}, {"taustapuska", 2}, {"taustapala", 1}, {"maa", 8}}, {}},
    {2, 80, 70, 0.6, -90, 2, "gg", {{"vesi", 1}, {"kala", 3}, {"tykki", 1}, {"luukku", 2}, {"kookos", 3},
                                   {"laatikko", 5}, {"ananas", 1}, {"bansku", 1}, {"taustapala", 2}, {"reunus", 1}}, {{2, 2}}},
    {3, 80, 70, 0.6, -90, 3, "ggg", {{"vesi", 1}, {"kala", 2}, {"tykki", 1}, {"luukku", 2}, {"polkky", 1}, {"vipu", 1},
                                     {"kookos", 12}, {"laatikko", 3}, {"taustapala", 1}, {"reunus", 2}}, {{2, 3}}},
    {4, 60, 45, 0.6, -90, 3, "ggg", {{"vesi", 1}, {"kala", 2}, {"luukku", 2}, {"tynnyri", 1}, {"laatikko", 3},
                                     {"taustapala", 1}, {"reunus", 2}}, {{2, 3}}},
    {5, 60, 60, 0.6, -90, 3, "ggg", {{"vesi", 1}, {"kala", 2}, {"sirkkeli", 2}, {"ratas", 2}, {"taustapala", 1},
                                     {"reunus", 2}}, {{2, 3}}},
    {6, 75, 55, 0.6, -90, 2, "gg", {{"vesi", 1}, {"kala", 3}, {"sirkkeli", 3}, {"keihas", 2}, {"tykki", 1}, {"polkky", 2},
                                    {"luukku", 2}, {"laatikko", 3}, {"taustapala", 1}, {"reunus", 2}}, {{2, 2}}},
    {7, 70, 60, 0.6, -90, 1, "g", {{"vesi", 1}, {"kala", 2}, {"bambu", 3}, {"bansku", 3}, {"polkky", 1}, {"vipu", 1},
                                   {"taustapuska", 1}, {"lyhty", 1}, {"piuhaalku", 1}, {"piuha", 11}, {"laatikko", 2},
                                   {"tynnyri", 1}, {"taustapala", 2}, {"reunus", 2}}, {{2, 1}}},
    {8, 90, 70, 0.6, 0, 2, "gg", {{"vesi", 1}, {"kala", 3}, {"sirkkeli", 1}, {"polkky", 2}, {"vipu", 2}, {"kookos", 2},
                                  {"laatikko", 1}, {"luukku", 1}, {"tynnyri", 1}, {"taustapala", 1}, {"reunus", 2}}, {{2, 2}}},
    {9, 65, 55, 0.6, 0, 1, "g", {{"vesi", 1}, {"kala", 5}, {"sirkkeli", 1}, {"piuhaalku", 1}, {"piuha", 14}, {"tykki", 1}, {"polkky", 1}, {"vipu", 1},
                                 {"luukku", 1}, {"tynnyri", 3}, {"kultaraha", 1}, {"reunus", 2}}, {{2, 1}}},
    {10, 90, 70, 0.6, 0, 1, "g", {{"vesi", 1}, {"kala", 3}, {"tykki", 1}, {"ananas", 1}, {"omena", 1}, {"bansku", 1},
                                  {"kultaraha", 1}, {"reunus", 1}}, {{2, 1}}},
    {11, 80, 60, 0.6, 0, 5, "ggggg", {{"vesi", 1}, {"kala", 2}, {"sirkkeli", 2}, {"liukuhihna1", 1}, {"polkky", 1},
                                      {"vipu", 1}, {"paakallo", 2}, {"bansku", 2}, {"laatikko", 1}, {"kultaraha", 5},
                                      {"reunus", 2}}, {{2, 5}}},
    {12, 80, 60, 0.6, 0, 1, "g", {{"vesi", 1}, {"kala", 3}, {"tykki", 1}, {"kookos", 8}, {"laatikko", 3},
                                  {"kiikkulauta", 1}, {"luukku", 1}, {"kultaraha", 1}, {"reunus", 2}}, {{2, 1}}},
    {13, 90, 70, 0.6, 0, 6, "6g", {{"vesi", 1}, {"kala", 3}, {"sirkkeli", 4}, {"polkky", 2}, {"vipu", 5},
                                   {"laatikko", 1}, {"luukku", 1}, {"kultaraha", 6}, {"reunus", 2}}, {{2, 6}}},
    {14, 99, 75, 0.6, 0, 8, "8g", {{"vesi", 1}, {"kala", 2}, {"laatikko", 3}, {"tynnyri", 5}, {"luukku", 1},
                                   {"taustapuska", 8}, {"taustapala", 1}, {"kultaraha", 8}, {"reunus", 2}}, {{2, 8}}},
    {15, 60, 50, 0.4, -90, 0, ">M", {{"vesi", 1}, {"paatti", 1}, {"lipunmyyja", 1}, {"hylkyrunko", 1}, {"hylkymasto", 2},
                                     {"kala", 15}, {"kivi", 4}, {"tynnyri", 2}, {"taustapuska", 3}, {"taustapala", 1},
                                     {"maa", 4}, {"reunus", 2}}, {}},
    {31, 90, 90, 0.5, 0, 8, "qfQ", {{"vesi", 1}, {"kala", 11}, {"kultaraha", 7}, {"polkky", 1}, {"vipu", 2},
                                    {"luukku", 1}, {"tynnyri", 3}}, {{1, 8}, {2, 7}}},
    {32, 90, 90, 0.4, 0, 10, "qgQ", {{"vesi", 1}, {"kala", 3}, {"sirkkeli", 1}, {"piikit", 3}, {"tykki", 1}, {"luukku", 3},
                                     {"laatikko", 6}, {"tynnyri", 3}, {"kultaraha", 10}}, {{1, 10}}},
    {41, 99, 99, 0.6, 0, 3, "q+Q", {{"vesi", 1}, {"kala", 3}, {"sirkkeli", 2}, {"kirves", 1}, {"polkky", 3}, {"vipu", 4},
                                    {"laatikko", 2}, {"tynnyri", 1}, {"maa", 7}, {"kivipaasi", 13}}, {}},
    {42, 99, 99, 0.6, 0, 3, "q+Q", {{"vesi", 1}, {"kala", 3}, {"tykki", 1}, {"sirkkeli", 4}, {"polkky", 2}, {"vipu", 2},
                                    {"tynnyri", 3}, {"laatikko", 2}, {"maa", 14}, {"kivipaasi", 2}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
