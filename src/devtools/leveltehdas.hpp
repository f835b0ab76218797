#pragma once

#include <optional>
#include <string>

#include "core/game_object.hpp"

// The Level Factory: an editor that opens any level with its physics paused, lets every object be
// moved, turned, scaled and deleted, adds new ones from a catalogue, and writes the level back as
// constructor calls. Beside it, a tool that records the outline of a body tapped on a picture.

namespace ronkoland {

/// Opens the picker of a chapter and a level, at those picked on the developer menu.
void tehdassetti();

/// Opens the editor on `game.mkappale`, `game.mlevel`.
void aloitaLevelTehdas();

/// Opens the body-shape tool.
void runkotehdas();

/// Leaves the level and opens the editor on the level a step of -1 or +1 away.
void levelTehdasHypi(int step);

/// The level a step away from this one, in the order that the editor steps through.
struct LevelPlace {
    int chapter = 1;
    int level = 1;
    bool operator==(const LevelPlace&) const = default;
};
LevelPlace levelStep(LevelPlace from, int step);

/// Writes the whole level as constructor calls to the log, and keeps them under the saved key "koodi".
/// False if that could not be saved.
bool pukkaaKoodi();

/// The constructor call that builds this object again, or nothing for a kind that has none.
std::optional<std::string> koodirivi(Object child);

/// Logs the object's line, or its fallback line, and gives the line. Rounds its kept scale.
std::optional<std::string> levelkoodilista(Object child);

} // namespace ronkoland
