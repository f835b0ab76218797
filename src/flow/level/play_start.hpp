#pragma once

namespace ronkoland {

/// Start the game: clears the card and turns the world that was built under it into live play.
void aloitaPeliSetti();

} // namespace ronkoland
