/*
 * Builds a fixed scene of sample objects and reads back the text that pukkaaKoodi writes for it.
 * The settings come first, as they fix the size factor and the physics scale, then the objects,
 * and last the reading, which takes the level as it stands at that moment. The functions pass
 * nothing to each other directly: they meet in the global level, the physics and the store.
 */
#include "codegen/samples.hpp"

#include "core/state.hpp"
#include "devtools/leveltehdas.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {

void sampleSettings() {
    level.z = 0.8;
    // The scale is derived from level.z, so z must be set first: 30 * 0.8 gives 24.
    physics().setScale(30 * level.z);
    level.taustakuva = "viidakko";
}

void buildSamples() {
    teeNorsu(100, 650);
    teeMaata(4, 2, 300, 600, 10, 2, 2);
    teeMaata(1, 3, 900, 650, 0, 1.25, 1);
    teeKivipaasi(3, 2, 640, 300, -20, 1, -1, true);
    teeKivipaasi(5, 1, 500, 200, 0, 0.75, 1, false);
    teePuu(2, 1, 1100, 400, 0, 1, -1);
    teeKaarme(1, 8, 700, 150, 0, 1, false);
    teePikkuNorsu(1, 400, 400, 15, 1, 1);
    teePikkuNorsu(2, 450, 400, 0, 0.8, -1);
    teeApina(1, 600, 500, 0, 1);
    teeApina(2, 650, 500, 0, 1.1);
    teeKroko(800, 500, 0, 1, -1);
    teeKala(2, 850, 300, 0, 1);
    teeKala(1, 880, 320, 0, 0.9);
    teePanda(950, 200, 0, 1);
    teeSuupala(1, 200, 300, 0, 0.6);
    teeKookos(220, 250, 0, 1, false);
    teeKookos(260, 250, 0, 0.5, true);
    teeRaha(1, 300, 250, 0, 1);
    teePalmu(1000, 700, 0, 1);
    teeKeihas(340, 200, 30, 0.7, true);
    teeKuusi(1200, 650, 0, 1);
    teeDynamiitti(380, 150, 0, 1);
    teeLaatikko(420, 150, 45, 1);
    teePaketti(1, 550, 300, 0, 1.35);
    teePaketti(2, 560, 350, 0, 1, false);
    teeKivi(1, 600, 600, 0, 0.7, false);
    teeKivi(3, 620, 650, 0, 1, true);
    teeSoihtu(2, 1070, 312, 0, 1, false, 1);
    teeSirkkeli(90, 175, 1, -1);
    teePata(700, 620, 0, 1);
    teeKongi(760, 250, 0, 1);
    teeNorsuPatsas(1, 1150, 218, 0, 1, 1);
    teeNorsuPatsas(2, 1200, 218, 0, 0.4, -1);
    teeVesi(1, 1, 200, 500, 0, 1, 0);
    teeVesi(2, 2, 300, 520, 0, 1, 0);
    // With the last argument left out, unlike the two calls above, this one covers the default as
    // well.
    teeVesi(2, 1, 640, 741, 0, 1.29);
    teeLyhty(0, 480, 420, 0, 1);
    teeLyhty(1, 520, 420, 20, 0.8, 0.6);
    teeMaali(1000, 150);
    teeKiinaSilta(669, 603, 0, 1.5, 1);
    teePaviljonki(1, 900, 400, 0, 1, 1);
    teePaviljonki(3, 950, 400, 0, 1, 2);
    teeTaustaPala(5, -690, -20, 190, 4, false);
}

std::vector<std::string> writtenLines() {
    pukkaaKoodi();
    std::string text = store().readText("koodi");
    std::vector<std::string> lines;
    const std::string_view start = "Koodi: ";
    text.erase(0, start.size());
    // Only text followed by "; " becomes a line: "a; b; c" yields a and b, and the rest is
    // dropped. The + 2 skips the separator itself.
    for (std::size_t at = text.find("; "); at != std::string::npos; at = text.find("; ")) {
        lines.push_back(text.substr(0, at));
        text.erase(0, at + 2);
    }
    return lines;
}

} // namespace ronkoland
