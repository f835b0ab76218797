/*
 * Builds sticks that detonate on a hard enough blow, and a detonator that fires them together. A
 * stick carries its three fragments from the start, unseen and welded to it, in `stickPieces`.
 * Both triggers work alike: a collision handler sets `ohi`, so that it acts once, and puts the
 * blast off by a moment instead of running it inside the collision. The countdown is only stored
 * in `level` here.
 */
#include "objects/things/dynamite.hpp"

#include "core/blast.hpp"
#include "core/effects.hpp"
#include "objects/building_kit.hpp"
#include "objects/things/anchor.hpp"

namespace ronkoland {
namespace {

constexpr double kUsualStrength = 250;
constexpr double kArmouredStrength = 2000;

constexpr Outline kStick = Outline::box({-46, -26}, {46, 26});
constexpr std::array kStickPieces{
    Outline{{-46, -26}, {-26, -26}, {26, 6}, {26, 26}, {-46, 26}},
    Outline{{-26, -26}, {46, -26}, {46, -6}, {-16, -6}, {-26, -16}},
    Outline{{26, -26}, {46, -26}, {46, 26}, {32, 26}},
};
constexpr Outline kDetonatorBox = Outline::box({-82, -16}, {82, 90});
// The lower edge, at -50, is 34 units above the top of the box, at -16, so the plunger is not
// pressed by the detonator that it is welded to.
constexpr Outline kPlunger{{-50, -75}, {0, -85}, {50, -75}, {50, -50}, {-50, -50}};

Object newPart(Look look, Vec2 position, double rotation, double scale, Name name, double density) {
    const Object part = newObject(layers.maailmaoliot, std::move(look), position, level.z * scale);
    part->setRotation(rotation);
    part->myName = name;
    part->tyyppi = Tyyppi::Esine;
    part->skaala = scale;
    part->palasiksi = BreakMode::Never;
    part->density = density;
    part->lujuus = 150;
    part->maali = building.maaliksi;
    return part;
}

Fixture roughFixture(Object part, const Outline& outline) {
    return solid(outline, level.z * part->skaala, {part->density, 5, 0.15});
}

// The picture number comes from the count of pieces so far, giving 1, 2 and 3, so each piece must
// be pushed before the next is made. As sensors the pieces move with the stick without knocking
// into things.
void addHiddenPieces(Object stick) {
    for (const Outline& outline : kStickPieces) {
        const Image picture(fmt::format("kuvat/dynamiittipala{}.png", stick->stickPieces.size() + 1));
        const Object piece = newPart(picture, stick->position(), stick->rotation(), stick->skaala, "pala", 0.7);
        piece->setAlpha(0);
        // Only an objective to ignite passes on to the pieces; under any other they would be
        // counted besides their stick.
        piece->maali = building.maaliksi == Objective::Ignite ? Objective::Ignite : Objective::None;
        addLooseBody(piece, roughFixture(piece, outline)).setSensor(true);
        weld(stick, piece, stick->position());
        stick->stickPieces.push_back(piece);
    }
}

// The blow must exceed `lujuus` times `koko`, where `koko` is z times scale squared. A usual stick
// at z 1 and scale 0.5 has 250 * 0.25, so a force of 62.5 does nothing and 63 sets it off.
void onDynamiittiPostCollision(const Impact& impact) {
    const Object stick = impact.self.as<GameObject>();
    if (stick->ohi || impact.force <= stick->lujuus * stick->koko) {
        return;
    }
    stick->ohi = true;
    // The world's edge and the goal only disarm it.
    const Object other = impact.other.as<GameObject>();
    if (!other || (other->myName != "ulkona" && other->myName != "maali")) {
        later(kMoment, {stick}, [stick] { detonate(stick, Debris::Burnable); });
    }
}

void onRajaytinCollision(Object plunger, const Contact& contact) {
    if (contact.began && !contact.other->sensori && !plunger->ohi) {
        plunger->ohi = true;
        later(kMoment, detonateAllDynamite);
    }
}

} // namespace

Object teeDynamiitti(double x, double y, double rotation, double scale, std::optional<double> strength, bool armoured,
                     bool light) {
    teeDynaPartikkelit();
    const Image picture(armoured ? "kuvat/dynamiitti2.jpg" : "kuvat/dynamiitti.jpg");
    const Object stick = newPart(picture, {x, y}, rotation, scale, "dynamiitti", light ? 1 : 2);
    stick->koko = scale * level.z * scale;
    stick->lujuus = armoured ? kArmouredStrength : strength.value_or(kUsualStrength);
    stick->palava = true;
    Body& body = addLooseBody(stick, solid(kStick, level.z * scale, {stick->density, 0.5, 0.1}));
    // An armoured stick gets no impact handler, so no force is enough, and a `strength` given with
    // it is ignored.
    if (!armoured) {
        body.onImpact = onDynamiittiPostCollision;
    }
    addHiddenPieces(stick);
    stick->toFront();
    return stick;
}

Object teeRajaytin(double x, double y, double rotation, double scale, bool fixed) {
    const Object detonator = newPart(Image("kuvat/rajaytin.png"), {x, y}, rotation, scale, "rajaytin", 2);
    detonator->kiinni = fixed;
    addLooseBody(detonator, roughFixture(detonator, kDetonatorBox));

    // The plunger is a separate body without a picture, so that its collision rule answers to hits
    // on the plunger and not on the box.
    const Object plunger = newPart(Group{}, {x, y}, rotation, scale, "rajaytinnappi", 2);
    plunger->tyyppi = Tyyppi::Rajaytinnappi;
    plunger->addBody(BodyType::Dynamic, roughFixture(plunger, kPlunger));
    plunger->setRule(onRajaytinCollision);
    weld(detonator, plunger, {x, y});
    detonator->state<Detonator>().nappi = plunger;

    if (fixed) {
        weld(teeAnkkuri(), detonator, {x, y});
    }
    return detonator;
}

void teeAjastin(int type, int seconds, std::optional<int> extra) {
    level.ajastin = seconds;
    level.ajastintyyppi = type;
    // Without `extra`, the value already in the level stays.
    level.ajastinextra = extra.value_or(level.ajastinextra);
}

} // namespace ronkoland
