/*
 * Enrols the mammals, nearly all of them both alive and as zombies, and a second family of charms.
 * Whether an animal is a zombie is not an argument but a flag in building, which a small wrapper
 * sets before it calls the real build function.
 */
#include "objects/samples.hpp"

namespace ronkoland {
namespace {

constexpr double x = Samples::x;
constexpr double y = Samples::y;

const Samples::Enrol kMammals("mammals", [](Samples& samples) {
    for (const bool zombie : {false, true}) {
        const auto add = [&](const std::string& name, const std::function<void()>& build) {
            // Copies the flag and the build function. Both outer variables are gone by the time
            // the sample is built, so capturing them by reference would leave it with dangling
            // references.
            samples.add(zombie ? name + "-zombie" : name, [=] {
                // Set to false as well as true, so the living animals do not depend on what was
                // built before.
                building.onZombi = zombie;
                build();
            });
        };
        add("teeSeepra", [] { teeSeepra(x, y, level.okulma, 1); });
        add("teeSeepra-reindeer", [] { teeSeepra(x, y, level.okulma, 1, true); });
        for (const int kind : {1, 2, 3}) {
            add(fmt::format("teeApina-{}", kind), [=] { teeApina(kind, x, y, level.okulma, 1.5); });
            add(fmt::format("teePikkuNorsu-{}", kind), [=] {
                teePikkuNorsu(kind, x + 80, y - 80, level.okulma, 2, 1);
                teePikkuNorsu(kind, x - 80, y + 80, level.okulma, 2, -1);
            });
        }
    }
    samples.add("teePanda", [] { teePanda(x, y, level.okulma, 1.5); });
});

const Samples::Enrol kCharms("charms", [](Samples& samples) {
    for (const int look : {1, 2, 3, 4}) {
        samples.add(fmt::format("teeVoodooNukke-{}", look),
                    [=] { teeVoodooNukke(look, teePanda(200, 200, 0, 1), x, y, level.okulma, 1.5, 2.5); });
    }
    for (const bool slow : {false, true}) {
        samples.add(fmt::format("teeGraviPallo{}", slow ? "-slow" : ""),
                    [=] { teeGraviPallo(x, y, level.okulma, 1.5, slow); });
    }
    samples.add("teeSensori", [] { teeSensori(3, x, y, level.okulma, 1.5, 1); });
});

} // namespace
} // namespace ronkoland
