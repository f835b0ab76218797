/*
 * Draws the card that stands over a built level and keeps handles to its lines, so that the
 * tallies can rewrite them later. teeLevelNapit has to run first in each level, because the other
 * functions write through handles that it fills. A match gets one label with a number on either
 * side, while other games get a points line above a high score line, so showHighScore belongs to
 * games outside matches.
 */
#include "flow/level/info_card.hpp"

#include <algorithm>

#include "core/game_object.hpp"
#include "core/texts.hpp"
#include "flow/level/card_buttons.hpp"
#include "flow/level/clock.hpp"
#include "flow/level/progress.hpp"

namespace ronkoland {
namespace {

constexpr double kLineSize = 79.98;
constexpr double kRibbonWidth = 520;

NodeHandle newLine(std::string words, Vec2 centre, double size = kLineSize) {
    return gameText(layers.pelitiedot, std::move(words), centre, size, kBlack);
}

// With ajastin 30 and aika 60 the line ends in "30 + 60"; with ajastin 0 it ends in "60".
std::string timeLine() {
    return level.ajastin > 0 ? fmt::format("{}{} + {}", menuText(11), level.ajastin, level.aika)
                             : fmt::format("{}{}", menuText(11), level.aika);
}

/// Creatures are not counted, so the loss of any that must be brought home loses the level.
int countObjectives() {
    return static_cast<int>(std::ranges::count_if(objectsOf(layers.maailmaoliot), [](Object object) {
        return object->maali != Objective::None && object->myName != "norsu" && object->myName != "karsa";
    }));
}

} // namespace

Card& card() { return perLevel<Card>(); }

void teeLevelNapit() {
    Card& made = card();
    made.levelmusta = newRect(layers.pelitiedot, {-200, -500}, {1700, 1700}, kBlack);
    newImage(layers.pelitiedot, "kuvat/peliinfo.png", kCentre, {1.5996, 1.625});
    makeMenuButton();

    const std::string title = game.tuplamatch ? menuText(37) : fmt::format("{}{}", menuText(10), game.mlevel);
    shrinkToWidth(newLine(title, {640, 200}, 111.972), kRibbonWidth);
    made.textPeliAika = newLine(timeLine(), {640, 336});
    // Hidden until startTally fills in the seconds that are left and shows it.
    made.textPeliAika->setAlpha(0);
    if (game.tuplamatch) {
        made.textPeliPoints = newLine("", {640, 520});
        made.textPeliPoints1 = newLine("", {422.4, 520});
        made.textPeliPoints2 = newLine("", {857.6, 520});
    } else {
        made.textPeliPoints = newLine(timeLine(), {640, 440});
        made.textPeliHighscore = newLine("", {640, 520}, 53.32);
        showHighScore(highscore());
    }

    makeClock();
    // The count walks the world's objects, so they must have been built by now.
    level.maalilista = countObjectives();
}

void poistaPeliTiedot() {
    layers.pelitiedot->clear();
    removeMenuButton();
}

void placeCardLayer(double y) {
    layers.pelitiedot->setPivot(kCentre);
    layers.pelitiedot->setRotation(level.okulma);
    layers.pelitiedot->setPosition({kCentre.x, y});
}

void setTextToFit(NodeHandle text, std::string words, double width) {
    text->setText(std::move(words));
    // An earlier text may have been shrunk to fit. Without this reset, shorter words would keep
    // that smaller scale.
    text->setScale(kTextRestScale);
    shrinkToWidth(text, width);
}

void showPoints(int points) { card().textPeliPoints->setText(fmt::format("{}{}", menuText(13), points)); }

void showHighScore(int points) { card().textPeliHighscore->setText(fmt::format("{}{}", menuText(12), points)); }

} // namespace ronkoland
