/*
 * Lays a snake out along a straight line, from a head through a chain of segments, each hinged to
 * the part ahead of it. The parts are placed by their distance along that line, so turning or
 * shifting the line turns or shifts the whole snake. The head keeps the snake's state, and a
 * shared timer reads it to push the wandering kinds. The many-headed kinds are built from whole
 * snakes whose lines are chosen so that their tails meet.
 */
#include "objects/creatures/snake.hpp"

#include "core/predators.hpp"
#include "core/stabs.hpp"
#include "objects/creatures/predator_kit.hpp"
#include "objects/things/anchor.hpp"

namespace ronkoland {
namespace {

constexpr int kKindInKnots = 3;
constexpr int kTwoHeaded = 4;
constexpr int kFourHeaded = 5;

constexpr double kPictureScale = 0.7;
constexpr Vec2 kShortSegmentScale{0.7, 0.5};
constexpr Vec2 kFrameSize{80, 127};
constexpr std::array kSequences{Sequence{"kaarme1", 1, 1, 5000}, Sequence{"kaarme2", 1, 7, 500}};

constexpr double kDensity = 4;
constexpr double kStrength = 150;
/// Segments are unequally strong, so that a blast breaks a snake into lengths rather than links.
constexpr std::array kStrengthCycle{1, 3, 5, 7};
constexpr Material kHide{kDensity, 0.5, 0.3};
constexpr Material kSlipperyHide{kDensity, 0, 0.1};
constexpr double kHeadRadius = 20;
constexpr double kSenseRadius = 200;
constexpr Outline kSegment = Outline::box({-10, -20}, {10, 20});
constexpr double kBend = 30;

// Distances along the snake, towards its head.
constexpr double kHeadAt = 10;
constexpr double kNeckAt = -20;
constexpr double kFirstSegmentAt = -40;
constexpr double kSegmentPitch = 20;
// A segment reaches 20 to either side of its centre, so a hinge 15 ahead of it falls inside both
// neighbours: segment 1, centred at -60, hinges at -45, within segment 0's -60 to -20.
constexpr double kHingeReach = 15;

/// The line that a snake is laid out on.
struct Spine {
    // At rotation 0, y grows towards the head; with `unit` 0.5, distance -40 lies 20 above the
    // origin.
    Vec2 at(double distance) const { return origin + Vec2{0, distance * unit}.rotated(rotation); }

    Vec2 origin;
    double rotation;
    double unit;
};

constexpr double segmentAt(int number) { return kFirstSegmentAt - kSegmentPitch * number; }

/// Move the snakes: now and then a head repeats its push, and more seldom it changes it first.
void liikutaKaarmeita(Object head) {
    // Three draws in twenty push, and one of those three alters the push first. At one call every
    // 300 ms, a snake is pushed about every two seconds.
    const int draw = chance().between(1, 20);
    Vec2& push = head->state<Snake>().push;
    if (draw == 3) {
        // Adds -99 to 100. The changes build up on the kept push, which starts at zero, so a new
        // snake gets no real push until it first draws a 3.
        push.x += chance().between(1, 200) - 100;
        push.y += chance().between(1, 200) - 100;
    }
    if (draw <= 3) {
        head->body().applyImpulse(push * head->skaala);
    }
}

Object newPart(NodeHandle layer, Look look, const Spine& spine, double distance, Scale pictureScale) {
    const Object part = newObject(layer, std::move(look), spine.at(distance), pictureScale * spine.unit);
    part->setRotation(spine.rotation);
    part->maali = building.maaliksi;
    part->palava = true;
    part->density = kDensity;
    part->lujuus = kStrength;
    return part;
}

Object newHead(int kind, const Spine& spine, double scale) {
    const Sprite sprite(fmt::format("kuvat/kaarme-spritet-{}.png", kind), kFrameSize, kSequences);
    const Object head = newPart(layers.elukatGroup, sprite, spine, kHeadAt, kPictureScale);
    head->myName = kind == 1 ? Name("kaarmepaa") : Name("pkaarme");
    head->tyyppi = Tyyppi::Isoelain;
    head->onKaarmepaa = true;
    // Each segment copies `paa` from the part ahead, so setting it here carries the head down the
    // whole chain.
    head->paa = head;
    head->skaala = scale;
    head->gravi = -1;
    head->palasiksi = BreakMode::SnakeHead;
    head->satkii = true;
    head->katseblokki = true;
    head->kiinniAani = Sound::SnakeLunge;
    addLooseBody(head, Fixture{Circle{kHeadRadius * spine.unit}, kHide});
    head->setRule(onPistosCollision);

    const Object sense = newSense(spine.origin, 0, {Circle{kSenseRadius * spine.unit}}, onKaarmeAistiCollision);
    sense->aisti = Readiness::Ready;
    sense->isanta = head;
    sense->koko = scale;
    sense->sensori = true;
    sense->body().setFixedRotation(true);
    pivot(head, sense, head->position());
    head->kaarmeaisti = sense;
    return head;
}

/// Segment 0 is the one behind the head.
Object newSegment(int kind, const Spine& spine, int number, Object ahead) {
    const bool isFirst = number == 0;
    const Object segment = newPart(layers.maailmaoliot, Image(fmt::format("kuvat/kaarme{}.png", kind)), spine,
                                   segmentAt(number), isFirst ? Scale(kPictureScale) : kShortSegmentScale);
    segment->myName = "kaarmekroppa";
    segment->tyyppi = Tyyppi::Elain;
    segment->paa = ahead->paa;
    segment->skaala = 0.5 * spine.unit;
    segment->gravi = -0.2;
    segment->palasiksi = BreakMode::CutLoose;
    segment->paloaika = 120;
    // Multiplies the 150 set by newPart: segments 0 to 3 get 150, 450, 750 and 1050, and segment 4
    // starts over at 150.
    segment->lujuus *= kStrengthCycle.at(static_cast<std::size_t>(number) % kStrengthCycle.size());

    Body& body = segment->addBody(BodyType::Dynamic, solid(kSegment, spine.unit, isFirst ? kHide : kSlipperyHide));
    if (isFirst) {
        segment->kiinniAani = Sound::SnakeLunge;
        segment->katseblokki = true;
    } else {
        body.setAngularDamping(5000);
        body.setLinearDamping(0.7);
    }
    segment->jointti =
        pivot(ahead, segment, spine.at(isFirst ? kNeckAt : segmentAt(number) + kHingeReach), -kBend, kBend);
    return segment;
}

Object newSnake(int kind, int length, const Spine& spine, double scale, bool moves) {
    const Object head = newHead(kind, spine, scale);
    const Object first = newSegment(kind, spine, 0, head);
    Object last = first;
    // The first segment is not counted in `length`: 5 gives six segments, and 0 leaves the first
    // one as the last too.
    for (int number = 1; number <= length; ++number) {
        last = newSegment(kind, spine, number, last);
    }
    head->state<Snake>() = {kind, length, moves, first, last, {}};

    if (!moves) {
        last->jointti = pivot(levelAnchor(), last, spine.at(segmentAt(length) - kHingeReach));
        // The pin is usually inside the branch or the rock that the snake hangs from.
        last->body().setSensor(true);
    }
    if (kind > 1) {
        // Asked for by each wandering snake, though only the first request starts a timer. The
        // name must match the one newHead gives these kinds.
        keepMoving("pkaarme", liikutaKaarmeita);
    }
    return head;
}

/// How far behind a two-headed snake's origin its tails meet.
constexpr double knotAt(int length) { return segmentAt(length) - kSegmentPitch / 2; }

Object newTwoHeadedSnake(int length, const Spine& across, double scale) {
    const Spine spine{across.origin, across.rotation - 90, across.unit};
    const Object tail = newSnake(kKindInKnots, length, spine, scale, true)->state<Snake>().kroppa2;
    tail->palasiksi = BreakMode::Never;
    // With length 5 the knot is at -150, so the second line starts at -300 and runs the other way,
    // which puts its own -150 on the same point.
    const Spine opposite{spine.at(2 * knotAt(length)), spine.rotation + 180, spine.unit};
    const Object head = newSnake(kKindInKnots, length, opposite, scale, true);
    pivot(tail, head->state<Snake>().kroppa2, spine.at(knotAt(length)));
    return head;
}

} // namespace

Object teeKaarme(int kind, int length, double x, double y, double rotation, double scale, bool moves) {
    if (!hasKind("teeKaarme", kind, 1, kFourHeaded)) {
        return {};
    }
    const Spine spine{{x, y}, rotation, level.z * scale};
    if (kind == kFourHeaded) {
        // With length 5 the knot lies 150 units left of the origin. The upright pair starts as far
        // left and 150 down, so its knot, 150 up its own line, falls on the same spot. The pairs
        // cross there without being joined. Neither `rotation` nor `moves` affects this kind.
        const double toKnot = -knotAt(length) * spine.unit;
        newTwoHeadedSnake(length, {spine.origin, 0, spine.unit}, scale);
        return newTwoHeadedSnake(length, {spine.origin + Vec2{-toKnot, toKnot}, 90, spine.unit}, scale);
    }
    return kind == kTwoHeaded ? newTwoHeadedSnake(length, spine, scale) : newSnake(kind, length, spine, scale, moves);
}

} // namespace ronkoland
