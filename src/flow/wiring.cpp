#include "flow/wiring.hpp"

#include "core/hooks.hpp"
#include "core/start_up.hpp"

namespace ronkoland {

void startGame([[maybe_unused]] FirstScreen first) {
    hooks = {};
    mainsetti();
}

} // namespace ronkoland
