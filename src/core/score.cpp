/*
 * Adds points to a score and shows the amount as a number that grows and fades.
 */
#include "core/score.hpp"

#include "core/texts.hpp"

namespace ronkoland {

// In a match, points that come without a player go to points2, as player 2's do; outside a match
// play.points takes them all.
void bonuksia(Vec2 spot, double points, std::optional<int> player) {
    (game.tuplamatch && player != 1 ? play.points2 : play.points) += points;

    const bool gained = points > 0;
    // Adding 0 turns the -0 of a forfeited nothing into 0.
    const std::string number = fmt::format("{}{:.14g}", gained ? "+" : "", points + 0.0);
    const NodeHandle popUp =
        gameText(layers.pelitekstit, number, spot, 53.32, gained ? Color{0, 100, 0} : Color{255, 0, 0});
    // If play has ended by then, the number stays in its layer, faded to alpha 0.
    tween(popUp, {.time = 1200, .scale = Vec2{1.5, 1.5}, .alpha = 0, .onComplete = [popUp] {
                      if (isPlaying()) {
                          popUp.remove();
                      }
                  }});
}

} // namespace ronkoland
