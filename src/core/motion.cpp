/*
 * Switches physics and particles together, so that freezing the world holds both of them still.
 */
#include "core/motion.hpp"

#include "core/prelude.hpp"

namespace ronkoland {

void runWorld() {
    physics().setSleeping(false);
    physics().setContinuous(false);
    physics().start();
    particles().wake();
}

void freezeWorld() {
    particles().freeze();
    physics().pause();
}

} // namespace ronkoland
