#include "flow/menus/credits.hpp"

#include "core/texts.hpp"
#include "flow/links.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

/// Each runs for a while after its link has opened, also if the screen is left meanwhile.
struct LinkPauses {
    Timer nettipaussi; ///< The web page's.
    Timer FBpaussi;    ///< The social network's.
};

/// Opens a link in any phase of a touch, but not again within four seconds.
TouchHandler link(Timer LinkPauses::*which, Callback open) {
    return [which, open = std::move(open)](const Touch&) {
        if (Timer& pause = perGame<LinkPauses>().*which; !pause) {
            open();
            pause = after(4000, [] {});
        }
        return true;
    };
}

std::string withoutScheme(const std::string& address) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t at = address.find(kSeparator);
    return at == std::string::npos ? address : address.substr(at + kSeparator.size());
}

/// Fills the panel when no publisher has: the game's only outside material.
void addAcknowledgements(NodeHandle screen) {
    addPanelLine(screen, menuText(87), 300, 66.65);
    addPanelLine(screen, menuText(88), 390, 44);
    addPanelLine(screen, menuText(89), 450, 44);
}

void addMakersPanel(NodeHandle screen) {
    const Publisher& maker = publisher();
    const NodeHandle panel = addPanel(screen, 375, 275);
    if (maker.makerLine.empty() && maker.rightsLine.empty() && maker.webAddress.empty()) {
        addAcknowledgements(screen);
        return;
    }
    addPanelLine(screen, maker.makerLine, 300, 78);
    addPanelLine(screen, maker.rightsLine, 350, 40);
    if (!maker.webAddress.empty()) {
        addPanelLine(screen, "Internet:", 425, 40);
        addPanelLine(screen, withoutScheme(maker.webAddress), 475, 60);
        panel->onTouch = link(&LinkPauses::nettipaussi, [] { services().openAddress(publisher().webAddress); });
    }
}

/// The hero invites the player to the social network, or says thank you if there is no page there.
void addSpeech(NodeHandle screen) {
    constexpr double kLineWidth = 410;
    const bool invites = hasSocialPage();
    const NodeHandle bubble = newImage(screen, kSpeechBubble, {640, 680}, {1.5, -1.6});
    for (const NodeHandle part :
         {bubble, fittedText(screen, menuText(invites ? 34 : 85), {650, 640}, 63, kLineWidth, kBlack),
          fittedText(screen, menuText(invites ? 35 : 86), {650, 700}, 68, kLineWidth, kBlack)}) {
        part->setRotation(-10);
    }
    if (invites) {
        const NodeHandle icon = newImage(screen, "kuvat/facebook.png", {1080, 650}, {2.45, 2.45});
        icon->onTouch = bubble->onTouch = link(&LinkPauses::FBpaussi, openSocialPage);
    }
}

} // namespace

void showCreditsScreen(ReturnPage from) {
    const NodeHandle screen = openPanelScreen(menuText(0));
    newImage(screen, heroPicture(settings.flikka), {80, 550}, {1.7, 1.7})->setRotation(-40);
    addMakersPanel(screen);
    addSpeech(screen);

    constexpr Vec2 kBackButton{319.92, 287.5};
    rimmedPlate(screen, kBackButton, {506.54, 100}, 40)->onTouch =
        onPhase(TouchPhase::Began, [screen, from] { closePanelScreen(screen, from); });
    fittedText(screen, menuText(20), kBackButton, 66.65, 450);
}

} // namespace ronkoland
