#include <algorithm>
#include <array>

#include "core/texts.hpp"
#include "devtools/debugmenu.hpp"
#include "devtools/factory.hpp"
#include "flow/menus/widgets.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

constexpr double kTextSize = 40;
constexpr Vec2 kPlace = kCentre;
/// The height of a page's type and flip texts, just under the editor's menu bar.
constexpr double kToggleRow = 215;

/// What the pages with toggles have chosen.
struct PageState {
    int flip = 0;
    int mtyyppi = 1;
    int ptyyppi = 1;
};

PageState& page() { return perGame<PageState>(); }

NodeHandle layer() { return factory().tehdasAlaGroup; }

/// Empties the sub-menu layer and lays a page's dark backdrop.
void newPage() {
    layer()->clear();
    newRect(layer(), {-50, 90}, {1400, 800}, kBlack)->setAlpha(0.7);
}

NodeHandle addText(std::string words, Vec2 centre, Callback action) {
    const NodeHandle made = gameText(layer(), std::move(words), centre, kTextSize);
    made->onTouch = onPhase(TouchPhase::Ended, std::move(action));
    return made;
}

/// A picture no wider than `width`, and no taller than the page's rows allow.
NodeHandle thumbnail(const std::string& picture, Vec2 centre, double width, Callback action) {
    constexpr double kHeight = 210;
    const NodeHandle made = newImage(layer(), picture, centre);
    const Vec2 size = made->localBounds().size;
    if (size.x > 0 && size.y > 0) {
        made->setScale(std::min({1.0, width / size.x, kHeight / size.y}));
    }
    made->onTouch = onPhase(TouchPhase::Ended, std::move(action));
    return made;
}

void placed(Object object, bool closes) {
    makeEditable(object);
    if (closes) {
        layer()->clear();
    }
}

// ---- Terrain, slabs and trees

/// The terrain page.
void lisaaMaatValikkoon() {
    newPage();
    PageState& state = page();
    constexpr std::array<const char*, 3> kMaterials{"Tyyppi: MAA", "Tyyppi: KALLIO", "Tyyppi: LUMI"};
    constexpr std::array<const char*, 4> kFlips{"FLIP Ei", "FLIP Vaaka", "FLIP Pysty", "FLIP Vaaka+Pysty"};
    addText(kMaterials[static_cast<std::size_t>(state.mtyyppi - 1)], {250, kToggleRow}, [] {
        page().mtyyppi = page().mtyyppi % 3 + 1;
        lisaaMaatValikkoon();
    });
    addText(kFlips[static_cast<std::size_t>(state.flip)], {1030, kToggleRow}, [] {
        page().flip = (page().flip + 1) % 4;
        lisaaMaatValikkoon();
    });
    for (int kind = 1; kind <= 6; ++kind) {
        const Vec2 centre{320 + 320.0 * ((kind - 1) % 3), kind <= 3 ? 350.0 : 590.0};
        const int material = state.mtyyppi;
        const NodeHandle made =
            thumbnail(fmt::format("kuvat/maata_{}_{}.png", kind, material), centre, 260, [kind, material] {
                placed(teeMaata(kind, material, kPlace.x, kPlace.y, 0, 2, page().flip), true);
            });
        made->scaleBy({state.flip == 1 || state.flip == 3 ? -1.0 : 1.0, state.flip >= 2 ? -1.0 : 1.0});
    }
}

/// The slab page.
void lisaaPaadetValikkoon() {
    newPage();
    PageState& state = page();
    constexpr std::array<const char*, 3> kMaterials{"Tyyppi: KIVI", "Tyyppi: LUMINEN", "Tyyppi: ICE"};
    addText(kMaterials[static_cast<std::size_t>(state.ptyyppi - 1)], {250, kToggleRow}, [] {
        page().ptyyppi = page().ptyyppi % 3 + 1;
        lisaaPaadetValikkoon();
    });
    addText(fmt::format("FLIP Vaaka ({})", state.flip), {1030, kToggleRow}, [] {
        page().flip = -page().flip;
        lisaaPaadetValikkoon();
    });
    for (int kind = 1; kind <= 9; ++kind) {
        const Vec2 centre = kind <= 5 ? Vec2{160 + 240.0 * (kind - 1), 350} : Vec2{280 + 240.0 * (kind - 6), 580};
        const int material = state.ptyyppi;
        thumbnail(fmt::format("kuvat/paasikivi_{}.png", kind), centre, 180, [kind, material] {
            placed(teeKivipaasi(kind, material, kPlace.x, kPlace.y, 0, 1, page().flip, true), true);
        })->scaleBy({static_cast<double>(state.flip), 1});
    }
}

/// The tree page.
void lisaaPuutValikkoon() {
    newPage();
    PageState& state = page();
    addText(fmt::format("Tyyppi: {}", state.ptyyppi), {250, kToggleRow}, [] {
        page().ptyyppi = page().ptyyppi % 2 + 1;
        lisaaPuutValikkoon();
    });
    addText("FLIP Vaaka", {1030, kToggleRow}, [] {
        page().flip = -page().flip;
        lisaaPuutValikkoon();
    });
    for (int kind = 1; kind <= 4; ++kind) {
        const Vec2 centre{200 + 300.0 * (kind - 1), 350};
        printtaa(fmt::format("Palikka: {}, {}", centre.x, centre.y));
        const int type = state.ptyyppi;
        thumbnail(fmt::format("kuvat/puu_{}_{}.png", kind, type), centre, 250, [kind, type] {
            placed(teePuu(kind, type, kPlace.x, kPlace.y, 0, 1, page().flip), true);
        })->scaleBy({static_cast<double>(state.flip), 1});
    }
}

// ---- Items, creatures and the others

struct Entry {
    const char* tag;
    const char* picture;
    Object (*place)();
    bool mirrored = false;
};

/// The newest object of this name, for the constructors that give none.
Object newest(Name name) {
    for (const NodeHandle each : {layers.runkoGroup, layers.maailmaoliot, layers.elukatGroup}) {
        const std::vector<Object> found = objectsOf(each, name);
        if (!found.empty()) {
            return found.front();
        }
    }
    return {};
}

constexpr double kX = kPlace.x;
constexpr double kY = kPlace.y;

const std::array kItems{
    Entry{"bansku", "kuvat/bansku.png", [] { return teeSuupala(1, kX, kY, 0, 0.6); }},
    Entry{"kookos", "kuvat/coconut.png", [] { return teeKookos(kX, kY, 0, 1, false); }},
    Entry{"laatikko", "kuvat/laatikko.jpg", [] { return teeLaatikko(kX, kY, 0, 1); }},
    Entry{"dynamiitti", "kuvat/dynamiitti.jpg", [] { return teeDynamiitti(kX, kY, 0, 1); }},
    Entry{"kuusi", "kuvat/kuusenlatva.png", [] { return teeKuusi(kX, kY, 0, 1); }},
    Entry{"palmu", "kuvat/palmulehti.png",
          [] {
              teePalmu(kX, kY, 0, 1);
              return newest("palmujuuri");
          }},
    Entry{"kivi", "kuvat/kivi-pieni-soikea.png", [] { return teeKivi(1, kX, kY, 0, 0.7, false); }},
    Entry{"keihas", "kuvat/keihas.png", [] { return teeKeihas(kX, kY, 0, 0.7, true); }},
};

const std::array kCreatures{
    Entry{"apina1", "kuvat/apinanen1.png", [] { return teeApina(1, kX, kY, 0, 1); }},
    Entry{"apina2", "kuvat/apinanen2.png", [] { return teeApina(2, kX, kY, 0, 1); }},
    Entry{"pikkunorsu", "kuvat/norsu1.png", [] { return teePikkuNorsu(1, kX, kY, 0, 1, 1); }},
    // The snake is taken by the end of its body, not by its head.
    Entry{"kaarme", "kuvat/kaarmepaa1.png",
          [] { return teeKaarme(1, 8, kX, kY, 0, 1, false)->state<Snake>().kroppa2; }},
    Entry{"kroko1", "kuvat/kroko.png", [] { return teeKroko(kX, kY, 0, 1, 1); }, true},
    Entry{"kroko2", "kuvat/kroko.png", [] { return teeKroko(kX, kY, 0, 1, -1); }},
    Entry{"piraija", "kuvat/piraija.png", [] { return teeKala(2, kX, kY, 0, 1); }},
    Entry{"panda", "kuvat/panda.png", [] { return teePanda(kX, kY, 0, 1); }},
};

const std::array kOthers{
    Entry{"vesi_1_1", "kuvat/vesi_1_1.png", [] { return teeVesi(1, 1, kX, kY, 0, 1, 0); }},
    Entry{"vesi_1_2", "kuvat/vesi_1_2.png", [] { return teeVesi(1, 2, kX, kY, 0, 1, 0); }},
    Entry{"vesi_2_1", "kuvat/vesi_2_1.png", [] { return teeVesi(2, 1, kX, kY, 0, 1, 0); }},
    Entry{"vesi_2_2", "kuvat/vesi_2_2.png", [] { return teeVesi(2, 2, kX, kY, 0, 1, 0); }},
    Entry{"kiinasilta", "kuvat/kiinasilta.png", [] { return teeKiinaSilta(kX, kY, 0, 1, 1); }},
    Entry{"paviljonki1", "kuvat/kiinatemppeli1.png", [] { return teePaviljonki(1, kX, kY, 0, 1, 1); }},
    Entry{"paviljonki2", "kuvat/kiinatemppeli2.png", [] { return teePaviljonki(12, kX, kY, 0, 1, 1); }},
    Entry{"paviljonki3", "kuvat/kiinatemppeli2.png", [] { return teePaviljonki(13, kX, kY, 0, 1, 1); }},
    Entry{"paviljonki4", "kuvat/kiinatemppeli3.png", [] { return teePaviljonki(3, kX, kY, 0, 1, 1); }},
    Entry{"norsupatsas", "kuvat/norsupatsas-1.png", [] { return teeNorsuPatsas(1, kX, kY, 0, 1, 1); }},
};

template <std::size_t N>
void entryPage(const std::array<Entry, N>& entries, std::size_t firstRow) {
    newPage();
    for (std::size_t index = 0; index < N; ++index) {
        const bool second = index >= firstRow;
        const std::size_t column = second ? index - firstRow : index;
        const std::size_t inRow = second ? N - firstRow : firstRow;
        const double spacing = 1200.0 / static_cast<double>(inRow);
        const Vec2 centre{40 + spacing * (static_cast<double>(column) + 0.5), second ? 560.0 : 320.0};
        const Entry& entry = entries[index];
        thumbnail(entry.picture, centre, std::min(170.0, spacing - 20), [&entry] {
            printtaa(fmt::format("Lisataan: {}", entry.tag));
            placed(entry.place(), false);
        })->scaleBy({entry.mirrored ? -1.0 : 1.0, 1});
    }
}

struct Category {
    const char* words;
    void (*open)();
};

const std::array<Category, 6> kCategories{{
    {"MaaPalikat (maa, kallio, lumi...)",
     [] {
         page() = {.flip = 0, .mtyyppi = 1};
         lisaaMaatValikkoon();
     }},
    {"Elukat (apinat, pikkunorsut, krokot...)", [] { entryPage(kCreatures, 6); }},
    {"Esineet (banaanit, puut, kivet...)", [] { entryPage(kItems, 6); }},
    {"KiviPaadet (...)",
     [] {
         page() = {.flip = 1, .ptyyppi = 1};
         lisaaPaadetValikkoon();
     }},
    {"Puut (...)",
     [] {
         page() = {.flip = 1, .ptyyppi = 1};
         lisaaPuutValikkoon();
     }},
    {"Muut (maali, vesi..)", [] { entryPage(kOthers, 4); }},
}};

} // namespace

void tehdasLisays() {
    newRect(layer(), {-50, 90}, {1400, 800}, kBlack)->setAlpha(0.7);
    for (std::size_t index = 0; index < kCategories.size(); ++index) {
        addText(kCategories[index].words, {640, 220 + 90.0 * static_cast<double>(index)}, kCategories[index].open);
    }
}

void openCataloguePage(int number) {
    if (number >= 1 && number <= static_cast<int>(kCategories.size())) {
        kCategories[static_cast<std::size_t>(number - 1)].open();
    }
}

} // namespace ronkoland
