/*
 * Writes each level's settings into the shared `level` state, where the set pieces read them back,
 * and adjusts built objects in place.
 */
#include "chapters/level_kit.hpp"

namespace ronkoland {

void setUp(const LevelSettings& wanted) {
    constexpr double kGravity = 9.8;
    level.aika = wanted.aika;
    level.aika2 = wanted.aika2;
    level.z = wanted.z;
    // Physics scale follows the size factor: z = 0.5 gives 15.
    physics().setScale(30 * wanted.z);
    level.mpainovoimax = wanted.turned ? kGravity : 0;
    level.mpainovoimay = wanted.turned ? 0 : kGravity;
    // Must agree with the gravity above: lanterns, smoke and flames rotate their offsets by it, so
    // {0, 10} becomes {10, 0} in a turned level, along the pull.
    level.okulma = wanted.turned ? -90 : 0;
}

void playTrack(std::string file) {
    level.pelimusa = true;
    level.pelimusatiedosto = std::move(file);
}

void placeHeroes(Vec2 first, Vec2 second) {
    level.norsu = teeNorsu(first.x, first.y);
    level.norsu2 = teeNorsu(second.x, second.y);
}

void setTarget(int tavoite, std::string plaani) {
    level.tavoite = tavoite;
    level.plaani = std::move(plaani);
}

Object worth(double points, Object object) {
    object->bonus = true;
    object->bonuksia = points;
    return object;
}

Object retagged(Tyyppi tyyppi, Object object) {
    object->tyyppi = tyyppi;
    return object;
}

Object tinted(Color tint, Object object) {
    object->setTint(tint);
    return object;
}

Object withType(BodyType type, Object object) {
    object->body().setType(type);
    return object;
}

} // namespace ronkoland
