#include "objects/creatures/hero.hpp"

#include "core/goal.hpp"
#include "core/trunk.hpp"
#include "objects/building_kit.hpp"
#include "objects/creatures/elephant_shape.hpp"

namespace ronkoland {
namespace {

constexpr int kSeaChapter = 6;
constexpr double kPictureScale = 0.4;
constexpr Vec2 kFrameSize{261, 175};
constexpr std::array kSequences{Sequence{"norsu1", 1, 1, 5000}, Sequence{"norsu2", 1, 8, 300}};

constexpr Outline kTrunk{{-30, -10}, {20, -10}, {25, 0}, {20, 10}, {-30, 10}};
constexpr std::array kTrunkPieces{Outline::box({-50, -40}, {0, 10})};

// How far in front of the body's centre each of these lies.
constexpr double kHingeReach = 30;
constexpr double kTrunkReach = 60;
constexpr double kTipReach = 85;

Sprite spriteFor(int player) {
    if (game.mkappale == kSeaChapter) {
        return {"kuvat/norsu-spritet-3.png", kFrameSize, kSequences};
    }
    return heroSprite(settings.flikka == (player == 1));
}

/// What the body, the trunk and its tip have in common.
Object newHeroPart(Look look, Vec2 position, double scale, int player, double density) {
    const Object part = newObject(layers.maailmaoliot, std::move(look), position, scale);
    part->norsu = true;
    part->tupla = player;
    part->density = density;
    part->lujuus = 200;
    part->katseblokki = true;
    part->kiinniAani = Sound::Elephant;
    part->pistosaani = Sound::Elephant;
    return part;
}

/// The body and the trunk, unlike the tip, can be grabbed and hurt.
Object newFleshPart(Look look, Vec2 position, int player, double density) {
    const Object part = newHeroPart(std::move(look), position, kPictureScale * level.z, player, density);
    part->setRotation(level.okulma);
    part->tyyppi = Tyyppi::Elain;
    part->skaala = level.z;
    part->palava = true;
    part->pistos = true;
    part->syotava = true;
    return part;
}

Object newBody(Vec2 position, int player) {
    const Object hero = newFleshPart(spriteFor(player), position, player, 4);
    hero->myName = "norsu";
    hero->maali = Objective::Deliver;
    hero->putoaa = true;
    hero->putoaaAika = 2500;
    hero->ohjaus = building.ohjaus ? 1 : 0;
    if (game.mkappale != kSeaChapter) {
        hero->gravi = -1;
    }
    makeShreddable(hero, kElephantPieces, level.z * kElephantPieceUnit);
    addLooseBody(hero, solid(kElephantBody, level.z, {hero->density, 0.9, 0.3}));
    hero->setRule(onNorsuPush);
    return hero;
}

Object newTrunk(Object hero, Vec2 position) {
    const Object trunk = newFleshPart(Image("kuvat/karsa.png"), position, hero->tupla, 3);
    trunk->myName = "karsa";
    trunk->isanta = hero;
    trunk->gravi = -0.5;
    makeShreddable(trunk, kTrunkPieces, level.z);
    trunk->addBody(BodyType::Dynamic, solid(kTrunk, level.z, {trunk->density, 0, 0.3}));
    trunk->setRule(onNorsuPush);
    return trunk;
}

/// The tip is most of the hero's weight, which is why a flying hero hangs trunk down.
Object newTip(Object hero, Vec2 position) {
    const Object tip = newHeroPart(Image("kuvat/karsapaa.png"), position, 0.1, hero->tupla, 50);
    tip->myName = "karsamuut";
    tip->tyyppi = Tyyppi::Karsapaa;
    tip->isanta = hero;
    tip->sensori = true;
    tip->palasiksi = BreakMode::LostInPlace;
    // Most of the hero's weight is here, so in the sea, where the body has no lift of its own, a tip that rose would
    // lift the whole hero with it: there the tip takes no lift either, and the hero sinks.
    if (game.mkappale != kSeaChapter) {
        tip->gravi = -0.7;
    }
    tip->addBody(BodyType::Dynamic, {Circle{13 * level.z}, {tip->density, 0, 0}, true});
    tip->setRule(onNorsuCollision);
    return tip;
}

} // namespace

Sprite heroSprite(bool girl) {
    return {girl ? "kuvat/norsu-spritet-2.png" : "kuvat/norsu-spritet.png", kFrameSize, kSequences};
}

Object teeNorsu(double x, double y) {
    const bool isSecond = bool{level.norsu};
    level.tuplanorsu = isSecond && game.tuplapeli;
    if (isSecond && !game.tuplapeli) {
        return {};
    }
    const auto ahead = [&](double reach) { return Vec2{x, y} + alongGravity({reach * level.z, 0}); };

    const Object hero = newBody({x, y}, isSecond ? 2 : 1);
    hero->karsa = newTrunk(hero, ahead(kTrunkReach));
    hero->toFront();
    hero->karsapaa = newTip(hero, ahead(kTipReach));
    hero->swallowedWith = {hero->karsa, hero->karsapaa};

    hero->karsa->jointti = pivot(hero, hero->karsa, ahead(kHingeReach), -30, 30);
    weld(hero->karsa, hero->karsapaa, ahead(kTipReach));
    return hero;
}

} // namespace ronkoland
