#pragma once

#include <string>

namespace ronkoland {

/// What the publisher has filled in, from cmake/settings.cmake. A link with no address is not shown.
struct Publisher {
    Publisher();

    std::string makerLine;
    std::string rightsLine;
    std::string webAddress;
    std::string socialAppAddress;
    std::string socialWebAddress;
    std::string storeAddress;
};

Publisher& publisher();

bool hasSocialPage();
/// Opens the game's page in the social network's app, or failing that on the web.
void openSocialPage();

} // namespace ronkoland
