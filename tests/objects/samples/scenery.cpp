/*
 * Enrols the scenery: backgrounds and their loose pieces first, then what can be flipped, then the
 * rest. Plants that need something to hold on to get an anchor made in the same call, so that a
 * sample does not rely on another one.
 */
#include "objects/samples.hpp"

namespace ronkoland {
namespace {

constexpr double x = Samples::x;
constexpr double y = Samples::y;

void listBackgrounds(Samples& samples) {
    for (const char* name :
         {"arskalasku", "kiina1", "kiina2", "kiina4", "luola1", "meri1", "norsut", "norsut2", "puu", "tahdet1",
          "tahdet2", "taivas2", "taivas3", "talvi1", "temppeli", "viidakko", "vuoristo", "zombie"}) {
        // Copying name copies a pointer, which stays valid because it points to a string literal.
        samples.add(fmt::format("teeTausta-{}", name), [=] {
            level.sky->setAlpha(0); // The test world has a plain one.
            teeTausta(name, level.isTurned());
            // The turn comes last because level.sky is the new background by then; done earlier,
            // it would turn the hidden one.
            level.sky->setRotation(level.okulma);
        });
    }
    for (int number = 1; number <= 6; ++number) {
        // The zeros are offsets from the middle of the screen, not a position in its corner.
        samples.add(fmt::format("teeTaustaPala-{}", number),
                    [=] { teeTaustaPala(number, 0, 0, level.okulma, 1, level.isTurned()); });
    }
    samples.add("teeTaustaPala-storm", [] { teeTaustaPala(0, 0, 0, 0, 2, false, "myrskypilvi.png"); });
    for (int number = 1; number <= 3; ++number) {
        samples.add(fmt::format("teeTaustaPuska-{}", number), [=] { teeTaustaPuska(number, x, y, level.okulma, 1); });
    }
}

void listFlippables(Samples& samples, int flip) {
    for (int kind = 1; kind <= 5; ++kind) {
        for (const int type : {1, 2}) {
            samples.add(fmt::format("teePuu-{}-{}-flip{}", kind, type, flip),
                        [=] { teePuu(kind, type, x, y, level.okulma, 1, flip); });
        }
    }
    for (int kind = 1; kind <= 3; ++kind) {
        samples.add(fmt::format("teeHauta-{}-flip{}", kind, flip), [=] {
            teeHauta(kind, x, y, level.okulma, 0.5, 0.6, flip, false);
            // The last flag makes this a background grave, which stands beside one that is in
            // play.
            teeHauta(kind, x - 200, y, level.okulma, 0.3, 0.3, flip, true);
        });
    }
    for (const int model : {1, 2}) {
        // The number of the sign changes with the model: 1 for model 1 and 8 for model 2. The one
        // flip is used for both axes.
        samples.add(fmt::format("teeOhjekyltti-{}-flip{}", model, flip),
                    [=] { teeOhjekyltti(model == 1 ? 1 : 8, model, x, y, level.okulma, 1, flip, flip); });
    }
    samples.add(fmt::format("teeVesikasvi-flip{}", flip),
                [=] { teeVesikasvi(teeAnkkuri(true), x, y, level.okulma, 2, flip, 90, 220, 120); });
}

const Samples::Enrol kFamily("scenery", [](Samples& samples) {
    listBackgrounds(samples);
    listFlippables(samples, 1);
    listFlippables(samples, -1);
    samples.add("teePalmu", [] { teePalmu(x, y, level.okulma, 2.5); });
    samples.add("teeKuusi", [] { teeKuusi(x, y, level.okulma, 2.5); });
    for (int kind = 1; kind <= 4; ++kind) {
        samples.add(fmt::format("teeVesikasvit-{}", kind),
                    [=] { teeVesikasvit(kind, teeAnkkuri(true), x, y, level.okulma, 1.5, 150, 220, 120); });
    }
});

} // namespace
} // namespace ronkoland
