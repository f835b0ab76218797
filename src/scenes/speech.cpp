/*
 * Puts a scene's words on the screen, in speech bubbles, straight on the picture or as a caption.
 * A bubble is a group with its picture as first child and its words behind it in the list; say()
 * builds one and adds it to the current scene's bubbles. takeBreath() and sayOn() work on the
 * newest of these, so they need one to be up, and hushIn() fades them all and empties the list.
 */
#include "scenes/speech.hpp"

#include "core/texts.hpp"
#include "scenes/state.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kCaptionPlace{640, 720};
constexpr double kCaptionWidth = 1240;
/// From one line to the next, in font sizes.
constexpr double kLeading = 1.05;

double fontSize(const Line& line) { return line.size * kFullScreen.x; }

/// A scene's code is its chapter's number and one more digit.
std::string textOf(const Line& line) {
    // Whole-number division drops the last digit: 1021 gives "kappale102". The string has its own
    // variable because the choice below yields a view, which must not outlive it.
    const std::string ownChapter = fmt::format("kappale{}", currentScene().juonikpl / 10);
    return tekstia(line.category.empty() ? ownChapter : line.category, line.number);
}

NodeHandle newSceneText(NodeHandle parent, const Line& line, Vec2 position, Color color = kBlack) {
    return newText(parent, textOf(line), position, currentScene().juonifontti, fontSize(line), color);
}

/// A group of the bubble's picture and, in front of it, its words.
NodeHandle newSpeechBubble(const Bubble& bubble) {
    const NodeHandle group = sceneLayer(bubble.layer)->add(Group{}, bubble.position);
    // Must stay the first child, since addWords() reads the bubble's scale from it.
    newImage(group, fmt::format("kuvat/puhekupla{}.png", static_cast<int>(bubble.style)), {}, bubble.scale.onScreen());
    return group;
}

NodeHandle newWords(NodeHandle parent, Vec2 position, double width, const Line& first, const Line& second) {
    const NodeHandle words = parent->add(Group{}, position);
    // Each line moves by half the other's height, which centres the pair. Font sizes 40 and 20
    // give -10.5 and 21; a missing second line has size 0 and leaves the first at 0.
    newSceneText(words, first, {0, -fontSize(second) * kLeading / 2});
    if (second.number != 0) {
        newSceneText(words, second, {0, fontSize(first) * kLeading / 2});
    }
    // Shrinks the group and not the single lines, so their sizes keep their proportion.
    shrinkToWidth(words, width);
    return words;
}

NodeHandle addWords(NodeHandle bubble, const Line& first, const Line& second) {
    // The sign matters for the centre but not for the width: at a picture scale of -0.6 the
    // centre's x is 15 * -0.6 = -9, and the width 286 * 0.6 = 171.6.
    const Vec2 scale = bubble->children().front()->scale();
    return newWords(bubble, kBubbleRoom.centre() * scale, kBubbleRoom.size.x * std::abs(scale.x), first, second);
}

void fadeIn(NodeHandle node) { tweenFrom(node, {.time = kSpeechFadeTime, .alpha = 0}); }

} // namespace

NodeHandle say(const Bubble& bubble, const Line& first, const Line& second) {
    const NodeHandle group = newSpeechBubble(bubble);
    addWords(group, first, second);
    fadeIn(group);
    currentScene().bubbles.push_back(group);
    return group;
}

void takeBreath() { fadeAndRemove(currentScene().bubbles.back()->children().back(), kSpeechFadeTime); }

void sayOn(const Line& first, const Line& second) { fadeIn(addWords(currentScene().bubbles.back(), first, second)); }

void hush() { hushIn(kSpeechFadeTime); }

void hushIn(double ms) {
    for (const NodeHandle bubble : currentScene().bubbles) {
        fadeAndRemove(bubble, ms);
    }
    // Emptied at once, while the pictures still fade, so a second hush does not take them again.
    currentScene().bubbles.clear();
}

NodeHandle inscribe(int layer, Vec2 position, double rotation, double width, const Line& first, const Line& second) {
    const NodeHandle words = newWords(sceneLayer(layer), position, width, first, second);
    words->setRotation(rotation);
    return words;
}

NodeHandle showCaption(const Line& line) {
    removeCaption();
    Scene& scene = currentScene();
    scene.caption = newSceneText(scene.juonimaskigroup, line, kCaptionPlace, kWhite);
    shrinkToWidth(scene.caption, kCaptionWidth);
    return scene.caption;
}

void fadeOutCaption(double ms) { fadeAndRemove(currentScene().caption, ms); }

void removeCaption() { currentScene().caption.remove(); }

} // namespace ronkoland
