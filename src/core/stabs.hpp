#pragma once

#include <array>

#include "core/game_object.hpp"

namespace ronkoland {

/// What the stab rule keeps on a bat.
struct BatGrip {
    std::array<Object, 4> strips; ///< The sensor strips around it, which it sheds when it seizes its prey.
    Joint jointtikii;             ///< The joint by which it hangs on that prey.
};

/// What the stab rule and a web keep on a spider.
struct Spider {
    bool onPaussilla = false; ///< It is looking at something in its web.
    bool hamyliikkuu = false; ///< It is pouncing ...
    Tween trans;              ///< ... by this move of its anchor ...
    Tween trans2;             ///< ... and this of its own.
};

/// The rule of a sting: snakes' heads, spiders and bats' strips hurt creatures and hang on to them, in a
/// match for points only for a while. In such a match it is also the rule of spikes and spears.
void onPistosCollision(Object stabber, const Contact& contact);

/// Ends the spider's pounce where it is.
void stopSpider(Object spider);

} // namespace ronkoland
