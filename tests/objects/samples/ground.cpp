/*
 * Enrols two families of samples, the ground pieces and the loose items. Enrolment happens while
 * static objects are initialised, but the build functions are merely stored then and called later.
 * For that reason they copy their loop variables and read level and settings when they run, not
 * when they are listed.
 */
#include "objects/samples.hpp"

namespace ronkoland {
namespace {

constexpr double x = Samples::x;
constexpr double y = Samples::y;

/// All four flips at once; the last two with the low-detail picture.
void buildTerrain(int kind, int material) {
    // The flip picks the quarter of the screen: flip 3 gives x 330 + 620 = 950, y 200 + 400 = 600
    // and a4 = 2. The setting is made before the piece, since it decides which picture the piece
    // gets.
    for (int flip = 0; flip <= 3; ++flip) {
        settings.a4 = 1 + flip / 2;
        teeMaata(kind, material, 330 + 620 * (flip % 2), 200 + 400 * (flip / 2), 0, kind <= 3 ? 1.5 : 2.5, flip);
    }
}

const Samples::Enrol kGround("ground", [](Samples& samples) {
    for (int kind = 1; kind <= 6; ++kind) {
        for (int material = 1; material <= 3; ++material) {
            samples.add(fmt::format("teeMaata-{}-{}", kind, material), [=] { buildTerrain(kind, material); });
        }
    }
    for (int kind = 1; kind <= 9; ++kind) {
        samples.add(fmt::format("teeKivipaasi-{}", kind), [=] {
            teeKivipaasi(kind, 1, x - 330, y, 0, 1, 1, true);
            teeKivipaasi(kind, 2, x + 60, y, 0, 1, -1, false, true);
            // Set between the calls so that the third block alone gets the other detail level.
            settings.a4 = 2;
            teeKivipaasi(kind, 3, x + 390, y, 20, 0.8, -1);
        });
    }
    samples.add("teeReunat", [] { teeReunat(true, true, true, true); });
    samples.add("teePaatti", [] { teePaatti(x, y, level.okulma, 2); });
});

const Samples::Enrol kItems("items", [](Samples& samples) {
    samples.add("teeTynnyri-teeSakki", [] {
        teeTynnyri(1, x - 480, y, 0, 1.8);
        teeTynnyri(1, x - 240, y, 0, 1.8, true);
        teeTynnyri(1, x, y, 0, 1.8, false, true, true);
        teeSakki(1, x + 240, y, 0, 1.8);
        teeSakki(2, x + 480, y, 0, 1.8);
    });
    samples.add("teeLaatikko-teePaketti", [] {
        teeLaatikko(x - 200, y - 150, 0, 2);
        teeLaatikko(x + 200, y - 150, 0, 2, false, true);
        teePaketti(1, x - 200, y + 150, 0, 2);
        teePaketti(2, x + 200, y + 150, 0, 2);
    });
    samples.add("teeLahja-teeRaha", [] {
        for (int kind = 1; kind <= 3; ++kind) {
            // Kind 1 gets 250, 250, 80 as its last three values and kind 3 gets 50, 250, 240.
            teeLahja(kind, 1, 320 * kind, y - 150, 0, 2, 350 - 100 * kind, 250, 80 * kind);
            teeRaha(kind, 320 * kind, y + 150, 0, 2, true);
        }
    });
    samples.add("teeSuupala", [] {
        for (int kind = 1; kind <= 4; ++kind) {
            teeSuupala(kind, 300 * kind - 100, y, 0, 1.4);
        }
    });
    samples.add("small-items", [] {
        teeKookos(140, y, 0, 3, true);
        teeMuna(330, y, 2);
        teePaakallo(530, y, 0, 2);
        teeKartanpala(720, y, 0, 2);
        teeLihanpala(1, 980, y, 0, 2);
        teeLihanpala(2, 1100, y, 0, 2);
    });
});

} // namespace
} // namespace ronkoland
