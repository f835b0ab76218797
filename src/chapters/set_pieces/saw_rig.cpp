#include "chapters/set_pieces/saw_rig.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland {

Object spinning(double spin, Object log) {
    withType(BodyType::Kinematic, log)->body().setSpin(spin);
    return log;
}

Object mountSaw(Object beam, Vec2 offset, double scale) {
    const Vec2 position = beam->position() + offset;
    const Object saw = withType(BodyType::Dynamic, teeSirkkeli(position.x, position.y, scale, 0));
    weld(beam, saw, position);
    beam->toFront();
    return saw;
}

Object rigHub(Vec2 position, double scale, double rotation) {
    return teeKivipaasi(5, 3, position.x, position.y, rotation, scale, 1, true);
}

} // namespace ronkoland
