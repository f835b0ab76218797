#pragma once

namespace ronkoland {

/// Start the level that `game` names. With `play.peliohi` at Playing this is a fresh entry, which plays
/// the level's story scene first if it has one; after an attempt it brings up that attempt's card.
void aloitaLevel();

/// Start the level, second step: builds the world under the card that the game state calls for.
void aloitaLevel2();

} // namespace ronkoland
