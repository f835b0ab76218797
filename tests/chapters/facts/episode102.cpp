#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// A spruce is counted by its trunk, a pool's ice by its lid, a detonator by its plunger and a conveyor by its belt; the
// slabs include the see-through struts and a burning weight's hub and weight, and the blades a chainsaw's and the
// club's head. Last come the objectives of each class.
// clang-format off
const ChapterFacts kFacts(102, {
    {1, 80, 70, 1, 0, 2, "2P", {{"maa", 5}, {"kuusirunko", 4}, {"vesi", 1}, {"jaata1", 1}, {"rajaytinnappi", 1},
                                {"dynamiitti", 1}, {"poro", 1}, {"lahja", 2}}, {{1, 2}, {3, 1}}},
    {2, 90, 80, 1, 0, 4, "4P", {{"maa", 5}, {"kuusirunko", 1}, {"liukuhihna1", 2}, {"liukuhihnaratas2", 1},
                                {"sirkkeli", 1}, {"piikit", 1}, {"kivipaasi", 1}, {"lahja", 4}}, {{1, 4}}},
    {3, 99, 65, 0.5, -90, 6, "6P", {{"maa", 2}, {"liukuhihna1", 2}, {"liukuhihnaratas2", 1}, {"sirkkeli", 1},
                                    {"polkky", 4}, {"kivipaasi", 3}, {"bansku", 1}, {"omena", 1}, {"ananas", 1},
                                    {"lahja", 6}}, {{1, 6}}},
    {6, 80, 60, 1, 0, 2, "2P", {{"maa", 6}, {"kuusirunko", 1}, {"luukku", 1}, {"polkky", 1}, {"vipu", 1},
                                {"rajaytinnappi", 1}, {"dynamiitti", 2}, {"kivipaasi", 2}, {"poro", 1}, {"lahja", 2}},
                                {{1, 2}, {3, 1}}},
    {8, 55, 45, 0.8, 0, 3, "ZZZ", {{"maa", 2}, {"sirkkeli", 2}, {"polkky", 2}, {"kivipaasi", 2}, {"bambu", 1},
                                   {"vesi", 1}, {"jaata2", 1}, {"keihas", 4}, {"poro", 3}}, {{1, 3}}},
    {10, 80, 60, 0.4, -90, 2, "ZZ", {{"maa", 2}, {"kivipaasi", 9}, {"polkky", 2}, {"sirkkeli", 2}, {"piikit", 2},
                                     {"soihtu", 3}, {"vipu", 1}, {"poro", 2}}, {{1, 2}}},
    {11, 99, 85, 0.5, -90, 4, "ZZZZ", {{"maa", 8}, {"keihas", 7}, {"dynamiitti", 2}, {"poro", 4}}, {{1, 4}}},
    {12, 70, 60, 0.6, 0, 2, "ZZ", {{"maa", 0}, {"polkky", 3}, {"vipu", 2}, {"sirkkeli", 3}, {"liukuhihna1", 2},
                                   {"kivipaasi", 6}, {"poro", 2}}, {{1, 2}}},
    {13, 99, 85, 0.3, 0, 3, "ZZZ", {{"maa", 3}, {"kivipaasi", 13}, {"bansku", 1}, {"omena", 2}, {"ananas", 1},
                                    {"lyhty", 1}, {"valomaski", 1}, {"piuhaalku", 1}, {"piuha", 10}, {"vesi", 1},
                                    {"jaata2", 1}, {"luukku", 1}, {"piikit", 1}, {"kuusirunko", 1}, {"keihas", 1},
                                    {"vipu", 2}, {"sirkkeli", 1}, {"polkky", 1}, {"poro", 3}}, {{1, 3}}},
    {14, 99, 85, 0.5, 0, 4, "ZZZZ", {{"maa", 7}, {"sirkkeli", 3}, {"keihas", 2}, {"vesi", 1}, {"jaata2", 1},
                                     {"piikit", 1}, {"kivipaasi", 2}, {"lyhty", 1}, {"valomaski", 1}, {"poro", 4}},
     {{1, 4}}},
    {31, 99, 99, 0.5, 0, 9, "qPQ", {{"maa", 8}, {"vesi", 1}, {"jaata1", 1}, {"dynamiitti", 1}, {"sirkkeli", 1},
                                   {"polkky", 1}, {"kivipaasi", 2}, {"vipu", 2}, {"piikit", 3}, {"lahja", 8}},
                                   {{1, 8}}},
    {32, 99, 99, 0.4, 0, 8, "qPQ", {{"maa", 4}, {"reunus", 1}, {"liukuhihna1", 2}, {"polkky", 4}, {"kivipaasi", 4},
                                   {"piikit", 2}, {"kuusirunko", 2}, {"lahja", 8}}, {{1, 8}}},
    {41, 99999, 99999, 0.5, 0, 0, "q+Q", {{"maa", 4}, {"kivipaasi", 8}, {"vesi", 1}, {"jaata2", 1}, {"sirkkeli", 4},
                                          {"kirves", 1}, {"moposaha", 2}, {"nuija", 1}, {"dynamiitti", 2},
                                          {"kuusirunko", 3}}, {}},
    {42, 99999, 99999, 0.5, 0, 0, "q+Q", {{"maa", 6}, {"kivipaasi", 8}, {"polkky", 1}, {"vesi", 1}, {"jaata1", 1},
                                          {"kuusirunko", 1}, {"kirves", 1}, {"moposaha", 2}, {"nuija", 1},
                                          {"sirkkeli", 3}, {"piikit", 3}, {"dynamiitti", 2}}, {}},
});
// clang-format on

} // namespace
} // namespace ronkoland
