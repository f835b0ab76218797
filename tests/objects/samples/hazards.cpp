/*
 * Enrols blades, explosives, waters and lights as four families. Each sample builds its hazard
 * around the middle of the screen, mostly at the level's own angle, which is read when the sample
 * is built. Variants that differ by a flag or a flip are separate samples, with the difference
 * spelled out in the name.
 */
#include "core/waterfall.hpp"
#include "objects/samples.hpp"

namespace ronkoland {
namespace {

constexpr double x = Samples::x;
constexpr double y = Samples::y;

const Samples::Enrol kBlades("blades", [](Samples& samples) {
    samples.add("teeSirkkeli", [] { teeSirkkeli(x, y, 2, 1); });
    samples.add("teePiikit-fixed", [] { teePiikit(x, y, level.okulma, 2, true); });
    samples.add("teePiikit-loose", [] { teePiikit(x, y, level.okulma, 2); });
    // The anchor is made inside the build function because it has to belong to the world in which
    // the spikes are built.
    samples.add("teePiikit-welded", [] { teePiikit(x, y, 0, 2, false, teeAnkkuri()); });
    samples.add("teeKeihas-loose", [] { teeKeihas(x, y, level.okulma, 2); });
    samples.add("teeKeihas-fixed", [] { teeKeihas(x, y, -105, 1.5, true); });
    samples.add("teeKeihas-sturdy", [] { teeKeihas(x, y, 20, 1.5, true, true); });
    samples.add("teeMoposaha-1", [] { teeMoposaha(1, x, y, level.okulma, 2); });
    for (const int flip : {1, -1}) {
        samples.add(fmt::format("teeKirves-flip{}", flip), [=] { teeKirves(x, y, level.okulma, 2, flip); });
        samples.add(fmt::format("teeMoposaha-2-flip{}", flip), [=] { teeMoposaha(2, x, y, level.okulma, 1.5, flip); });
    }
    // Passed as it is, without a lambda, which works as long as the function can be called with no
    // arguments.
    samples.add("teeTaustaLentokone", teeTaustaLentokone);
});

const Samples::Enrol kExplosives("explosives", [](Samples& samples) {
    samples.add("teeDynamiitti", [] { teeDynamiitti(x, y, level.okulma, 2); });
    samples.add("teeDynamiitti-armoured", [] { teeDynamiitti(x, y, level.okulma, 2, {}, true, true); });
    samples.add("teeRajaytin-loose", [] { teeRajaytin(x, y, level.okulma, 1.5); });
    samples.add("teeRajaytin-fixed", [] { teeRajaytin(x, y, level.okulma, 1.5, true); });
});

const Samples::Enrol kWaters("waters", [](Samples& samples) {
    // The kinds are listed one by one because the numbers have gaps.
    for (const int kind : {1, 2, 4, 5, 9}) {
        for (const int type : {1, 2}) {
            samples.add(fmt::format("teeVesi-{}-{}", kind, type),
                        [=] { teeVesi(kind, type, x, y, level.okulma, 1.5); });
        }
    }
    for (const int direction : {0, 90, -90, 180}) {
        samples.add(fmt::format("teeVesiputous-{}", direction), [=] { teeVesiputous(x, y, direction, 1, true, true); });
    }
});

const Samples::Enrol kLights("lights", [](Samples& samples) {
    for (const int flip : {1, -1}) {
        for (const int kind : {1, 2, 3}) {
            // The flipped torch also gets true for the flag before the flip, so these two samples
            // cover both values of each.
            samples.add(fmt::format("teeSoihtu-{}-flip{}", kind, flip),
                        [=] { teeSoihtu(kind, x, y, level.okulma, 2, flip == -1, flip); });
        }
        samples.add(fmt::format("teeLyhty-wall-flip{}", flip), [=] { teeLyhty(-1, x, y, level.okulma, 2, 0, flip); });
    }
    // Number 0 appears twice: here with the last flag set, and in the loop below without it.
    samples.add("teeLyhty-broken", [] { teeLyhty(0, x, y, level.okulma, 2, 0, 1, true); });
    for (int number = 0; number <= 7; ++number) {
        samples.add(fmt::format("teeLyhty-{}", number), [=] { teeLyhty(number, x, y, level.okulma, 2, 0.8); });
        samples.add(fmt::format("teePimeys-{}", number), [=] { teePimeys(number, 0, 0, 0.6, 0, 6, 6); });
    }
});

} // namespace
} // namespace ronkoland
