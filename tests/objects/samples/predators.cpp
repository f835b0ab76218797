/*
 * Enrols bats, spiders, fish, snakes and a crocodile as one family. Nested loops list the
 * combinations of kind, direction and flags, and put each of these into the sample's name.
 */
#include "objects/samples.hpp"

namespace ronkoland {
namespace {

const Samples::Enrol kFamily("predators", [](Samples& samples) {
    constexpr double x = Samples::x;
    constexpr double y = Samples::y;
    samples.add("teeLepakko", [] { teeLepakko(1, x, y, 0, 1.5, 50, -30); });
    // An empty handle stands for the web: this spider has none.
    samples.add("teeHamahakki-0", [] { teeHamahakki({}, 0, x, y, 0, 1.5); });
    for (const int kind : {1, 2}) {
        for (const bool mirror : {false, true}) {
            samples.add(fmt::format("teeTaustaSeitti-{}{}", kind, mirror ? "-mirrored" : ""), [=] {
                const Object web = teeTaustaSeitti(kind, x, y, 0, 1.5, mirror);
                // Web and spider know each other: the web goes into the spider's constructor and
                // the spider back into web->hamy. The spider is placed by offsets of 80, not by x
                // and y, and a mirrored web gets it on the other side.
                web->onHamy = true;
                web->hamy = teeHamahakki(web, kind, mirror ? -80 : 80, -80, 0, 1.5);
            });
        }
        samples.add(fmt::format("teeKala-{}", kind), [=] { teeKala(kind, x, y, 30, 1); });
        samples.add(fmt::format("teeKala-{}-senseless", kind), [=] { teeKala(kind, x, y, 30, 1, true); });
    }
    for (const int kind : {1, 2, 3}) {
        for (const int rotation : {0, 90, -90, 180}) {
            for (const bool moves : {false, true}) {
                // Three kinds, four directions and two settings of the flag make 24 samples; kinds
                // 4 and 5 follow with fewer.
                samples.add(fmt::format("teeKaarme-{}-at-{}{}", kind, rotation, moves ? "" : "-pinned"),
                            [=] { teeKaarme(kind, 8, x, y, rotation, 1.2, moves); });
            }
        }
    }
    for (const int rotation : {0, 90}) {
        samples.add(fmt::format("teeKaarme-4-at-{}", rotation), [=] { teeKaarme(4, 5, x, y, rotation, 1); });
    }
    samples.add("teeKaarme-5", [] { teeKaarme(5, 5, x, y, 0, 1); });
    for (const int flip : {1, -1}) {
        samples.add(fmt::format("teeKroko-flip-{}", flip), [=] { teeKroko(x, y, 20, 1, flip); });
    }
});

} // namespace
} // namespace ronkoland
