#pragma once

namespace ronkoland {

/// Main set-up: readies the services, the physics, the layers and the saved data, and opens the title screen.
void mainsetti();

} // namespace ronkoland
