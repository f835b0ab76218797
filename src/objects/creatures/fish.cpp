/*
 * Builds a fish and moves it stroke by stroke. The fish, its round sense and its mouth are welded
 * together, and the Fish state ties them to the target. Each stroke brakes the fish's body and
 * then pushes on the mouth, so that the fish is pulled along by its front. A stroke is a chase
 * while kohdeon is set and play is on, and a cruise otherwise. A fish that is out of the water or
 * has no mouth gets no strokes.
 */
#include "objects/creatures/fish.hpp"

#include "objects/creatures/predator_kit.hpp"

namespace ronkoland {
namespace {

constexpr double kPiranhaPictureScale = 1.6;
constexpr Vec2 kFrameSize{150, 80};
constexpr std::array kSequences{Sequence{"piraija1", 1, 1, 5000}, Sequence{"piraija2", 1, 8, 500}};

constexpr Outline kBody{{-90, -20}, {-50, -30}, {50, -20}, {50, 20}, {-50, 30}, {-90, 20}};
constexpr Outline kMouth = Outline::box({-30, -20}, {-20, 20});
constexpr double kMouthReach = 80;
constexpr double kSenseRadius = 400;

constexpr double kChasePush = 50;
// The share of its speed that a fish keeps from one stroke to the next.
constexpr double kChaseGlide = 0.1;
constexpr double kCruiseGlide = 0.2;

void chase(Object fish, Fish& state) {
    // The count goes down by one a stroke: with 3 left the fish makes two more pushes and gives up
    // at the third call. A target that is gone ends the chase at once, and clearing all three
    // fields leaves nothing over for the next one.
    if (--state.kohdekesto <= 0 || !state.kohde) {
        state.kohdeon = false;
        state.kohde = {};
        state.kohdekesto = 0;
        return;
    }
    // Each axis gets a full -1 or 1, so the push is as strong near the target as far from it. At z
    // 1 and scale 1 it is 50 * 1.96 = 98 on each axis; a smaller z makes it larger.
    const Vec2 way{state.suu->x() > state.kohde->x() ? -1 : 1, state.suu->y() > state.kohde->y() ? -1 : 1};
    fish->body().setVelocity(fish->body().velocity() * kChaseGlide);
    state.suu->body().applyImpulse(way * (kChasePush / level.z * state.kalavauhti));
}

void cruise(Object fish, const Fish& state) {
    // The mouth lies 80 units in front, so the stroke follows the fish's heading: at z 1 and scale
    // 1 it is 80 * 0.98 = 78.4, and the random part bends it a little.
    Vec2 stroke = (state.suu->position() - fish->position()) * (state.kalavauhti / 2);
    stroke.x += chance().between(-4, 5);
    stroke.y += chance().between(-4, 5);
    fish->body().setVelocity(fish->body().velocity() * kCruiseGlide);
    state.suu->body().applyImpulse(stroke, fish->position());
}

/// Move the fish: one fish's stroke.
void liikutaKaloja(Object fish) {
    Fish& state = fish->state<Fish>();
    if (!fish->vedessa || !state.suu) {
        return;
    }
    if (state.kohdeon && isPlaying()) {
        chase(fish, state);
    } else {
        cruise(fish, state);
    }
}

Object newFishSense(Object fish, double unit) {
    const Object sense =
        newSense(fish->position(), fish->rotation(), {Circle{kSenseRadius * unit}}, onPiraijaAistiCollision);
    sense->tyyppi = Tyyppi::Kala;
    sense->isanta = fish;
    sense->gravi = 0;
    return sense;
}

Object newMouth(Object fish, double unit) {
    const Object mouth = newObject(layers.maailmaoliot, Group{},
                                   fish->position() + Vec2{kMouthReach * unit, 0}.rotated(fish->rotation()));
    mouth->setRotation(fish->rotation());
    mouth->myName = "kalasuu";
    mouth->tyyppi = Tyyppi::Kalasuu;
    mouth->isanta = fish;
    mouth->vedessa = true;
    mouth->gravi = 0;
    mouth->katseblokki = true;
    mouth->palasiksi = BreakMode::Never;
    mouth->addBody(BodyType::Dynamic, solid(kMouth, unit, {30, 0, 0.15}));
    mouth->setRule(onPiraijaSuuCollision);
    return mouth;
}

} // namespace

Object teeKala(int kind, double x, double y, double rotation, double scale, bool noSense) {
    const double unit = level.z * scale;
    const Object fish = kind == kPiranha
                            ? newObject(layers.elukatGroup, Sprite("kuvat/piraija-sheet.png", kFrameSize, kSequences),
                                        {x, y}, kPiranhaPictureScale * unit)
                            : newObject(layers.elukatGroup, Image("kuvat/kala.png"), {x, y}, unit);
    fish->myName = "kala";
    fish->tyyppi = Tyyppi::Esine;
    fish->maali = building.maaliksi;
    fish->skaala = scale;
    fish->vedessa = true;
    fish->gravi = 0;
    fish->katseblokki = true;
    fish->palasiksi = BreakMode::Never;
    fish->lujuus = 100;
    fish->density = 2;
    addLooseBody(fish, solid(kBody, unit, {fish->density, 0, 0.15}));

    Fish& state = fish->state<Fish>();
    state.kalatyyppi = kind;
    // Larger fish are faster: the factor is 1.96 at scale 1 and 1 at scale 0.6.
    state.kalavauhti = (0.4 + scale) * (0.4 + scale);
    if (!noSense) {
        // Turned before the sense and the mouth are made, because both take their place or angle
        // from the fish.
        fish->setRotation(rotation);
        state.piraijaaisti = newFishSense(fish, unit);
        state.suu = newMouth(fish, unit);
        weld(fish, state.suu, fish->position());
        weld(fish, state.piraijaaisti, fish->position());
        fish->swallowedWith = {state.piraijaaisti, state.suu};
    }
    keepMoving("kala", liikutaKaloja);
    return fish;
}

} // namespace ronkoland
