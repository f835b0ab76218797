/*
 * Reports facts about the machine, runs adverts, logs usage events and saves pictures of the
 * screen. Adverts go through a provider that may be null, in which case loading and showing do
 * nothing. Analytics events are logged first and then passed to onEvent if it is set.
 */
#include "platform/services.hpp"

#include <filesystem>

#include <sys/utsname.h>

#include "platform/log.hpp"
#include "platform/screen.hpp"

namespace platform {

Device Device::detect() {
    utsname system{};
    ::uname(&system);
    // Keeps the leading digits and dots: "6.1.0-13-generic" gives "6.1.0". A release made of
    // nothing else is kept whole, as the search then gives npos.
    const std::string release = system.release;
    return {.systemName = system.sysname,
            .systemVersion = release.substr(0, release.find_first_not_of("0123456789.")),
            .model = system.machine};
}

void Advertising::initialise(const std::string& providerName, std::string adUnit,
                             std::function<void(const Report&)> listener) {
    _adUnit = std::move(adUnit);
    _listener = std::move(listener);
    if (!providerName.empty() && !provider) {
        logLine("Advertising: this build has no provider \"{}\".", providerName);
    }
}

void Advertising::loadInterstitial() {
    if (provider) {
        provider->load(_adUnit);
    }
}

void Advertising::showInterstitial() {
    if (isInterstitialLoaded()) {
        provider->show();
    }
}

void Advertising::report(const Report& report) const {
    if (_listener) {
        _listener(report);
    }
}

void Analytics::initialise(const std::string& trackingId, const std::string& testTrackingId) const {
    logLine("Analytics: to this log only{}.",
            trackingId.empty() && testTrackingId.empty() ? "" : ", whatever the identifiers");
}

void Analytics::sendEvent(const std::string& category, const std::string& action) const {
    logLine("Analytics: {}/ {}", category, action);
    if (onEvent) {
        onEvent(category, action);
    }
}

std::optional<std::string> Services::saveScreenToPhotoLibrary() const {
    std::error_code ignored;
    std::string path;
    // The empty path forces the first pass; after that the number rises while such a file exists.
    // With 0001 and 0002 taken, 0003 is used. A failed check counts as no file and ends the
    // search.
    for (int number = 1; path.empty() || std::filesystem::exists(path, ignored); ++number) {
        path = fmt::format("{}/photos/{:04}.png", _dataFolder, number);
    }
    return screen() != nullptr && screen()->savePng(path) ? std::optional(path) : std::nullopt;
}

} // namespace platform
