/*
 * Tags the parts of a mammal, with makeFlesh setting what body and limbs share. makeMammal has to
 * come before makeLimb, which copies the body's call and scale as they are then; a later change to
 * the body doesn't reach its limbs.
 */
#include "objects/creatures/mammal.hpp"

namespace ronkoland {
namespace {

void makeFlesh(Object part, Name name, std::optional<Sound> call) {
    part->myName = name;
    part->tyyppi = Tyyppi::Elain;
    part->lujuus = 100;
    part->katseblokki = true;
    part->pistos = true;
    part->pistosaani = call;
    part->kiinniAani = call;
    part->palava = true;
}

} // namespace

void makeMammal(Object body, Name name, Sound call, double scale) {
    makeFlesh(body, name, call);
    body->maali = building.maaliksi;
    body->skaala = scale;
    body->density = 2;
    body->gravi = -0.5;
    body->satkii = true;
    body->syotava = true;
}

void makeLimb(Object limb, Name name, Object owner) {
    makeFlesh(limb, name, owner->kiinniAani);
    limb->skaala = owner->skaala;
    limb->orja = true;
    limb->isanta = owner;
    owner->swallowedWith.push_back(limb);
}

void silence(Object limb) {
    limb->kiinniAani.reset();
    limb->pistosaani.reset();
}

} // namespace ronkoland
