/*
 * Builds the teaching aids of the first levels: a pause sign, and rings and arrows that fade at a
 * hero's touch. Ring and arrow differ in shape and body type, then both pass through makeGuide,
 * which turns them into sensors with a shared collision rule. The sign has no body; its nodes are
 * held in per-level state, whose destructor removes them.
 */
#include "chapters/chapter01/guides.hpp"

#include "core/start_up.hpp"
#include "core/texts.hpp"

namespace ronkoland::chapter01 {
namespace {

constexpr double kFadeTime = 800;
constexpr int kPauseHintText = 72;
constexpr double kPauseHintWidth = 190;

/// Goes with the level, also from the frame's layer, which the teardown does not empty.
struct PauseHint {
    ~PauseHint() {
        paussiVinkkiKyltti.remove();
        paussiVinkki.remove();
    }

    NodeHandle paussiVinkkiKyltti; ///< The sign.
    NodeHandle paussiVinkki;       ///< Its text.
};

void onGuideCollision(Object guide, const Contact& contact) {
    if (contact.began && contact.other->norsu) {
        // The rule goes first, so that another touch during the fade cannot start a second one.
        guide->clearRule();
        fadeAndRemove(guide, kFadeTime);
    }
}

void makeGuide(Object guide, BodyType type, double alpha) {
    guide->myName = "nuoli";
    guide->tyyppi = Tyyppi::Nuoli;
    guide->setAlpha(alpha);
    guide->addBody(type, {.sensor = true});
    guide->setRule(onGuideCollision);
}

} // namespace

void showPauseHint() {
    // On Apple's systems the clock is at the top centre, in the black frame.
    const bool inFrame = isApplePlatform();
    const NodeHandle layer = inFrame ? layers.letterbox : layers.pelitekstit;
    const Vec2 position = inFrame ? Vec2{800, -50} : Vec2{200, 50};

    // These are references into the level's own PauseHint, so the assignments below store the
    // handles that its destructor will remove.
    auto& [paussiVinkkiKyltti, paussiVinkki] = perLevel<PauseHint>();
    paussiVinkkiKyltti = newImage(layer, "kuvat/ohjekyltti_1.png", position, {0.8, -0.8});
    paussiVinkkiKyltti->setTint(inFrame ? kWhite : Color{60, 50, 40});
    paussiVinkki = gameText(layer, menuText(kPauseHintText), position + Vec2{10, 20}, 30, inFrame ? kBlack : kWhite);
    shrinkToWidth(paussiVinkki, kPauseHintWidth);
}

void guideRing(Object food) {
    Shape circle = Shape::circle(100);
    circle.strokeWidth = 10;
    const Object ring = newObject(layers.taustaGroup, circle, food->position(), 0.9);
    ring->setTint(kTransparent);
    // Dynamic, unlike the arrow, so that the weld can carry the ring along when the food moves.
    makeGuide(ring, BodyType::Dynamic, 0.3);
    weld(food, ring, food->position());
}

void guideArrow(Vec2 position, Vec2 scale, double rotation, double alpha) {
    const Object arrow = newObject(layers.taustaGroup, Image("kuvat/nuoli1.png"), position, scale);
    arrow->setRotation(rotation);
    makeGuide(arrow, BodyType::Static, alpha);
}

} // namespace ronkoland::chapter01
