#include "flow/menus/mascot.hpp"

#include "core/start_up.hpp"
#include "core/texts.hpp"
#include "flow/links.hpp"
#include "flow/menus/open_page.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

// In seconds of being left alone.
constexpr int kEntrance = 7;
constexpr int kChangeOfLine = 15;
constexpr int kExit = 20;

constexpr double kLineWidth = 240;
constexpr double kBubbleTilt = -15;

/// The numbers of the menu texts that a mascot says.
struct Speech {
    int firstLine;
    int secondLine;
    int afterthought;
};

constexpr Speech kStoreInvitation{49, 50, 59};
constexpr Speech kSocialInvitation{51, 52, 59};
// For when there is no address to invite anyone to.
constexpr Speech kGirlsSmallTalk{80, 81, 84};
constexpr Speech kBoysSmallTalk{82, 83, 84};

/// One visit. The girl leads to the store, and the boy to the social network.
struct Visit {
    bool hasLink() const { return girl ? !publisher().storeAddress.empty() : hasSocialPage(); }
    const Speech& speech() const {
        if (hasLink()) {
            return girl ? kStoreInvitation : kSocialInvitation;
        }
        return girl ? kGirlsSmallTalk : kBoysSmallTalk;
    }
    std::array<NodeHandle, 3> bubbleParts() const { return {norsuPuhuu, norsuPuhuuText, norsuPuhuuText2}; }

    bool girl = false;
    NodeHandle valikkoNorsu;    ///< The menu elephant's picture; there for as long as the visit lasts.
    NodeHandle norsuPuhuu;      ///< Its speech bubble ...
    NodeHandle norsuPuhuuText;  ///< ... with the first line ...
    NodeHandle norsuPuhuuText2; ///< ... and the second.
    Tween entrance;
    bool norsuPoistuu = false; ///< It is leaving.
};

struct Mascot {
    Timer valikkoAjastin; ///< The menu's timer of seconds ...
    int ajastinNro = 0;   ///< ... and its count.
    Visit visit;
};

Visit& visit() { return perGame<Mascot>().visit; }

void openLink() {
    if (visit().girl) {
        services().openAddress(publisher().storeAddress);
    } else {
        openSocialPage();
    }
}

void speak() {
    constexpr Color kInk{0, 0, 50};
    Visit& now = visit();
    const NodeHandle group = openPage().valikkoMenuGroup;
    now.norsuPuhuu = newImage(group, kSpeechBubble, {332.8, 720}, {0.9, -1});
    now.norsuPuhuuText = fittedText(group, menuText(now.speech().firstLine), {332.8, 700}, 40, kLineWidth, kInk);
    now.norsuPuhuuText2 = fittedText(group, menuText(now.speech().secondLine), {352.8, 740}, 40, kLineWidth, kInk);
    for (const NodeHandle part : now.bubbleParts()) {
        part->setRotation(kBubbleTilt);
        part->setAlpha(0);
        tween(part, {.time = 500, .alpha = 1});
    }
    if (now.hasLink()) {
        now.norsuPuhuu->onTouch = now.valikkoNorsu->onTouch = onPhase(TouchPhase::Began, openLink);
    }
}

void enter() {
    Visit& now = visit() = {.girl = !isApplePlatform() && chance().between(1, 2) == 1};
    now.valikkoNorsu = newImage(openPage().valikkoMenuGroup, heroPicture(now.girl), {30, 704}, {0.8, 0.8});
    now.valikkoNorsu->setRotation(-60);
    now.entrance = tweenFrom(
        now.valikkoNorsu, {.time = 1000, .position = Vec2{-200, 800}, .easing = Easing::OutExpo, .onComplete = speak});
}

void changeLine() {
    const NodeHandle line = visit().norsuPuhuuText;
    refitText(line, menuText(visit().speech().afterthought), kLineWidth / 1.4);
    line->scaleBy(1.4);
    line->moveBy({10, 20});
    visit().norsuPuhuuText2->setText(" ");
}

void endVisit() {
    visit().valikkoNorsu.remove();
    for (const NodeHandle part : visit().bubbleParts()) {
        part.remove();
    }
}

void tick() {
    switch (++perGame<Mascot>().ajastinNro) {
    case kEntrance: enter(); break;
    case kChangeOfLine: changeLine(); break;
    case kExit: sendMascotAway(); break;
    default: break;
    }
}

} // namespace

void startMascot() { perGame<Mascot>() = {.valikkoAjastin = every(1000, tick)}; }

void sendMascotAway() {
    perGame<Mascot>().ajastinNro = 0;
    Visit& now = visit();
    if (!now.valikkoNorsu || now.norsuPoistuu || openPage().norsuesto) {
        return;
    }
    now.norsuPoistuu = true;
    now.entrance.cancel(); // Or it would start speaking on its way out.
    for (const NodeHandle part : now.bubbleParts()) {
        tween(part, {.time = 500, .alpha = 0});
    }
    tween(now.valikkoNorsu,
          {.time = 1000, .position = Vec2{-300, 960}, .easing = Easing::InExpo, .onComplete = endVisit});
}

void removeMascot() {
    perGame<Mascot>().valikkoAjastin.cancel();
    endVisit();
}

} // namespace ronkoland
