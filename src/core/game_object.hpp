#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/attachments.hpp"
#include "core/name.hpp"
#include "core/prelude.hpp"
#include "core/sound_effects.hpp"
#include "core/tags.hpp"

namespace ronkoland {

/// One beginning or end of a touch between two objects.
struct Contact {
    Object other;
    bool began = true;
};

/// A collision rule, given the object that carries it. Rules run between physics steps.
using Rule = std::function<void(Object self, const Contact& contact)>;

/// Anything in a level: a node with the tags that the rules read.
///
/// Only what rules in different files share is here. What one kind of object keeps for itself goes
/// into a struct beside its constructor, reached with `object->state<Bat>()`.
struct GameObject : Node {
    using Node::Node;

    /// Gives the object's body a collision rule, in place of any that it had.
    void setRule(Rule rule);
    void clearRule();

    template <class T>
    T& state() {
        return _attachments.get<T>();
    }
    /// Null if the object has never had one.
    template <class T>
    T* findState() const {
        return _attachments.find<T>();
    }

    // ---- What it is
    Name myName;                       ///< Its kind.
    Tyyppi tyyppi = Tyyppi::None;      ///< Its class for the rules.
    Objective maali = Objective::None; ///< Its objective class.
    bool sensori = false;              ///< A zone or a sense, which pushes and plungers pass over.
    bool katseblokki = false;          ///< Predators see through it.
    bool syotava = false;              ///< Edible to snakes, crocodiles and bats.
    bool pistos = false;               ///< Can be stung.
    bool kilisee = false;              ///< Clinks under a saw.
    std::optional<double> gravi;       ///< Its gravity scale in water.
    std::optional<Sound> kiinniAani;   ///< Its call when grabbed or swallowed.
    std::optional<Sound> pistosaani;   ///< Its cry when stung.

    // ---- Score
    std::optional<int> kumpi; ///< The player, 1 or 2, who is credited with it.
    bool bonus = false;       ///< It carries a score value.
    double bonuksia = 0;      ///< That value.

    // ---- Parts and wholes
    Object isanta;                     ///< The owner of a part.
    bool orja = false;                 ///< A part whose loss and grab are its owner's.
    std::vector<Object> swallowedWith; ///< The parts that go into the goal with it.
    Joint jointti;                     ///< The joint that holds it, which a cut removes.
    bool irrota = false;               ///< Grabbing it takes it off its `jointti`.
    bool putoaa = false;               ///< The trunk drops it by itself ...
    double putoaaAika = 0;             ///< ... after this many ms.

    // ---- Breaking
    std::optional<BreakMode> palasiksi; ///< What breaks it, and how.
    double lujuus = 0;                  ///< The blast or impact that it withstands.
    std::vector<Polygon> palat;         ///< The outline of each piece that it breaks into, scaled.
    double sx = 1;                      ///< The scale of the pieces' pictures, across ...
    double sy = 1;                      ///< ... and down.
    double density = 0;                 ///< Its density, and its pieces'.
    bool palaEiTartu = false;           ///< Its pieces can't be grabbed.

    // ---- Fire and blood
    bool palava = false;         ///< Can catch fire.
    std::optional<int> paloaika; ///< How much is left to burn: 255 when fresh; kEndlessFire for ever.
    bool satkii = false;         ///< Jerks about while it burns.
    std::string emitterinimi;    ///< The emitter that it carries, if any.

    // ---- Passing states
    bool maaliin = false;           ///< The goal is swallowing it.
    bool vedessa = false;           ///< In water.
    bool suojassa = false;          ///< In a shelter zone, safe from blasts.
    bool ohi = false;               ///< Spent: a stick or a plunger that sets nothing off any more.
    bool paussi = false;            ///< A sense that is busy.
    bool pistospaussi = false;      ///< A sting that is busy.
    std::optional<Readiness> aisti; ///< A sense: watching, or holding prey.
    std::optional<Readiness> syo;   ///< Jaws: ready, or biting. A trunk's tip eats nothing while this is set.

    // ---- The constructor's arguments, kept for the rules and the Level Factory
    double skaala = 1;          ///< Scale.
    double koko = 1;            ///< Size factor of a lunge or a blast.
    int nro = 0;                ///< Kind.
    int flip = 1;               ///< Mirroring.
    int maatyyppi = 0;          ///< Material of terrain.
    int ptyyppi = 0;            ///< Material of a slab.
    std::optional<bool> kiinni; ///< Fixed in place.

    // ---- A hero
    bool norsu = false;      ///< Part of a hero, whose loss is the hero's.
    int tupla = 0;           ///< That hero's player, 1 or 2.
    Object karsa;            ///< The trunk.
    Object karsapaa;         ///< The trunk's tip.
    Grip kines = Grip::Free; ///< On the tip: its grip.
    Vec2 kaasu1;             ///< The body's throttle: how far its finger has been dragged.
    Vec2 kaasu2;             ///< The trunk's throttle.
    int ohjaus = 0;          ///< How many things hold it on impulse steering; 0 steers by velocity.

    // ---- The goal
    GoalPhase vaihe = GoalPhase::Closed; ///< Whether it takes heroes.
    bool maalipaussi = false;            ///< It takes nothing just now.

    // ---- Creatures that several rules deal with
    Object paa;               ///< A snake segment's head.
    Object kaarmeaisti;       ///< A snake head's sense.
    bool onKaarmepaa = false; ///< It is a snake's head.
    bool tuhottu = false;     ///< The snake is dead.
    Object krokoaisti;        ///< A crocodile's sense.
    Object apinaaisti;        ///< A ninja monkey's sense.
    Object hamy;              ///< A web's spider.
    bool onHamy = false;      ///< The web has a spider.
    Object ankkuri;           ///< A spider's own anchor.
    bool onZombi = false;     ///< A zombie.
    bool onZombin = false;    ///< A zombie's part, whose loss is not passed on.
    bool zombiSyotti = false; ///< Zombies bite it whatever it is.

    // ---- Dolls, dynamite and lanterns
    bool voodoo = false;             ///< A doll drives it.
    Object nukke;                    ///< That doll.
    bool voodoonukke = false;        ///< It is a doll that still works.
    Object voodookohde;              ///< A doll's target.
    Timer voodootimer;               ///< A doll's pushing.
    std::vector<Object> stickPieces; ///< The hidden pieces that a dynamite stick leaves.
    Object valomaski;                ///< A lantern's light mask.
    double pimeystaso = 0;           ///< The alpha of a darkness, or of the one that a lantern leaves.

private:
    Attachments _attachments;
};

/// A `paloaika` that never burns down.
inline constexpr int kEndlessFire = 99999;

/// Makes an object at the front of a layer.
Object newObject(NodeHandle layer, Look look, Vec2 position, Vec2 scale = {1, 1});
inline Object newObject(NodeHandle layer, Look look, Vec2 position, double scale) {
    return newObject(layer, std::move(look), position, {scale, scale});
}

/// A snapshot of a layer's objects from the last to the first, the order in which the rules walk
/// them. One that is removed meanwhile reads as empty.
std::vector<Object> objectsOf(NodeHandle layer);
/// Those of them with this name.
std::vector<Object> objectsOf(NodeHandle layer, Name name);

} // namespace ronkoland
