#include <cmath>
#include <functional>
#include <map>

#include "core/predators.hpp"
#include "core/sound_effects.hpp"
#include "devtools/debugmenu.hpp"
#include "devtools/leveltehdas.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

/// Up to 14 significant digits, and no trailing zeros.
std::string number(double value) { return fmt::format("{:.14g}", value == 0 ? 0.0 : value); }
std::string floored(double value) { return number(std::floor(value)); }
std::string word(bool value) { return value ? "true" : "false"; }
double roundedScale(double scale) { return std::floor(scale * 1000 + 0.5) / 1000; }

/// x, y and the rotation, floored, as most lines have them. Some constructors place the object that
/// they give this far from the point that they are given, in its own units, turned with it.
std::string place(const GameObject& made, Vec2 builtFrom = {}) {
    const Vec2 point = made.position() - (builtFrom * level.z * made.skaala).rotated(made.rotation());
    return fmt::format("{}, {}, {}", floored(point.x), floored(point.y), floored(made.rotation()));
}
/// The same followed by the kept scale.
std::string placeAndScale(const GameObject& made, Vec2 builtFrom = {}) {
    return place(made, builtFrom) + ", " + number(made.skaala);
}

// How far from their constructor's point a snake's head and a spruce's root lie.
constexpr Vec2 kSnakeHeadAt{0, 10};
constexpr Vec2 kSpruceRootAt{0, 30};

using Template = std::function<std::optional<std::string>(GameObject&)>;

const std::map<std::string_view, Template>& mainTable() {
    static const std::map<std::string_view, Template> table{
        {"maa",
         [](GameObject& o) {
             return fmt::format("teeMaata({}, {}, {}, {})", o.nro, o.maatyyppi, placeAndScale(o), o.flip);
         }},
        {"kivipaasi",
         [](GameObject& o) -> std::optional<std::string> {
             if (!o.kiinni) {
                 return {};
             }
             return fmt::format("teeKivipaasi({}, {}, {}, {}, {})", o.nro, o.ptyyppi, placeAndScale(o), o.flip,
                                word(*o.kiinni));
         }},
        {"puu",
         [](GameObject& o) {
             return fmt::format("teePuu({}, {}, {}, {})", o.nro, o.ptyyppi, placeAndScale(o), o.flip);
         }},
        {"norsu", [](GameObject& o) { return fmt::format("teeNorsu({}, {})", floored(o.x()), floored(o.y())); }},
        {"kaarmepaa",
         [](GameObject& o) {
             const Snake& snake = o.state<Snake>();
             return fmt::format("teeKaarme({}, {}, {}, {})", snake.mikakaarme, snake.pituus,
                                placeAndScale(o, kSnakeHeadAt), word(snake.liikkuu));
         }},
        {"pnorsu1",
         [](GameObject& o) {
             return fmt::format("teePikkuNorsu({}, {}, {})", o.state<Calf>().laji, placeAndScale(o), o.flip);
         }},
        {"apina",
         [](GameObject& o) {
             return fmt::format("teeApina({}, {})", o.state<Monkey>().apinatyyppi, placeAndScale(o));
         }},
        {"kala",
         [](GameObject& o) { return fmt::format("teeKala({}, {})", o.state<Fish>().kalatyyppi, placeAndScale(o)); }},
        {"kroko", [](GameObject& o) { return fmt::format("teeKroko({}, {})", placeAndScale(o), o.flip); }},
        {"panda", [](GameObject& o) { return fmt::format("teePanda({})", placeAndScale(o)); }},
        {"bansku", [](GameObject& o) { return fmt::format("teeSuupala(1,{})", placeAndScale(o)); }},
        {"kookos",
         [](GameObject& o) {
             return fmt::format("teeKookos({}, {})", placeAndScale(o),
                                word(o.state<Coconut>().kookoskiinni.value_or(false)));
         }},
        {"kultaraha", [](GameObject& o) { return fmt::format("teeRaha(1,{})", placeAndScale(o)); }},
        {"palmujuuri", [](GameObject& o) { return fmt::format("teePalmu({})", placeAndScale(o)); }},
        {"keihas", [](GameObject& o) { return fmt::format("teeKeihas({}, true)", placeAndScale(o)); }},
        {"kuusirunko", [](GameObject& o) { return fmt::format("teeKuusi({})", placeAndScale(o, kSpruceRootAt)); }},
        {"dynamiitti", [](GameObject& o) { return fmt::format("teeDynamiitti({})", placeAndScale(o)); }},
        {"laatikko", [](GameObject& o) { return fmt::format("teeLaatikko({})", placeAndScale(o)); }},
        {"paketti",
         [](GameObject& o) {
             return fmt::format("teePaketti({}, {}, {})", o.nro, placeAndScale(o),
                                word(o.state<Parcel>().kevyt.value_or(true)));
         }},
        {"kivi",
         [](GameObject& o) {
             return fmt::format("teeKivi({}, {}, {})", o.state<Rock>().kivenmuoto, placeAndScale(o),
                                word(o.kiinni.value_or(false)));
         }},
        {"lyhty",
         [](GameObject& o) {
             const Lantern& lantern = o.state<Lantern>();
             return fmt::format("teeLyhty({}, {}, {})", lantern.lyhtyteho, placeAndScale(o), number(lantern.valoteho));
         }},
        {"soihtu",
         [](GameObject& o) {
             const Torch& torch = o.state<Torch>();
             return fmt::format("teeSoihtu({}, {}, {}, {})", torch.soihtutyyppi, placeAndScale(o),
                                word(torch.tulikulma), o.flip);
         }},
        {"sirkkeli",
         [](GameObject& o) {
             const std::string start =
                 fmt::format("teeSirkkeli({}, {}, {}", floored(o.x()), floored(o.y()), number(o.skaala));
             const Saw* saw = o.findState<Saw>();
             return saw != nullptr ? fmt::format("{}, {})", start, number(saw->suunta)) : start + ")";
         }},
        {"pata", [](GameObject& o) { return fmt::format("teePata({})", placeAndScale(o)); }},
        {"konginpidike", [](GameObject& o) { return fmt::format("teeKongi({})", placeAndScale(o)); }},
        {"norsupatsas1",
         [](GameObject& o) {
             return fmt::format("teeNorsuPatsas({}, {}, {}, {})", o.nro, place(o),
                                number(roundedScale(o.skaala * level.z)), o.flip);
         }},
        {"piuhaalku",
         [](GameObject& o) {
             const Cable& cable = o.state<Cable>();
             const auto nameOf = [](Object end) { return end ? std::string(end->myName.text()) : std::string("nil"); };
             const std::string start =
                 fmt::format("teePiuha({}, {}, {}, {}", o.nro, cable.pituus, placeAndScale(o), nameOf(cable.kiinniA));
             return cable.kiinniB ? fmt::format("{}, {})", start, nameOf(cable.kiinniB)) : start + ")";
         }},
        {"vesi",
         [](GameObject& o) {
             const Pool& pool = o.state<Pool>();
             // A pool built without a flow is written without one.
             const std::string start =
                 fmt::format("teeVesi({}, {}, {}", pool.vesipalikka, pool.vesityyppi, placeAndScale(o));
             return pool.virtaus ? fmt::format("{}, {})", start, number(*pool.virtaus)) : start + ")";
         }},
        {"maali", [](GameObject& o) { return fmt::format("teeMaali({}, {})", floored(o.x()), floored(o.y())); }},
        {"vipulaatikko",
         [](GameObject& o) {
             return fmt::format("teeVipu(viputoiminto, vipukohde, {}, X mihin, Y mihin, ms Aika)", placeAndScale(o));
         }},
        {"kiinasilta",
         [](GameObject& o) {
             const double bridgeUnit = 2 * level.z;
             return fmt::format("teeKiinaSilta({}, {}, {})", place(o), number(o.sx / bridgeUnit),
                                number(o.sy / bridgeUnit));
         }},
        {"kiinalyhty",
         [](GameObject& o) {
             return fmt::format("teeKiinaLyhty({}, {})", placeAndScale(o), o.state<PaperLantern>().kiinni.text());
         }},
        {"paviljonki",
         [](GameObject& o) {
             return fmt::format("teePaviljonki({}, {}, {})", o.nro, placeAndScale(o), o.state<Pavilion>().tintti);
         }},
    };
    return table;
}

/// Kinds that share another's line.
std::string_view templateOf(Name name) {
    if (name == "pnorsu2") {
        return "pnorsu1";
    }
    if (name == "ninjaapina") {
        return "apina";
    }
    if (name == "norsupatsas2") {
        return "norsupatsas1";
    }
    return name.text();
}

bool isSkipped(Name name) {
    return name == "ulkona" || name == "karsa" || name == "apinahanta" || name == "ninjaapinahanta" || name == "aisti";
}

std::optional<std::string> backgroundLine(GameObject& o) {
    const std::string dx = number(std::floor(o.x()) - kCentre.x);
    const std::string dy = number(std::floor(o.y()) - kCentre.y);
    if (o.myName == "taustapala") {
        const BackgroundPiece* piece = o.findState<BackgroundPiece>();
        return fmt::format("teeTaustaPala({}, {}, {}, {}, {}, {})", o.nro, dx, dy, floored(o.rotation()),
                           number(o.skaala), word(piece != nullptr && piece->tummaksi));
    }
    if (o.myName == "taustapuska") {
        return fmt::format("teeTaustaPuska({}, {}, {})", o.nro, place(o), number(roundedScale(o.skaala)));
    }
    return {};
}

} // namespace

std::optional<std::string> koodirivi(Object child) {
    if (!child) {
        return {};
    }
    const auto found = mainTable().find(templateOf(child->myName));
    return found != mainTable().end() ? found->second(*child) : std::nullopt;
}

std::optional<std::string> levelkoodilista(Object child) {
    if (!child) {
        return {};
    }
    child->skaala = roundedScale(child->skaala);
    if (std::optional<std::string> line = koodirivi(child)) {
        printtaa(*line);
        return line;
    }
    if (child->myName == "bambu") {
        printtaa(fmt::format("Bambu: {}, {}, {}, {}", number(child->x()), number(child->y()), number(child->rotation()),
                             number(child->skaala)));
    } else if (isSkipped(child->myName)) {
        return {};
    }
    const std::string_view name = child->myName ? child->myName.text() : std::string_view("nimeton");
    printtaa(fmt::format("Puuttuu: {}({}, {}, {})", name, number(child->x()), number(child->y()),
                         floored(child->rotation())));
    return {};
}

bool pukkaaKoodi() {
    aani(Sound::Click);
    printtaa("---KOODI ALKAA---");
    std::string kokokoodi = "Koodi: ";
    for (const Object child : objectsOf(layers.taustaGroup)) {
        if (const std::optional<std::string> line = backgroundLine(*child)) {
            printtaa(*line);
            kokokoodi += *line + "; ";
        }
    }
    for (const NodeHandle layer : {layers.runkoGroup, layers.maailmaoliot, layers.elukatGroup}) {
        for (const Object child : objectsOf(layer)) {
            if (const std::optional<std::string> line = levelkoodilista(child)) {
                kokokoodi += *line + "; ";
            }
        }
    }
    printtaa("---KOODI LOPPUU---");
    printtaa("------------------");
    printtaa(kokokoodi);
    printtaa("------------------");
    store().write("koodi", kokokoodi);
    return store().save();
}

} // namespace ronkoland
