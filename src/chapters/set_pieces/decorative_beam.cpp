/*
 * Makes the slab a sensor, which pushes nothing back, then fades it and puts it into the layer.
 */
#include "chapters/set_pieces/decorative_beam.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland {

Object asDecoration(Object slab, NodeHandle layer, double alpha) {
    slab->body().setSensor(true);
    slab->setAlpha(alpha);
    slab->kilisee = false;
    layer->insert(slab);
    return slab;
}

} // namespace ronkoland
