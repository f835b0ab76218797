/*
 * Runs the title screen around one `Title` record, which is replaced each time the screen opens.
 * Taps on the heroes and the player-count buttons change `choice`, `settings.flikka` and
 * `game.tuplapeli`, and then tween the nodes to match. The arrow works only once a choice exists;
 * it saves the hero, fades out and hands over to the poster. Changing the language refills the
 * texts in place.
 */
#include "flow/menus/title.hpp"

#include <utility>

#include "core/sound_effects.hpp"
#include "core/texts.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/menus/poster.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

// `None` blocks the arrow. `TwoPlayers` lets the players go on without tapping a hero.
enum class Choice { None, Boy, Girl, TwoPlayers };

/// A player-count button has two pictures. The one that is not in use waits above the screen.
struct CountButton {
    // Exactly one picture stands at y 250 and the other at -250. Both carry the same touch
    // handler, so only their places tell which is in use.
    void show(bool isSelected) const {
        selected->setY(isSelected ? kShownY : kHiddenY);
        unselected->setY(isSelected ? kHiddenY : kShownY);
    }

    static constexpr double kShownY = 250;
    static constexpr double kHiddenY = -250;
    NodeHandle unselected;
    NodeHandle selected;
};

struct Title {
    NodeHandle alkuGroup; ///< The start group: the whole screen.
    NodeHandle pelaajat;  ///< The "Players" label.
    CountButton onePlayer;
    CountButton twoPlayers;
    NodeHandle boy;
    NodeHandle girl;
    NodeHandle bubble;
    NodeHandle greeting;
    Tween bubbleTurn;
    NodeHandle promptBox;
    NodeHandle prompt;
    NodeHandle arrow;
    Choice choice = Choice::None;
    // Belongs to this opening of the screen: the two-player page comes up by itself once, and
    // again only after the title has been reopened.
    bool twoPlayersExplained = false;
};

Title& title() { return perGame<Title>(); }

struct Flag {
    Language language;
    const char* picture;
    double x;
};

constexpr auto kFlags = std::to_array<Flag>({
    {Language::English, "kieli/kieliEnglanti.jpg", 140},
    {Language::Finnish, "kieli/kieliSuomi.jpg", 580},
    {Language::Svenska, "kieli/kieliRuotsi.jpg", 470},
    {Language::French, "kieli/kieliRanska.jpg", 250},
    {Language::German, "kieli/kieliSaksa.jpg", 360},
});

/// Where the bubble and its text stand to point at a hero.
struct BubbleSide {
    // Negative for the girl, which mirrors the bubble so that it points the other way.
    double xScale;
    double firstX; ///< When this hero is picked first ...
    double firstTextX;
    double turnedX; ///< ... and when the bubble turns to it from the other.
    double turnedTextX;
};

// The two sides mirror each other around x 639.84: 746.48 and 533.2 are both 106.64 away from it.
// Keep that symmetry when moving one of them, as `turnBubble` folds the text at that middle.
constexpr BubbleSide kBoysSide{1.8, 746.48, 773.14, 719.82, 746.48};
constexpr BubbleSide kGirlsSide{-1.8, 533.2, 506.54, 559.86, 533.2};

constexpr double kPickedScale = 1.6;
constexpr double kPartnerScale = 1.2;
constexpr double kDimArrow = 0.2;

// Serves both the first filling and a change of language, so a label with translated words belongs
// here too. The widths stay inside the plates: 430 of 490 and 530 of 580.
void showTexts() {
    refitText(title().pelaajat, menuText(24), 430);
    refitText(title().prompt, menuText(1), 530);
    title().greeting->setText(menuText(2));
}

void showPlayerCount() {
    title().onePlayer.show(!game.tuplapeli);
    title().twoPlayers.show(game.tuplapeli);
}

void tweenHero(bool girl, double scale, double alpha) {
    // The girl's picture is mirrored, so her x scale is negative: 1.6 becomes (-1.6, 1.6). A
    // positive x here would turn her round.
    tween(girl ? title().girl : title().boy,
          {.time = 200, .scale = Vec2{girl ? -scale : scale, scale}, .alpha = alpha});
}

/// Enlarges player 1's hero. The other one stays bright only if somebody plays it.
void highlightPickedHero() {
    tweenHero(settings.flikka, kPickedScale, 1);
    // With one player the other hero goes to scale 1 at half alpha; with two it goes to 1.2 at
    // full alpha.
    tweenHero(!settings.flikka, game.tuplapeli ? kPartnerScale : 1, game.tuplapeli ? 1 : 0.5);
}

/// Either the prompt asks for a choice, or the arrow offers to go on.
void showPrompt(bool shown) {
    tween(title().prompt, {.time = 100, .alpha = shown ? 1 : 0});
    tween(title().promptBox, {.time = 100, .alpha = shown ? 0.5 : 0});
    tween(title().arrow, {.time = 300, .alpha = shown ? kDimArrow : 1});
}

// Bubble and text are made anew, so the next first pick does not inherit the mirroring, position
// or folded scale of an earlier turn.
void makeHiddenBubble() {
    Title& screen = title();
    screen.bubble.remove();
    screen.greeting.remove();
    screen.bubble = newImage(screen.alkuGroup, kSpeechBubble, {kBoysSide.firstX, 500}, {1.8, 1.8});
    screen.greeting = gameText(screen.alkuGroup, menuText(2), {kBoysSide.firstTextX, 512.5}, 95, kBlack);
    screen.bubble->setAlpha(0);
    screen.greeting->setAlpha(0);
}

// Sets everything at once without a tween, since there is no earlier side to turn from.
void showBubble(const BubbleSide& side) {
    title().bubble->setX(side.firstX);
    title().bubble->setScale({side.xScale, 1.8});
    title().bubble->setAlpha(1);
    title().greeting->setX(side.firstTextX);
    title().greeting->setAlpha(1);
}

/// Flips the bubble over. Its text folds up and opens again, so that it is never seen mirrored.
void turnBubble(const BubbleSide& side) {
    const NodeHandle greeting = title().greeting;
    const auto unfold = [greeting, x = side.turnedTextX] {
        tween(greeting, {.time = 150, .x = x, .xScale = kTextRestScale});
    };
    // A quick change of mind may come while the last turn is still running. It is stopped so that
    // two tweens do not pull the bubble to different sides.
    title().bubbleTurn.cancel();
    title().bubbleTurn = tween(title().bubble, {.time = 300, .x = side.turnedX, .xScale = side.xScale, .alpha = 1});
    // Folding and unfolding take 150 each, together the 300 that the bubble needs. The text is at
    // its narrowest when the bubble is halfway.
    tween(greeting, {.time = 150, .x = 639.84, .xScale = 0.01, .onComplete = unfold});
}

void pickHero(bool girl) {
    // The new choice is stored first and compared with the old one, so tapping the same hero again
    // does nothing. With two players the first tap on either hero still passes, as the old value
    // is then `TwoPlayers`.
    const Choice before = std::exchange(title().choice, girl ? Choice::Girl : Choice::Boy);
    if (before == title().choice) {
        return;
    }
    aani(Sound::Click);
    settings.flikka = girl;
    highlightPickedHero();
    // With two players the bubble stays hidden, and the prompt has already gone.
    if (game.tuplapeli) {
        return;
    }
    const BubbleSide& side = girl ? kGirlsSide : kBoysSide;
    // The first pick places the bubble at its side, and a later one turns it over from the other
    // hero.
    if (before == Choice::None) {
        showBubble(side);
    } else {
        turnBubble(side);
    }
    showPrompt(false);
}

void chooseTwoPlayers() {
    if (game.tuplapeli) {
        return;
    }
    aani(Sound::Click);
    game.tuplapeli = true;
    if (!std::exchange(title().twoPlayersExplained, true)) {
        // Comes a second later, so that the change on the title is seen first.
        after(1000, [] { ohjeet(kTwoPlayerPage, true); });
    }
    // Player 1's hero stays as `settings.flikka` has it, and the arrow is usable at once.
    title().choice = Choice::TwoPlayers;
    showPlayerCount();
    highlightPickedHero();
    showPrompt(false);
    // A turn still under way would bring the bubble's alpha back to 1, against the fade that
    // follows.
    title().bubbleTurn.cancel();
    tween(title().bubble, {.time = 200, .alpha = 0});
    tween(title().greeting, {.time = 200, .alpha = 0});
}

void chooseOnePlayer() {
    if (!game.tuplapeli) {
        return;
    }
    aani(Sound::Click);
    game.tuplapeli = false;
    settings.flikka = false;
    // The hero has to be picked again: both go to the same size and dimness, the prompt returns
    // and the arrow is blocked.
    title().choice = Choice::None;
    showPlayerCount();
    for (const bool girl : {false, true}) {
        tweenHero(girl, kPartnerScale, 0.6);
    }
    showPrompt(true);
    makeHiddenBubble();
}

void goOn() {
    if (title().choice == Choice::None) {
        return;
    }
    aani(Sound::Click);
    store().write("flikka", Store::Value(settings.flikka));
    store().save();
    // Stops all touches during the half second of the arrow's fade. Otherwise the choice could
    // still change after it was saved, or the poster could open twice.
    for (const NodeHandle element : title().alkuGroup->children()) {
        element->onTouch = nullptr;
    }
    // The arrow is the back button's picture mirrored, so the x scale must stay negative while it
    // grows.
    tween(title().arrow, {.time = 500, .scale = Vec2{-1.5, 1.5}, .alpha = 0, .onComplete = [] {
                              title().alkuGroup.remove();
                              showPoster();
                          }});
}

void loadSettings() {
    // Sound is off only when a false has been stored. With nothing saved yet, it is on.
    settings.sound = store().read("soundi") != Store::Value(false);
    settings.volyymi = settings.sound ? 1 : 0;
    settings.a1 = store().readBool("a1");
    settings.a2 = store().readBool("a2");
    settings.a3 = store().readBool("a3");
    settings.a4 = store().readInt("a4");
}

void makeLanguageBar(NodeHandle group) {
    darkPlate(group, {490, 100}, {880, 110}, 40);
    for (const Flag& flag : kFlags) {
        newImage(group, flag.picture, {flag.x, 100}, {0.9, 0.9})->onTouch =
            onPhase(TouchPhase::Began, [language = flag.language] {
                // The language must change first, because `showTexts` looks the words up anew.
                settings.kieli = language;
                showTexts();
            });
    }
    fittedText(group, "More languages", {750, 80}, 40, 216);
    fittedText(group, "available soon!", {750, 120}, 40, 210);
}

CountButton makeCountButton(int players, double x, const Callback& choose) {
    const auto picture = [&](const std::string& name) {
        // Both pictures start in the visible place, so `showPlayerCount` has to run before the
        // button looks right.
        const NodeHandle node = newImage(title().alkuGroup, name, {x, CountButton::kShownY}, {1.1, 1.1});
        node->onTouch = onPhase(TouchPhase::Ended, choose);
        return node;
    };
    // For one player this gives "kuvat/11.png" as the unselected picture and "kuvat/1.png" as the
    // selected one. The order must match the fields of `CountButton`.
    return {picture(fmt::format("kuvat/{0}{0}.png", players)), picture(fmt::format("kuvat/{}.png", players))};
}

NodeHandle makeHero(bool girl, double x, double fromX) {
    const double facing = girl ? -1 : 1;
    const NodeHandle hero = newImage(title().alkuGroup, heroPicture(girl), {x, 625}, {1.3 * facing, 1.3});
    hero->setRotation(-20 * facing);
    // Runs in each phase of a touch, so the hero reacts as soon as the finger lands. The early
    // return in `pickHero` swallows the repeats.
    hero->onTouch = [girl](const Touch&) {
        pickHero(girl);
        return true;
    };
    // Only the start is given here. The boy swings from -40 to the -20 set above, and the girl
    // from 40 to 20.
    tweenFrom(hero, {.time = 200, .x = fromX, .rotation = -40 * facing});
    return hero;
}

} // namespace

void nimisetti() {
    // `screen` refers to the shared record itself, so what is stored through it is what the
    // callbacks find in `title()`.
    Title& screen = title() = {};
    layers.letterbox->setAlpha(0);
    const NodeHandle group = screen.alkuGroup = newGroup(stage());
    layers.letterbox->toFront();

    // These are reset before the widgets are made, as `showPlayerCount` reads `tuplapeli`. The
    // saved hero is not loaded back, so each visit starts with the boy.
    settings.flikka = false;
    game.tuplapeli = false;
    game.tuplamatch = false;
    game.deathmatch = false;
    loadSettings();

    const NodeHandle background = makeMenuCurtain(Curtain::Background);
    background->setAlpha(0.5);
    group->insert(background);
    makeLanguageBar(group);
    darkPlate(group, {300, 245}, {490, 140}, 40);
    // Created empty, like the prompt. `showTexts` fills both at the end, when all the labels it
    // touches exist.
    screen.pelaajat = gameText(group, "", {300, 250}, 138.632);
    screen.onePlayer = makeCountButton(1, 650, chooseOnePlayer);
    screen.twoPlayers = makeCountButton(2, 800, chooseTwoPlayers);
    screen.boy = makeHero(false, 79.98, -453.22);
    screen.girl = makeHero(true, 1199.7, 1732.9);
    makeHiddenBubble();
    screen.promptBox = darkPlate(group, {635, 515}, {580, 100}, 40);
    screen.prompt = gameText(group, "", {640, 525}, 98.642);
    screen.arrow = newImage(group, "kuvat/leveltakas.png", {1152, 160}, {-1.0664, 1});
    screen.arrow->setAlpha(kDimArrow);
    screen.arrow->onTouch = onPhase(TouchPhase::Ended, goOn);
    showTexts();
    showPlayerCount();
}

} // namespace ronkoland
