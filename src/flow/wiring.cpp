/*
 * Empties the shared hooks, binds them afresh and only then calls mainsetti, so that what runs
 * from there finds them set; with FirstScreen::None the nimisetti hook stays unbound.
 */
#include "flow/wiring.hpp"

#include "chapters/chapters.hpp"
#include "core/hooks.hpp"
#include "core/start_up.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/menus/title.hpp"
#include "flow/menut.hpp"
#include "scenes/player.hpp"

namespace ronkoland {

void startGame(FirstScreen first) {
    hooks = {};
    if (first == FirstScreen::Title) {
        hooks.nimisetti = nimisetti;
    }
    hooks.chapter = defineLevel;
    hooks.juonisetti = juonisetti;
    hooks.aloitaLevel2 = aloitaLevel2;
    hooks.ohjeet = ohjeet;
    mainsetti();
}

} // namespace ronkoland
