/*
 * Builds small loose things such as fruit, coins, a skull or meat. Each maker gets its object from
 * newItem, sets the fields that differ, and adds a round or angular body. The body helpers read
 * `density` and `skaala` from the object, so the density must be set before they are called.
 * Makers that take a kind check it first and give an empty Object when it is out of range.
 */
#include "objects/things/small_items.hpp"

#include "core/shredding.hpp"
#include "objects/building_kit.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

// Shared by all the bodies made here; only density and friction vary from item to item.
constexpr double kBounce = 0.3;

constexpr std::array kBanana{
    Outline{{-26, 12}, {86, -8}, {97, 11}, {35, 52}, {-26, 62}},
    Outline{{-71, -64}, {-63, -22}, {-97, 7}, {-95, -26}, {-91, -63}},
    Outline{{-63, -22}, {-26, 11}, {-26, 62}, {-62, 51}, {-96, 10}},
};
constexpr std::array kPineapple{
    Outline{{-20, -60}, {0, -75}, {20, -60}, {20, 0}, {-20, 0}},
    Outline{{-20, 0}, {20, 0}, {40, 30}, {35, 70}, {20, 90}, {-20, 90}, {-35, 70}, {-40, 30}},
};
constexpr double kAppleRadius = 83;

struct Fruit {
    Name name;
    const char* picture;
    Outlines outlines; ///< None for an apple, which is round.
};

// Row `kind` - 1. The two apples share a name and differ only in their picture, so `nro` is what
// tells them apart.
constexpr std::array kFruits{
    Fruit{"bansku", "kuvat/bansku.png", kBanana},
    Fruit{"omena", "kuvat/omppu1.png", {}},
    Fruit{"omena", "kuvat/omppu2.png", {}},
    Fruit{"ananas", "kuvat/ananas.png", kPineapple},
};

// Points at scale 1.
constexpr double kFruitValue = 2500;
// Indexed by `kind` - 1 and multiplied by the coin's scale: kind 2 at scale 0.5 is worth 3500 *
// 0.5 = 1750.
constexpr std::array kCoinValues{5000.0, 3500.0, 2000.0};

constexpr Outline kSkull{{0, -40}, {35, -15}, {35, 40}, {-5, 40}, {-35, 5}, {-35, -5}, {-25, -35}};
constexpr Outline kMapPiece{{-25, -40}, {50, -40}, {25, 25}, {-35, 25}};
constexpr std::array kMeatChunks{Outline::box({-30, -20}, {0, 30}), Outline::box({0, -20}, {30, 30})};

/// Makes the item so slight that a modest blast counts it as lost.
void makeSlight(Object item) {
    item->density = 0.5;
    item->palasiksi = BreakMode::LostInPlace;
    item->lujuus = 50;
}

// The radius is given for scale 1 and grows with both the level and the item: 25 at `z` 0.5 and
// `skaala` 2 stays 25.
void addRoundBody(Object item, double radius, double friction) {
    addLooseBody(item, Fixture{Circle{radius * level.z * item->skaala}, {item->density, friction, kBounce}});
}

// Takes a set of outlines, so makers with a single one wrap it in an array.
void addAngularBody(Object item, Outlines outlines, double friction) {
    addLooseBody(item, solids(outlines, level.z * item->skaala, {item->density, friction, kBounce}));
}

} // namespace

Object teeSuupala(int kind, double x, double y, double rotation, double scale) {
    if (!hasKind("teeSuupala", kind, 1, 4)) {
        return {};
    }
    const Fruit& sort = kFruits[kind - 1];
    const Object fruit = newItem(sort.name, sort.picture, {x, y}, rotation, scale);
    fruit->tyyppi = Tyyppi::Suupala;
    fruit->nro = kind;
    fruit->density = 1;
    // A fruit that is an objective to deliver keeps `bonus` and `bonuksia` as newItem left them.
    // The points grow with size: 2500 at scale 1, 1250 at scale 0.5.
    if (building.maaliksi != Objective::Deliver) {
        fruit->bonus = true;
        fruit->bonuksia = kFruitValue * scale;
    }
    // The empty outline set is what marks a fruit as round, so a new fruit without outlines would
    // get the apple's radius.
    if (sort.outlines.empty()) {
        addRoundBody(fruit, kAppleRadius, 1);
    } else {
        addAngularBody(fruit, sort.outlines, 1);
    }
    return fruit;
}

Object teeRaha(int kind, double x, double y, double /*rotation*/, double scale, bool bonus) {
    if (!hasKind("teeRaha", kind, 1, 3)) {
        return {};
    }
    const Object coin = newItem("kultaraha", fmt::format("kuvat/kultaraha{}.png", kind), {x, y}, 0, scale, 0.75);
    makeSlight(coin);
    coin->tyyppi = Tyyppi::Suupala;
    coin->nro = kind;
    // Water takes `gravi` as the gravity scale of what enters it, so a coin sinks at 0.6 of the
    // usual pull. The coconut's negative value makes it rise instead.
    coin->gravi = 0.6;
    if (bonus) {
        coin->bonus = true;
        coin->bonuksia = kCoinValues[kind - 1] * scale;
    }
    addRoundBody(coin, 25, 1);
    return coin;
}

Object teeKookos(double x, double y, double /*rotation*/, double scale, std::optional<bool> fixed) {
    const Object coconut = newItem("kookos", "kuvat/coconut.png", {x, y}, 0, scale, 0.7);
    makeSlight(coconut);
    coconut->gravi = -0.1;
    coconut->state<Coconut>().kookoskiinni = fixed;
    addRoundBody(coconut, 15, 1);
    // An absent `fixed` compares unequal to true, so only an explicit true holds the coconut. The
    // body is made as for a loose one and then switched, which leaves its shape and material the
    // same.
    if (fixed == true) {
        coconut->body().setType(BodyType::Static);
    }
    return coconut;
}

Object teeMuna(double x, double y, double scale) {
    const Object egg = newItem("muna", "kuvat/muna.png", {x, y}, 0, scale, 0.9);
    egg->density = 2;
    addRoundBody(egg, 40, 0.3);
    return egg;
}

Object teePaakallo(double x, double y, double rotation, double scale) {
    const Object skull = newItem("paakallo", "kuvat/paakallo.png", {x, y}, rotation, scale, 0.9);
    skull->density = 5;
    addAngularBody(skull, std::array{kSkull}, 0.5);
    return skull;
}

Object teeKartanpala(double x, double y, double rotation, double scale, bool heavy) {
    const Object piece = newItem("kartanpala", "kuvat/kart2.png", {x, y}, rotation, scale, 1.7);
    piece->density = heavy ? 4 : 1.5;
    piece->gravi = 0.2;
    piece->palava = true;
    piece->lujuus = 50;
    addAngularBody(piece, std::array{kMapPiece}, 1);
    return piece;
}

Object teeLihanpala(int kind, double x, double y, double rotation, double scale) {
    if (!hasKind("teeLihanpala", kind, 1, 2)) {
        return {};
    }
    // The pictures are numbered one ahead of the kinds: kind 1 shows apinapala2 and kind 2 shows
    // apinapala3.
    const Object meat =
        newItem("lihapala", fmt::format("kuvat/apinapala{}.png", kind + 1), {x, y}, rotation, scale, 0.4);
    turnToMeat(meat);
    // Runs after turnToMeat, so that the density, break mode and strength set here are the ones
    // that stand.
    makeSlight(meat);
    meat->katseblokki = true;
    meat->gravi = 0.2;
    // Kind 1 takes the box left of the object's centre and kind 2 the one right of it, so neither
    // body is centred on its object.
    addAngularBody(meat, std::array{kMeatChunks[kind - 1]}, 1);
    return meat;
}

} // namespace ronkoland
