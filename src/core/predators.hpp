#pragma once

#include <functional>

#include "core/game_object.hpp"

// How snakes, crocodiles and piranhas find their prey, and how the last two bite it.

namespace ronkoland {

/// What a crocodile's sense keeps.
struct CrocodileSense {
    Object keskus; ///< The crocodile.
};

inline constexpr int kPiranha = 2;

/// What a fish keeps. Its sense and its mouth have it as their `isanta`.
struct Fish {
    int kalatyyppi = 0;    ///< Its kind: kPiranha hunts.
    double kalavauhti = 1; ///< How hard it swims.
    Object piraijaaisti;   ///< Its sense.
    Object suu;            ///< Its mouth.
    bool kohdeon = false;  ///< It is chasing ...
    Object kohde;          ///< ... this prey ...
    int kohdekesto = 0;    ///< ... for at most this many more strokes.
};

/// Whether loose bodies without a name, such as an effect's, hide what is behind them.
enum class Nameless { AreSeenThrough, Block };

/// Casts a sight line from `eye` to `target` in a moment, and reports after `ms` whether the target was in
/// view and is still there. Only loose bodies without `katseblokki` hide it; terrain never does.
/// Nothing is reported once the eye is gone.
void lookAt(Object eye, Object target, Nameless nameless, double ms, std::function<void(bool seen)> report);

/// The rule of a snake's sense: the head lunges at what is edible and in view.
void onKaarmeAistiCollision(Object sense, const Contact& contact);
/// The rule of a crocodile's sense: the whole animal lunges likewise.
void onKrokoAistiCollision(Object sense, const Contact& contact);
/// The rule of a fish's sense: a piranha in the water picks a creature or meat in view to chase.
void onPiraijaAistiCollision(Object sense, const Contact& contact);

/// The rule of a crocodile's jaws: they snap at what is edible as it moves away.
void onKrokoCollision(Object jaws, const Contact& contact);
/// The rule of a fish's mouth: a piranha bites its prey, and any other bump spins the fish round.
void onPiraijaSuuCollision(Object mouth, const Contact& contact);

} // namespace ronkoland
