/*
 * Copies the publisher's lines and addresses from the build settings into one per-game object,
 * which the functions for the social page then read.
 */
#include "flow/links.hpp"

#include "core/build_settings.hpp"
#include "core/state.hpp"

namespace ronkoland {

Publisher::Publisher()
    : makerLine(build_settings::kMakerLine), rightsLine(build_settings::kRightsLine),
      webAddress(build_settings::kWebAddress), socialAppAddress(build_settings::kSocialAppAddress),
      socialWebAddress(build_settings::kSocialWebAddress), storeAddress(build_settings::kStoreAddress) {}

Publisher& publisher() { return perGame<Publisher>(); }

// One address is enough, as opening the page falls back from the app's to the web's.
bool hasSocialPage() { return !publisher().socialAppAddress.empty() || !publisher().socialWebAddress.empty(); }

void openSocialPage() {
    if (!services().openAddress(publisher().socialAppAddress)) {
        services().openAddress(publisher().socialWebAddress);
    }
}

} // namespace ronkoland
