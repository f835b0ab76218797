/*
 * Builds a crocodile from three objects welded together: the jaws, which show the picture and
 * react to collisions, a sense that reaches out in front, and a denser body without a picture. The
 * sense and the body take their position and rotation from the jaws, and the sense its flip and
 * scale too, so the jaws must have these set first. The other two are listed in swallowedWith, so
 * that they go with the jaws.
 */
#include "objects/creatures/crocodile.hpp"

#include "core/predators.hpp"
#include "objects/creatures/predator_kit.hpp"

namespace ronkoland {
namespace {

constexpr double kPictureScale = 0.9;
constexpr Vec2 kFrameSize{300, 100};
constexpr std::array kSequences{Sequence{"kroko1", 1, 1, 5000}, Sequence{"kroko2", 1, 7, 250}};

constexpr Outline kJaws = Outline::box({-140, -20}, {-80, 20});
constexpr Outline kBody{{-115, -20}, {-60, -30}, {120, 0}, {30, 35}, {-40, 35}, {-110, 0}};
constexpr Outline kSense = Outline::box({-130, -30}, {130, 30});
/// The same for crocodiles of every size.
constexpr double kSenseReach = 130;

Object newCrocodileSense(Object jaws, Vec2 unit) {
    // Flip 1 faces left, hence the minus. At unit 1 the sense covers the stretch from 260 ahead of
    // the jaws' centre back to the centre itself. At unit 2 it is twice as long but its centre is
    // still 130 ahead, so it reaches 390 ahead and 130 behind.
    const Vec2 position = jaws->position() + Vec2{-kSenseReach * jaws->flip, 0}.rotated(jaws->rotation());
    const Object sense = newSense(position, jaws->rotation(), sensor(kSense, unit), onKrokoAistiCollision);
    sense->aisti = Readiness::Ready;
    sense->koko = jaws->skaala;
    sense->sensori = true;
    sense->state<CrocodileSense>().keskus = jaws;
    weld(jaws, sense, jaws->position());
    return sense;
}

/// The end that is safe to pick it up by.
Object newBody(Object jaws, Vec2 unit) {
    // It shares the jaws' position because both outlines are laid out around the same centre; they
    // overlap from -115 to -80.
    const Object body = newObject(layers.maailmaoliot, Group{}, jaws->position());
    body->setRotation(jaws->rotation());
    body->myName = "krokokroppa";
    body->tyyppi = Tyyppi::Esine;
    body->gravi = 0.1;
    body->palasiksi = BreakMode::Never;
    body->density = 8;
    body->kiinniAani = Sound::CrocodileLunge;
    body->addBody(BodyType::Dynamic, solid(kBody, unit, {body->density, 1, 0.3}));
    weld(jaws, body, jaws->position());
    return body;
}

} // namespace

Object teeKroko(double x, double y, double rotation, double scale, int flip, double gravi) {
    const Vec2 unit = mirrored(level.z * scale, flip);
    const Object jaws = newObject(layers.elukatGroup, Sprite("kuvat/kroko-spritet.png", kFrameSize, kSequences), {x, y},
                                  unit * kPictureScale);
    jaws->setRotation(rotation);
    jaws->myName = "kroko";
    jaws->tyyppi = Tyyppi::Isoelain;
    jaws->maali = building.maaliksi;
    jaws->skaala = scale;
    jaws->flip = flip;
    jaws->gravi = gravi;
    jaws->palasiksi = BreakMode::Never;
    jaws->katseblokki = true;
    jaws->density = 1;
    jaws->lujuus = 200;
    jaws->kiinniAani = Sound::CrocodileLunge;
    jaws->syo = Readiness::Ready;
    addLooseBody(jaws, solid(kJaws, unit, {jaws->density}));
    jaws->setRule(onKrokoCollision);

    jaws->krokoaisti = newCrocodileSense(jaws, unit);
    jaws->swallowedWith = {jaws->krokoaisti, newBody(jaws, unit)};
    return jaws;
}

} // namespace ronkoland
