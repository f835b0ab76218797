#pragma once

namespace ronkoland {

/// Whether the build was given an address for the game's page in a social network.
bool hasSocialPage();
/// Opens that page in the network's app, or failing that in the browser.
void openSocialPage();

} // namespace ronkoland
