/*
 * Takes the program from nothing to its title screen. mainsetti runs the steps in a fixed order:
 * it clears all shared state, starts services and physics, makes the layers and the frame in them,
 * loads the saved data, picks the font and hands over to hooks.nimisetti. Advert reports arrive
 * later, through the callback given to the advertising service, and update the advert fields in
 * game.
 */
#include "core/start_up.hpp"

#include "core/build_settings.hpp"
#include "core/hooks.hpp"
#include "core/saved_data.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

void onAdvertReport(const Advertising::Report& report) {
    // An error only ends the showing state. The count in mainosNoppa goes back to 0, and the next
    // advert is requested, only after one has been shown.
    if (report.isError) {
        logLine("Mainos INTERSTITIAL ERROR");
        game.mainosKaynnissa = false;
    } else if (report.phase == "shown") {
        game.mainosKaynnissa = false;
        services().advertising.loadInterstitial();
        game.mainosNoppa = 0;
    }
}

void startServices() {
    services().analytics.initialise(std::string(build_settings::kAnalyticsId),
                                    std::string(build_settings::kAnalyticsTestId));
    services().advertising.initialise(std::string(build_settings::kAdProvider), std::string(build_settings::kAdUnit),
                                      onAdvertReport);
    services().advertising.loadInterstitial();
}

void startPhysics() {
    physics().drawMode = DrawMode::Normal;
    physics().setSleeping(false);
    physics().setContinuous(false);
    particles().wake();
    physics().pause();
}

void makeLayers() {
    // The order of this list is the order of drawing, so moving an entry changes what covers what.
    for (NodeHandle* layer :
         {&layers.taustaGroup, &layers.maailmaoliot, &layers.elukatGroup, &layers.runkoGroup, &layers.ilmastoGroup,
          &layers.pimeyslayer, &layers.pelitekstit, &layers.pelitiedot, &layers.ohjejutut, &layers.letterbox}) {
        *layer = newGroup(stage());
    }
}

/// Darkens the margins that screens of other proportions show around the design space.
void makeBlackFrame() {
    constexpr Vec2 kTopLeft{-115, -70};
    Shape& frame = newRect(layers.letterbox, kTopLeft, {1510, 940}, kTransparent)->shape();
    frame.strokeColor = kBlack;
    frame.strokeWidth = 150;
    // This gives 70 / 150, so 70 units of the stroke lie inside the rectangle. Its top edge at -70
    // is covered down to 0, and its bottom edge at 870 up to 800.
    frame.strokeInside = -kTopLeft.y / frame.strokeWidth; // Up to the design space, and no further.
}

void loadSavedData() {
    store().registerDefaults(resettiarvot());
    store().load();
    // Written after the load, so that the running build's version replaces the one that was saved.
    store().write("versio", std::string(build_settings::kVersion));
}

void chooseFont() {
    logLine("{}", services().device.platformName);
    settings.pelifontti = isApplePlatform() ? "DoctorSoosBold" : "Pelifontti";
}

} // namespace

bool isApplePlatform() {
    const std::string& name = services().device.platformName;
    return name == "Mac OS X" || name == "iPhone OS";
}

void mainsetti() {
    // This must come first, because it would wipe the layers, settings and advert state that the
    // steps below set up.
    forgetGame();
    startServices();
    touches().setMultitouch(true);
    startPhysics();
    makeLayers();
    makeBlackFrame();
    loadSavedData();
    chooseFont();
    hooks.nimisetti();
}

} // namespace ronkoland
