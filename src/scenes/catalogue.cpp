/*
 * Maps scene codes to the functions that fill a Storyboard. sceneCodes() lists the codes in table
 * order, and storyboardOf() runs the function for one code on a new storyboard and returns it.
 */
#include "scenes/catalogue.hpp"

#include <array>

namespace ronkoland {
namespace {

struct Entry {
    int code;
    void (*script)(Storyboard&);
};

// clang-format off
constexpr auto kScenes = std::to_array<Entry>({
    {10, juonikpl10}, {11, juonikpl11},
    {20, juonikpl20}, {21, juonikpl21}, {22, juonikpl22}, {23, juonikpl23}, {24, juonikpl24}, {25, juonikpl25},
    {30, juonikpl30}, {31, juonikpl31},
    {40, juonikpl40}, {41, juonikpl41}, {42, juonikpl42},
    {50, juonikpl50}, {51, juonikpl51}, {52, juonikpl52}, {53, juonikpl53},
    {60, juonikpl60}, {61, juonikpl61},
    {70, juonikpl70}, {71, juonikpl71}, {72, juonikpl72},
    {1010, juonikpl1010}, {1011, juonikpl1011}, {1012, juonikpl1012}, {1013, juonikpl1013},
    {1021, juonikpl1021}, {1022, juonikpl1022}, {1023, juonikpl1023},
});
// clang-format on

} // namespace

std::vector<int> sceneCodes() {
    std::vector<int> codes;
    for (const Entry& entry : kScenes) {
        codes.push_back(entry.code);
    }
    return codes;
}

Storyboard storyboardOf(int code) {
    Storyboard scene;
    for (const Entry& entry : kScenes) {
        // The first match wins, so a code entered twice would reach only its first function.
        if (entry.code == code) {
            entry.script(scene);
            return scene;
        }
    }
    // An unknown code, such as 12, is logged, and the caller still gets a storyboard with an
    // ending rather than an exception.
    logError("there is no story scene {}", code);
    scene.step(1000); // The curtain opens before it closes.
    scene.endWithLevel();
    return scene;
}

} // namespace ronkoland
