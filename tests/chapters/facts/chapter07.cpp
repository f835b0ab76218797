#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// A still snake is counted by its head "kaarmepaa" and a wandering one by its head "pkaarme", a calf by its body
// "pnorsu1", and a chain by its links after the first. Last come the objectives of each class: to deliver, and to
// protect.
// clang-format off
const ChapterFacts kFacts(7, {
    {1, 70, 55, 0.4, 0, 1, "p>M", {{"paketti", 1}, {"lepakko", 6}, {"vesi", 1}, {"laatikko", 1}, {"kivi", 1},
                                   {"bansku", 4}, {"taustapala", 1}, {"reunus", 4}}, {{1, 1}}},
    {2, 60, 60, 0.6, 0, 2, "pp", {{"paketti", 2}, {"apina", 4}, {"olkikatto", 2}, {"soihtu", 1}, {"tuli", 1},
                                  {"bambu", 7}, {"taustapala", 1}, {"reunus", 0}}, {{1, 2}, {3, 4}}},
    {3, 90, 75, 0.4, 0, 1, "p", {{"paketti", 1}, {"pnorsu1", 3}, {"lepakko", 3}, {"taustaseitti", 2}, {"olkikatto", 1},
                                 {"vesi", 1}, {"vesiputous", 1}, {"lyhty", 1}, {"valomaski", 1}, {"ananas", 1},
                                 {"reunus", 2}}, {{1, 1}, {3, 3}}},
    {4, 60, 45, 0.6, -90, 1, "p>M", {{"paketti", 1}, {"pnorsu1", 1}, {"lyhty", 1}, {"valomaski", 1}, {"dynamiitti", 2},
                                    {"norsupatsas1", 1}, {"olkikatto", 1}, {"bambu", 5}, {"ananas", 1}, {"omena", 1},
                                    {"reunus", 2}}, {{1, 1}, {3, 1}}},
    {5, 80, 65, 0.5, -90, 1, "z>M", {{"seepra", 1}, {"kaarmepaa", 1}, {"taustaseitti", 2}, {"hamy", 1}, {"rajaytin", 1},
                                    {"dynamiitti", 1}, {"nuija", 1}, {"norsupatsas1", 1}, {"lyhty", 1}, {"valomaski", 1},
                                    {"ananas", 1}, {"bansku", 1}, {"reunus", 2}}, {{1, 1}}},
    {6, 60, 45, 0.6, -90, 2, "pp", {{"paketti", 2}, {"pkaarme", 3}, {"kaarmepaa", 1}, {"paakallo", 3}, {"piuha", 7},
                                    {"bambu", 14}, {"olkikatto", 1}, {"laatikko", 1}, {"lyhty", 1}, {"valomaski", 1},
                                    {"reunus", 2}}, {{1, 2}}},
    {7, 90, 60, 0.6, -90, 3, "AAA>M", {{"apina", 3}, {"olkikatto", 4}, {"bambu", 18}, {"dynamiitti", 2}, {"lyhty", 2},
                                      {"valomaski", 0}, {"ananas", 1}, {"omena", 2}, {"reunus", 0}}, {{1, 3}}},
    {8, 90, 70, 0.5, 0, 3, "ppp", {{"paketti", 3}, {"lepakko", 3}, {"taustaseitti", 2}, {"piikit", 2}, {"lyhty", 1},
                                  {"valomaski", 1}, {"piuha", 10}, {"laatikko", 3}, {"tynnyri", 1}, {"bansku", 1},
                                  {"omena", 1}, {"ananas", 1}, {"reunus", 3}}, {{1, 3}}},
    {9, 85, 70, 0.5, -90, 2, "pp", {{"paketti", 2}, {"taustaseitti", 1}, {"hamy", 1}, {"polkky", 1}, {"vipu", 2},
                                   {"pkaarme", 2}, {"lepakko", 2}, {"lyhty", 2}, {"valomaski", 1}, {"bansku", 1},
                                   {"omena", 2}, {"reunus", 0}}, {{1, 2}}},
    {10, 90, 70, 0.5, 0, 3, "zzz", {{"seepra", 3}, {"kroko", 2}, {"pkaarme", 1}, {"piikit", 2}, {"lyhty", 2},
                                    {"valomaski", 1}, {"bansku", 3}, {"reunus", 1}}, {{1, 3}}},
    {11, 90, 70, 0.5, 0, 4, "4f", {{"kala", 8}, {"kroko", 1}, {"lyhty", 2}, {"valomaski", 1}, {"vesi", 1},
                                   {"reunus", 1}}, {{1, 4}}},
    {12, 70, 40, 0.5, 0, 1, "n>M", {{"pnorsu1", 1}, {"pkaarme", 1}, {"lepakko", 1}, {"dynamiitti", 1}, {"laatikko", 1},
                                    {"taskulamppu", 1}, {"bambu", 1}, {"bansku", 3}, {"reunus", 1}}, {{1, 1}}},
    {13, 90, 70, 0.5, -90, 3, "nnn", {{"pnorsu1", 2}, {"pnorsu2", 1}, {"dynamiitti", 4}, {"kivipaasi", 6},
                                      {"taskulamppu", 1}, {"valomaski", 1}, {"piuha", 8}, {"bansku", 1}, {"omena", 1},
                                      {"reunus", 0}}, {{1, 3}}},
    {14, 90, 70, 0.7, -90, 2, "kk", {{"kroko", 2}, {"vesi", 3}, {"taskulamppu", 1}, {"valomaski", 1}, {"piuha", 14},
                                     {"puu", 1}, {"bansku", 2}, {"reunus", 0}}, {{1, 2}}},
    {15, 90, 60, 0.6, 0, 2, "zz", {{"seepra", 2}, {"lepakko", 3}, {"tynnyri", 1}, {"kivipaasi", 1}, {"sirkkeli", 2},
                                   {"kaarmepaa", 1}, {"pkaarme", 1}, {"palmujuuri", 3}, {"vesi", 1}, {"taustapala", 1},
                                   {"reunus", 4}}, {{1, 2}}},
    {31, 60, 50, 0.6, 0, 7, "qAQ", {{"apina", 7}, {"lyhty", 1}, {"valomaski", 1}, {"piuha", 13}, {"kaarmepaa", 1},
                                    {"keihas", 4}, {"olkikatto", 5}, {"bambu", 14}, {"reunus", 0}}, {{1, 7}}},
    {32, 90, 80, 0.6, 0, 8, "qpQ", {{"paketti", 8}, {"lepakko", 3}, {"vesi", 2}, {"taskulamppu", 1}, {"valomaski", 1},
                                    {"reunus", 4}}, {{1, 8}}},
    {41, 99999, 99999, 0.6, 0, 3, "q+Q", {{"polkky", 1}, {"vipu", 1}, {"kirves", 2}, {"lepakko", 4}, {"dynamiitti", 2},
                                          {"vesi", 1}, {"bambu", 6}, {"lyhty", 2}, {"valomaski", 1}, {"reunus", 0}}, {}},
    // A club's head and a motor saw's blade are counted among the saws.
    {42, 99, 99, 0.5, 0, 0, "q+Q", {{"lyhty", 1}, {"valomaski", 1}, {"piikit", 2}, {"sirkkeli", 4}, {"liukuhihna1", 2},
                                    {"liukuhihnaratas2", 4}, {"nuija", 1}, {"kirves", 1}, {"keihas", 2}, {"moposaha", 1},
                                    {"reunus", 1}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
