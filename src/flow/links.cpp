#include "flow/links.hpp"

#include "core/build_settings.hpp"
#include "core/prelude.hpp"

namespace ronkoland {

bool hasSocialPage() {
    return !build_settings::kSocialAppAddress.empty() || !build_settings::kSocialWebAddress.empty();
}

void openSocialPage() {
    if (!services().openAddress(std::string(build_settings::kSocialAppAddress))) {
        services().openAddress(std::string(build_settings::kSocialWebAddress));
    }
}

} // namespace ronkoland
