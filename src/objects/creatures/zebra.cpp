/*
 * Builds a four-legged animal as a torso body of three fixtures with eight separate leg segments
 * hung from it. A breed supplies only names and pictures; the outlines, joints and materials are
 * common to all. The body must exist before the legs, whose joints hold on to it, and the legs
 * before the zombie step, which goes through them.
 */
#include "objects/creatures/zebra.hpp"

#include "core/zombies.hpp"
#include "objects/creatures/mammal.hpp"

namespace ronkoland {
namespace {

struct Part {
    Name name;
    const char* picture;
};

struct Breed {
    Part body;
    Part thigh;
    Part lowerLeg;
};

constexpr Breed kZebra{{"seepra", "kuvat/seepra.png"},
                       {"seeprareisi", "kuvat/seepra-reisi.png"},
                       {"seeprajalka", "kuvat/seepra-jalka.png"}};
// Keeps the zebra's names; only the pictures differ.
constexpr Breed kZombie{{"seepra", "kuvat/seepra-zombi.png"},
                        {"seeprareisi", "kuvat/seeprareisipala1.png"},
                        {"seeprajalka", "kuvat/seeprajalkapala1.png"}};
constexpr Breed kReindeer{
    {"poro", "kuvat/poro.png"}, {"pororeisi", "kuvat/poro-reisi.png"}, {"porojalka", "kuvat/poro-jalka.png"}};

constexpr Outline kTorso{{-37, 10}, {60, 5}, {90, 15}, {95, 45}, {85, 80}, {25, 88}, {-5, 88}, {-34, 80}, {-42, 53}};
constexpr Outline kNeck{{-60, -85}, {-5, -80}, {23, -50}, {30, 10}, {-37, 10}};
constexpr Outline kHead{{-52, -60}, {-37, 10}, {-90, 30}, {-110, 10}, {-95, -30}};
constexpr Outline kSegment = Outline::box({-12, -20}, {11, 20});

// Where the legs are along the body, and how far below its centre each of their points lies.
constexpr std::array kLegPlaces{-20.0, 10.0, 40.0, 70.0};
// Segments reach 20 either side of their centres, so a thigh spans 80 to 120 and a lower leg 115
// to 155. Hip and knee thus each lie 5 below the top of the part that hangs from them.
constexpr double kHipDrop = 85;
constexpr double kThighDrop = 100;
constexpr double kKneeDrop = 120;
constexpr double kLowerLegDrop = 135;
/// In design units, whatever the animal's size.
constexpr double kSplay = 30;
constexpr double kHopStrength = 8;

constexpr Material hide(double density) { return {density, 0.7, 0.1}; }

Object newSegment(const Part& part, Object animal, Vec2 position, double unit) {
    const Object segment = newObject(layers.elukatGroup, Image(part.picture), position, unit);
    segment->setRotation(animal->rotation());
    makeLimb(segment, part.name, animal);
    // Read back for the body's material below, so it is set first.
    segment->density = 7;
    segment->gravi = -0.7;
    makeShreddable(segment, std::array{kSegment}, unit);
    segment->addBody(BodyType::Dynamic, solid(kSegment, unit, hide(segment->density)));
    return segment;
}

void addLegs(Object animal, const Breed& breed, double unit) {
    Legs& legs = animal->state<Legs>();
    // Leg 0's hip, for example, is {-20, 85} times `unit` from the animal's centre, before
    // alongGravity is applied.
    const auto below = [&](std::size_t leg, double drop) {
        return animal->position() + alongGravity({kLegPlaces[leg], drop}) * unit;
    };
    for (std::size_t leg = 0; leg < kLegPlaces.size(); ++leg) {
        const Object thigh = legs.reisi[leg] = newSegment(breed.thigh, animal, below(leg, kThighDrop), unit);
        thigh->jointti = pivot(animal, thigh, below(leg, kHipDrop), -kLimbBend, kLimbBend);
    }
    for (std::size_t leg = 0; leg < kLegPlaces.size(); ++leg) {
        const Object lower = legs.jalka[leg] = newSegment(breed.lowerLeg, animal, below(leg, kLowerLegDrop), unit);
        lower->tyyppi = Tyyppi::Jalka;
        // Made while the leg is still in line under the thigh; the move comes after, so the joint
        // is fixed from the unsplayed layout.
        lower->jointti = pivot(legs.reisi[leg], lower, below(leg, kKneeDrop), -kLimbBend, kLimbBend);
        // The knee pulls the top of the leg back, which leaves the animal standing with its legs spread.
        lower->moveBy(alongGravity({leg < 2 ? -kSplay : kSplay, 0}));
    }
}

} // namespace

Object teeSeepra(double x, double y, double rotation, double scale, bool poro) {
    const Breed& breed = building.onZombi ? kZombie : poro ? kReindeer : kZebra;
    const double unit = level.z * scale;
    const Object animal = newObject(layers.elukatGroup, Image(breed.body.picture), {x, y}, unit);
    animal->setRotation(rotation);
    makeMammal(animal, breed.body.name, Sound::Neigh, scale);
    makeShreddable(animal, std::array{kTorso, kNeck, kHead}, unit);
    // The density falls from torso to head, 3, 1 and 0.5, which keeps the weight over the legs.
    addLooseBody(animal,
                 std::vector{solid(kTorso, unit, hide(3)), solid(kNeck, unit, hide(1)), solid(kHead, unit, hide(0.5))});
    addLegs(animal, breed, unit);
    if (building.onZombi) {
        makeZombie(animal, kHopStrength * scale);
        for (const Object lower : animal->state<Legs>().jalka) {
            lower->kiinniAani.reset();
        }
    }
    // The legs joined the same group later, so without this they would be drawn over the body.
    animal->toFront();
    return animal;
}

} // namespace ronkoland
