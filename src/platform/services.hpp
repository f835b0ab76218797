#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What the game may know about the machine that it runs on.
struct Device {
    static Device detect();

    /// The family that the game's layouts go by: "Win", "Mac OS X", "Android" or "iPhone OS".
    std::string platformName = "Win";
    std::string systemName;    ///< The real one, such as "Linux".
    std::string systemVersion; ///< Such as "6.1".
    std::string model;         ///< Such as "x86_64".
    std::string environment = "device";
};

/// Full-screen adverts. With no provider, none is ever loaded.
class Advertising {
public:
    struct Report {
        bool isError = false;
        std::string phase; ///< "shown" when an advert has been closed.
    };

    /// An advertising network. It answers later, through Advertising::report.
    class Provider {
    public:
        virtual ~Provider() = default;
        virtual void load(const std::string& adUnit) = 0;
        virtual bool isLoaded() const = 0;
        virtual void show() = 0;
    };

    void initialise(const std::string& providerName, std::string adUnit, std::function<void(const Report&)> listener);
    void loadInterstitial();
    bool isInterstitialLoaded() const { return provider && provider->isLoaded(); }
    void showInterstitial();
    void report(const Report& report) const;

    std::unique_ptr<Provider> provider;

private:
    std::string _adUnit;
    std::function<void(const Report&)> _listener;
};

/// Usage events. They go to the console log; nothing leaves the machine.
class Analytics {
public:
    void initialise(const std::string& trackingId, const std::string& testTrackingId) const;
    void sendEvent(const std::string& category, const std::string& action) const;

    /// Told of every event.
    std::function<void(const std::string& category, const std::string& action)> onEvent;
};

class Services {
public:
    explicit Services(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

    /// Hands an address to the system's browser, or its store's page. False if nothing took it.
    bool openAddress(const std::string& address) const {
        return !address.empty() && addressOpener && addressOpener(address);
    }

    /// Saves what is on the screen as a new PNG in the photo library, a folder among the user's data.
    /// Gives its path, or nothing when that failed.
    std::optional<std::string> saveScreenToPhotoLibrary() const;

    Device device = Device::detect();
    Advertising advertising;
    Analytics analytics;
    /// Set by a real window. Without one, no address opens.
    std::function<bool(const std::string&)> addressOpener;

private:
    std::string _dataFolder;
};

Services& services();

/// Shows a dialog over the game. It takes every touch until a button is pressed, but stops nothing.
/// The callback gets the button's number, from 1.
void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               const std::function<void(int button)>& onPress = {});

} // namespace platform
