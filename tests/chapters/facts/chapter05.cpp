#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// Snakes are counted by their heads. Last come the objectives of each class: things to deliver, creatures to keep
// alive.
// clang-format off
const ChapterFacts kFacts(5, {
    {1, 65, 65, 0.4, 0, 1, "A>M", {{"apina", 1}, {"hamy", 3}, {"taustaseitti", 3}, {"pkaarme", 2}, {"kaarmepaa", 1},
                                   {"kroko", 1}, {"keihas", 2}, {"kivi", 2}, {"taustapala", 1}, {"ohjekyltti", 1},
                                   {"reunus", 1}, {"maa", 8}, {"puu", 0}}, {{1, 1}}},
    {2, 90, 75, 0.7, 0, 1, "A>M", {{"apina", 1}, {"kaarmepaa", 2}, {"sirkkeli", 1}, {"pata", 1}, {"laatikko", 2},
                                   {"luukku", 3}, {"lukko", 1}, {"paakallo", 1}, {"temppi", 1}, {"vipu", 1},
                                   {"lipunmyyja", 1}, {"puu", 1}, {"taustapala", 1}, {"reunus", 1}, {"kivipaasi", 5},
                                   {"maa", 2}}, {{1, 1}}},
    {3, 80, 80, 1, 0, 1, "c>M", {{"paakallo", 1}, {"lyhty", 1}, {"gravipallo", 1}, {"bansku", 2}, {"polkky", 1},
                                 {"vipu", 1}, {"taustaseitti", 3}, {"kivipaasi", 10}}, {{1, 1}}},
    {4, 80, 70, 0.5, 0, 1, "B>M", {{"luu", 1}, {"apina", 1}, {"sirkkeli", 1}, {"piuhaalku", 1}, {"piuha", 6},
                                   {"gravipallo", 1}, {"polkky", 1}, {"bansku", 2}, {"taustaseitti", 3},
                                   {"valomaski", 1}, {"kivipaasi", 13}}, {{1, 1}, {3, 1}}},
    {5, 80, 70, 0.5, -90, 2, "ee", {{"muna", 2}, {"kroko", 2}, {"taustaseitti", 3}, {"kivi", 2}, {"gravipallo", 1},
                                    {"bansku", 3}, {"puu", 2}, {"kivipaasi", 8}, {"maa", 10}}, {{1, 2}}},
    {6, 60, 50, 0.8, -90, 1, "E>M", {{"kookos", 1}, {"pnorsu1", 1}, {"kaarmepaa", 1}, {"keihas", 2}, {"taustaseitti", 2},
                                     {"gravipallo", 1}, {"puu", 2}, {"kivipaasi", 6}, {"maa", 10}}, {{1, 1}, {3, 1}}},
    {7, 60, 60, 0.7, 0, 1, "j>M", {{"hamy", 1}, {"gravipallo", 1}, {"sirkkeli", 1}, {"kaarmepaa", 1}, {"taustaseitti", 2},
                                   {"puu", 1}, {"kivipaasi", 5}, {"maa", 5}}, {{1, 1}}},
    {8, 99, 80, 0.6, 0, 1, "I>M", {{"ananas", 1}, {"pnorsu1", 1}, {"hamy", 4}, {"gravipallo", 1}, {"bambutuki", 2},
                                   {"taustapala", 1}, {"taustaseitti", 2}, {"puu", 1}, {"kivipaasi", 17}},
     {{1, 1}, {3, 1}}},
    {9, 90, 60, 0.6, -90, 1, "f>M", {{"fisu", 1}, {"seepra", 1}, {"dynamiitti", 3}, {"gravipallo", 1}, {"bambutuki", 2},
                                     {"taustaseitti", 1}, {"reunus", 4}, {"kivipaasi", 12}, {"maa", 2}},
     {{1, 1}, {3, 1}}},
    {10, 90, 60, 0.6, -90, 2, "gg>M", {{"kultaraha", 2}, {"pnorsu1", 1}, {"dynamiitti", 2}, {"gravipallo", 1},
                                      {"bambutuki", 6}, {"bambu", 2}, {"olkikatto", 1}, {"luukku", 1}, {"puu", 2},
                                      {"reunus", 4}, {"kivipaasi", 7}, {"maa", 2}},
     {{1, 2}, {3, 1}}},
    {11, 70, 60, 0.6, 0, 1, "b>M", {{"bansku", 1}, {"apina", 1}, {"voodoonukke-apina", 1}, {"sirkkeli", 1},
                                    {"soihtu", 1}, {"taustapala", 1}, {"polkky", 1}, {"vipu", 1}, {"olkikatto", 1},
                                    {"bambutuki", 4}, {"bambu", 5}, {"omena", 2}, {"puu", 1}, {"kivipaasi", 9},
                                    {"maa", 2}},
     {{1, 1}, {3, 1}}},
    {12, 90, 60, 0.5, -90, 1, "J>M", {{"tynnyri", 1}, {"pnorsu1", 2}, {"voodoonukke-pnorsu", 2}, {"sirkkeli", 1},
                                      {"liukuhihna1", 2}, {"liukuhihna2", 2}, {"liukuhihnaratas2", 2},
                                      {"kivipaasi", 9}, {"maa", 9}},
     {{1, 1}, {3, 2}}},
    {13, 90, 60, 0.5, 0, 2, "DD>M", {{"omena", 2}, {"pnorsu1", 1}, {"apina", 1}, {"voodoonukke-pnorsu", 1},
                                     {"voodoonukke-apina", 1}, {"sirkkeli", 4}, {"kaarmepaa", 1}, {"laatikko", 4},
                                     {"bambu", 4}, {"puu", 1}, {"kivipaasi", 12}, {"maa", 3}},
     {{1, 2}, {3, 2}}},
    {14, 99, 80, 0.4, 0, 1, "F>M", {{"omena", 1}, {"pnorsu1", 1}, {"apina", 1}, {"voodoonukke-pnorsu", 1},
                                    {"voodoonukke-apina", 1}, {"sirkkeli", 2}, {"kiikkulauta", 2}, {"kiikkukolmio", 2},
                                    {"polkky", 1}, {"vipu", 1}, {"bansku", 3}, {"kivipaasi", 10}, {"maa", 3}},
     {{1, 1}, {3, 2}}},
    {15, 99, 75, 0.5, 0, 1, "G>M", {{"dynamiitti", 1}, {"pala", 3}, {"pnorsu1", 3}, {"apina", 1},
                                    {"voodoonukke-apina", 1}, {"soihtu", 1}, {"bansku", 1}, {"lyhty", 1},
                                    {"olkikatto", 1}, {"bambutuki", 2}, {"bambu", 7}, {"puu", 1}, {"reunus", 2},
                                    {"kivipaasi", 3}, {"maa", 4}},
     {{3, 4}, {4, 4}}},
    {31, 90, 80, 0.5, 0, 6, "qzQ", {{"seepra", 6}, {"gravipallo", 1}, {"piikit", 1}, {"kivi", 6}, {"bambu", 6},
                                    {"puu", 2}, {"kivipaasi", 3}, {"maa", 2}}, {{1, 6}}},
    {32, 90, 80, 0.5, 0, 6, "qpQ", {{"paketti", 7}, {"voodoonukke-norsu", 2}, {"piikit", 4}, {"kaarmepaa", 3},
                                    {"vesi", 1}, {"puu", 2}, {"kivipaasi", 1}, {"maa", 3}}, {{1, 7}}},
    // The clubs' heads count among the saws.
    {41, 99, 99, 0.6, -90, 1, "q+Q", {{"gravipallo", 1}, {"bambutuki", 2}, {"sirkkeli", 4}, {"nuija", 2}, {"kirves", 2},
                                      {"keihas", 1}, {"dynamiitti", 2}, {"laatikko", 1}, {"tynnyri", 2},
                                      {"kivipaasi", 6}, {"reunus", 4}, {"maa", 2}}, {}},
    {42, 99, 99, 0.5, 0, 6, "q+Q", {{"kroko", 3}, {"voodoonukke-kroko", 3}, {"vesi", 1}, {"bambu", 3}, {"puu", 2},
                                    {"reunus", 2}, {"kivipaasi", 6}, {"maa", 4}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
