#pragma once

namespace ronkoland {

/// Main set-up: readies the services, the physics, the layers and the saved data, and opens the title screen.
void mainsetti();

/// Apple's systems have a font and a few layout details of their own.
bool isApplePlatform();

} // namespace ronkoland
