#pragma once

#include <string>

#include "core/prelude.hpp"

namespace ronkoland {

/// The card that stands over a level before play and after it.
struct Card {
    NodeHandle levelmusta;        ///< The dark backdrop.
    NodeHandle textPeliAika;      ///< The line on which the tally counts the seconds down.
    NodeHandle textPeliPoints;    ///< The time before play and the points after it; in a match, the label of ...
    NodeHandle textPeliPoints1;   ///< ... player 1's number ...
    NodeHandle textPeliPoints2;   ///< ... and player 2's.
    NodeHandle textPeliHighscore; ///< The high score, outside matches.
};

/// That of the level which is built.
Card& card();

/// Make the level's buttons: the card, its menu button and the clock. It also counts the objectives.
void teeLevelNapit();
/// Remove the game's info: empties the card layer and removes the menu button.
void poistaPeliTiedot();

/// Turns the card layer with the level, and puts its centre at this height on the screen.
void placeCardLayer(double y);

/// Gives a text new words, at its usual size or as much smaller as it takes to fit the width.
void setTextToFit(NodeHandle text, std::string words, double width);

// Each of these writes one line of the card.
void showPoints(int points);
void showHighScore(int points);

} // namespace ronkoland
