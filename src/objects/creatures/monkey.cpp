/*
 * Builds a monkey: a body, a tail of three segments jointed one to the next, and for a ninja also
 * a sense around it. The order counts: the general tags come first and are then adjusted, the tail
 * is hung on while the body is still upright, and the zombie and ninja steps need the finished
 * tail, which they reach through the Monkey state.
 */
#include "objects/creatures/monkey.hpp"

#include "core/creatures.hpp"
#include "core/zombies.hpp"
#include "objects/creatures/mammal.hpp"

namespace ronkoland {
namespace {

constexpr int kNinja = 2;
constexpr int kZombieLook = 3;

constexpr Outline kBody{{0, -32}, {12, -23}, {26, -11}, {6, 26}, {-16, 25}, {-20, 1}, {-10, -32}};
/// These are not scaled with the monkey.
constexpr std::array kPieces{Outline::box({-30, -50}, {20, 10}), Outline::box({-30, -10}, {0, 50}),
                             Outline::box({0, -10}, {20, 50})};

struct TailPlace {
    Vec2 centre;
    Vec2 hinge;
};

// Offsets from the body's centre. Segments are 22 long and 17 apart, so neighbours overlap and are
// hinged within the overlap: the first covers -38 to -16, the second -55 to -33, and they are
// joined at -38.
constexpr std::array<TailPlace, 3> kTail{{{{-27, 15}, {-18, 10}}, {{-44, 15}, {-38, 15}}, {{-61, 15}, {-54, 15}}}};
constexpr Outline kTailSegment = Outline::box({-11, -3}, {11, 3});
constexpr double kSenseRadius = 130;

void addTail(Object monkey, bool ninja, double unit) {
    const Image picture(ninja ? "kuvat/apinanhanta2.png" : "kuvat/apinanhanta1.png");
    Object holder = monkey;
    for (std::size_t index = 0; index < kTail.size(); ++index) {
        const auto [centre, hinge] = kTail[index];
        const Object segment = newObject(layers.maailmaoliot, picture, monkey->position() + centre * unit, 0.15 * unit);
        makeLimb(segment, ninja ? Name("ninjaapinahanta") : Name("apinahanta"), monkey);
        // This and the next line override what makeLimb may have set, so they must follow it. Only
        // the last segment, with index 2, stays palava.
        segment->palasiksi = BreakMode::CutLoose;
        segment->palava = index + 1 == kTail.size();
        segment->addBody(BodyType::Dynamic, solid(kTailSegment, unit, {10, 0, 0.1}));
        segment->jointti = pivot(holder, segment, monkey->position() + hinge * unit, -kLimbBend, kLimbBend);
        // The next segment hangs from this one, not from the body.
        holder = monkey->state<Monkey>().apinahanta[index] = segment;
    }
}

void addSense(Object monkey, double unit) {
    const Object sense = newObject(layers.maailmaoliot, Group{}, monkey->position(), unit);
    sense->myName = "aisti";
    sense->koko = monkey->skaala;
    sense->isanta = monkey;
    sense->sensori = true;
    sense->katseblokki = true;
    sense->palasiksi = BreakMode::Never;
    sense->addBody(BodyType::Dynamic, {Circle{kSenseRadius * unit}, {0, 0, 0}, true});
    sense->setRule(onApinaAistiCollision);
    pivot(monkey, sense, monkey->position());
    monkey->apinaaisti = sense;
    monkey->swallowedWith.push_back(sense);
}

/// A ninja can't be held for long, and is none the worse for losing its tail.
void makeSlippery(Object monkey) {
    monkey->putoaa = true;
    monkey->putoaaAika = 2000;
    for (const Object segment : monkey->state<Monkey>().apinahanta) {
        // Undoes what makeLimb set, so the tail has to be there already.
        segment->orja = false;
        segment->putoaa = true;
        segment->putoaaAika = 800;
    }
}

} // namespace

Object teeApina(int kind, double x, double y, double rotation, double scale) {
    if (!hasKind("teeApina", kind, 1, 3)) {
        return {};
    }
    const bool ninja = kind == kNinja;
    const double unit = level.z * scale;
    const Image picture(fmt::format("kuvat/apinanen{}.png", building.onZombi ? kZombieLook : kind));
    const Object monkey = newObject(layers.elukatGroup, picture, {x, y}, 0.27 * unit);
    makeMammal(monkey, ninja ? Name("ninjaapina") : Name("apina"), Sound::Monkey, scale);
    monkey->state<Monkey>().apinatyyppi = kind;
    // Overrides the value that makeMammal has just set.
    monkey->katseblokki = false;
    makeShreddable(monkey, kPieces, level.z);
    addLooseBody(monkey, solid(kBody, unit, {monkey->density, 2, 0.3}));
    addTail(monkey, ninja, unit);
    // Only the body turns: the joints pull the tail after it.
    monkey->setRotation(rotation);

    if (building.onZombi) {
        makeZombie(monkey, scale);
        for (const Object segment : monkey->state<Monkey>().apinahanta) {
            // Each segment copied the call in makeLimb, and makeZombie is handed only the body.
            silence(segment);
        }
    }
    if (ninja) {
        addSense(monkey, unit);
        makeSlippery(monkey);
    }
    return monkey;
}

} // namespace ronkoland
