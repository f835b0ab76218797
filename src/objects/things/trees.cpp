/*
 * Builds trees in two ways: teePuu makes one static object from a few outlines, while the palm and
 * the spruce are a static root with dynamic parts jointed to it. The parts of a jointed tree are
 * listed as they stand on the upright tree, and JointedTree scales and turns each of them into the
 * world. They are grown from the root upward, because each joint needs the part below it to exist.
 */
#include "objects/things/trees.hpp"

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

// Each is a crown, a trunk and a foot.
constexpr std::array kRoundTree{
    Outline{{-136, -294}, {88, -307}, {272, -227}, {330, -83}, {56, -6}, {-296, -56}, {-294, -152}},
    Outline{{-11, -27}, {34, -27}, {24, 288}, {-24, 277}},
    Outline{{8, 264}, {93, 325}, {-112, 325}, {-27, 261}},
};
// The crown is the round tree's moved up by 260, over a longer trunk.
constexpr std::array kTallTree{
    Outline{{-136, -554}, {88, -567}, {272, -487}, {330, -343}, {56, -266}, {-296, -316}, {-294, -412}},
    Outline{{-8, -290}, {24, -290}, {24, 488}, {-24, 477}},
    Outline{{8, 464}, {153, 575}, {-162, 575}, {-27, 461}},
};
constexpr std::array kUmbrellaTree{
    Outline{{-142, -285}, {0, -360}, {163, -300}, {-8, -244}},
    Outline{{-30, -270}, {-15, -270}, {-10, 288}, {-40, 277}},
    Outline{{0, 274}, {100, 345}, {-142, 335}, {-35, 271}},
};
constexpr std::array kCrownAlone{
    Outline{{-294, -8}, {-296, -104}, {56, -104}, {330, -77}, {272, 67}, {88, 147}, {-136, 134}},
};

struct TreeKind {
    Outlines outlines;
    // Outline and picture are scaled apart, each on top of the tree's own scale: the round tree's
    // foot at y = 325 comes to 162.5 in its body, while its picture is doubled.
    double outlineScale;
    double pictureScale;
};

// Row `kind` - 1. Kinds 4 and 5 share their outlines and differ only in the picture, whose name
// holds the kind.
constexpr std::array kTrees{
    TreeKind{kRoundTree, 1 / 2.0, 2}, TreeKind{kTallTree, 1 / 1.7, 2}, TreeKind{kCrownAlone, 1 / 1.2, 2},
    TreeKind{kUmbrellaTree, 1, 1},    TreeKind{kUmbrellaTree, 1, 1},
};
constexpr Material kTimber{50, 1, 0.15};

/// One kind of part of a palm or a spruce.
struct Part {
    const char* picture;
    Name name;
    Outline outline;
    double bounce;
    BreakMode breakMode;
    double strength;
};

// It is 40 long and the palm's pieces stand 35 apart, so neighbours overlap by 5 and leave no gap
// in the trunk.
constexpr Outline kLog = Outline::box({-5, -20}, {5, 20});
constexpr Outline kBlade{{-20, -10}, {20, -30}, {10, -10}, {-30, 10}};
constexpr Outline kBoughs{{-25, 15}, {0, -10}, {25, 15}};
// Looks just like a trunk piece, but its break mode keeps it in place where a trunk piece is cut
// loose.
constexpr Part kPalmRoot{"kuvat/palmurunko.png", "palmujuuri", kLog, 0.3, BreakMode::LostInPlace, 200};
constexpr Part kPalmTrunk{"kuvat/palmurunko.png", "palmu", kLog, 0.3, BreakMode::CutLoose, 200};
constexpr Part kPalmLeaf{"kuvat/palmulehti.png", "palmu", kBlade, 0, BreakMode::CutLoose, 100};
constexpr Part kSpruceRoot{"kuvat/kuusirunko.png", "kuusirunko", kLog, 0.3, BreakMode::Never, 200};
constexpr Part kSpruceTier{"kuvat/kuusenlatva.png", "kuusenoksa", kBoughs, 0, BreakMode::Never, 200};

/// A part in its place on the upright tree.
struct Limb {
    Part part;
    Vec2 centre;
    Vec2 joint; ///< Where it hangs on the part below.
    double density;
    Scale pictureScale;
    Scale outlineScale = 1;
    // Turns the part about its own centre, on top of the tree's rotation; it does not move the
    // part.
    double tilt = 0;
};

constexpr Limb kPalmBase{kPalmRoot, {0, 0}, {}, 10, 0.4};
// Each joint is at the top end of the piece below: the root ends at -20 and the first trunk piece
// at -35 - 20 = -55. In the same way kPalmTop is the end of the second piece, -70 - 20 = -90.
constexpr std::array kPalmTrunks{
    Limb{kPalmTrunk, {0, -35}, {0, -20}, 8, 0.4},
    Limb{kPalmTrunk, {0, -70}, {0, -55}, 6, 0.4},
};
constexpr Vec2 kPalmTop{0, -90};
// Two leaves to each side. The right ones mirror picture and outline together, and the upper pair
// is tilted by 30 in opposite directions.
constexpr std::array kPalmLeaves{
    Limb{kPalmLeaf, {-30, -65}, kPalmTop, 2, 0.4, 0.8},
    Limb{kPalmLeaf, {30, -65}, kPalmTop, 2, mirrored(0.4, -1), mirrored(0.8, -1)},
    Limb{kPalmLeaf, {-35, -85}, kPalmTop, 2, 0.4, 0.8, 30},
    Limb{kPalmLeaf, {35, -85}, kPalmTop, 2, mirrored(0.4, -1), mirrored(0.8, -1), -30},
};
constexpr double kLeafSwing = 20;

// Its centre is 30 below the tree's origin, so (x, y) is where the lowest tier stands on an
// upright tree, and the root sits under it.
constexpr Limb kSpruceBase{kSpruceRoot, {0, 30}, {}, 10, Vec2{0.5, 0.7}};
// Only the pictures are mirrored, by their negative x scale; the outline is symmetric and needs no
// sign.
constexpr std::array kSpruceTiers{
    Limb{kSpruceTier, {0, 0}, {0, -10}, 2, Vec2{-0.55, 0.5}, 1.28},
    Limb{kSpruceTier, {0, -35}, {0, -40}, 3, Vec2{-0.45, 0.4}, 1.04},
    Limb{kSpruceTier, {0, -65}, {0, -75}, 2, Vec2{-0.35, 0.3}, 0.8},
};

/// Puts a jointed tree together, already turned about its root. Were only the root turned, the tree
/// would stand broken behind the info card and then sweep through its neighbours.
class JointedTree {
public:
    // The root is grown in the body, once the members that `place` and `grow` read are set. The
    // base's offset is scaled but not turned, so the root stays put at any rotation and the rest
    // moves around it: on a spruce at (0, 0) with unit 1 the root is at (0, 30), and a half turn
    // takes the lowest tier from (0, 0) to (0, 60).
    JointedTree(const Limb& base, Vec2 position, double rotation, double scale)
        : _base(base), _unit(level.z * scale), _rootCentre(position + base.centre * _unit), _rotation(rotation) {
        _root = grow(base, BodyType::Static);
        _root->skaala = scale;
        _root->body().setSleepingAllowed(building.nukkuminen);
    }

    Object root() const { return _root; }

    /// Where a point of the upright tree is in the world.
    Vec2 place(Vec2 point) const { return _rootCentre + ((point - _base.centre) * _unit).rotated(_rotation); }

    // Gives the part unattached; the caller must joint it to the tree, since a dynamic part left
    // without a joint would simply fall.
    Object grow(const Limb& limb, BodyType type = BodyType::Dynamic) const {
        const Part& part = limb.part;
        const Object object =
            newObject(layers.maailmaoliot, Image(part.picture), place(limb.centre), limb.pictureScale * _unit);
        object->myName = part.name;
        object->tyyppi = Tyyppi::Runko;
        object->maali = building.maaliksi;
        object->palasiksi = part.breakMode;
        object->lujuus = part.strength;
        object->density = limb.density;
        object->gravi = 0.5;
        object->setRotation(_rotation + limb.tilt);
        object->addBody(type, solid(part.outline, limb.outlineScale * _unit, {limb.density, 1, part.bounce}));
        return object;
    }

private:
    // A reference, so the base must outlive the tree builder; the two bases in use are constants.
    // `_unit` must stay declared before `_rootCentre`, which is computed from it.
    const Limb& _base;
    double _unit;
    Vec2 _rootCentre;
    double _rotation;
    Object _root;
};

} // namespace

Object teePuu(int kind, int type, double x, double y, double rotation, double scale, int flip) {
    if (!hasKind("teePuu", kind, 1, 5) || !hasKind("teePuu", type, 1, 2)) {
        return {};
    }
    const TreeKind& shape = kTrees.at(kind - 1);
    const Vec2 unit = mirrored(level.z * scale, flip);
    const Object tree = newObject(layers.runkoGroup, Image(fmt::format("kuvat/puu_{}_{}.png", kind, type)), {x, y},
                                  unit * shape.pictureScale);
    tree->myName = "puu";
    tree->tyyppi = Tyyppi::Runko;
    tree->maali = building.maaliksi;
    tree->palasiksi = BreakMode::Never;
    tree->lujuus = 150;
    tree->density = kTimber.density;
    tree->nro = kind;
    tree->ptyyppi = type;
    tree->flip = flip;
    tree->skaala = scale;
    // Uses the mirrored unit, like the picture, so that the lopsided crown of a flipped tree still
    // matches what is drawn.
    tree->addBody(BodyType::Static, solids(shape.outlines, unit * shape.outlineScale, kTimber));
    tree->setRotation(rotation);
    return tree;
}

void teePalmu(double x, double y, double rotation, double scale) {
    const JointedTree palm(kPalmBase, {x, y}, rotation, scale);
    // Holds the highest piece so far. After the trunk loop it is the uppermost trunk piece, and
    // that is where all the leaves hang.
    Object top = palm.root();
    for (const Limb& limb : kPalmTrunks) {
        const Object trunk = palm.grow(limb);
        // Limits of 0 and 0 leave this pivot no room to turn, so the trunk stands stiff. The joint
        // is kept on the upper piece, the one that it holds.
        trunk->jointti = pivot(top, trunk, palm.place(limb.joint), 0, 0);
        top = trunk;
    }
    for (const Limb& limb : kPalmLeaves) {
        const Object leaf = palm.grow(limb);
        // Unlike the trunk, a leaf may swing by 20 to either side of how it was placed.
        leaf->jointti = pivot(top, leaf, palm.place(limb.joint), -kLeafSwing, kLeafSwing);
    }
}

Object teeKuusi(double x, double y, double rotation, double scale) {
    const JointedTree spruce(kSpruceBase, {x, y}, rotation, scale);
    Object top = spruce.root();
    for (const Limb& limb : kSpruceTiers) {
        const Object tier = spruce.grow(limb);
        // Each tier is welded to the one below it and not to the root, so what holds the top tier
        // runs through the other two.
        tier->jointti = weld(top, tier, spruce.place(limb.joint));
        top = tier;
    }
    return spruce.root();
}

} // namespace ronkoland
