#pragma once

#include "core/state.hpp"
#include "scenes/pictures.hpp"

// What several scenes do alike. Like every tween, a move of something that is not there does nothing.

namespace ronkoland {

/// The one-player or the two-player variant of a line or a place.
template <class T>
T byPlayers(T onePlayer, T twoPlayers) {
    return game.tuplapeli ? twoPlayers : onePlayer;
}

// ---- Moving pictures and whole layers.

void walkTo(NodeHandle node, double x, double ms, Easing easing = Easing::Linear);
void moveTo(NodeHandle node, Vec2 position, double ms, Easing easing = Easing::Linear);
void moveBy(NodeHandle node, Vec2 offset, double ms);
/// Moves it by the offset while it turns to the rotation.
void moveAndTurn(NodeHandle node, Vec2 offset, double rotation, double ms, Easing easing = Easing::Linear);
/// Moves it from this far off to where it stands now.
void comeIn(NodeHandle node, Vec2 offset, double ms, Easing easing = Easing::Linear);
/// Brings the layers, from 1 on, in from these distances to the side: the nearer, the farther.
void slideLayersIn(std::initializer_list<double> distances, double ms, Easing easing = Easing::Linear);

// ---- Music.

void playStoryTrack(int track);
/// Lets the chapter's music play on under the scene, at this share of full volume.
void keepChapterMusic(double volume = 0.6);
/// Lets the chapter's music die away, before the menu's comes back.
void fadeOutChapterMusic(double ms);
/// Starts the menu music and fades it in, for the chapter page.
void returnToMenuMusic();

// ---- Sets.

/// For "tausta_taivas.jpg", with its meadow out of sight.
inline constexpr Pose kOpenSky{{640, 640}, 1.4};

/// Slabs along the bottom, each 840 long round its x. Feet stand on them at y 610.
void newTempleFloor(int layer, std::initializer_list<double> middles);

// ---- The hero in flight.

/// Makes "flier" and "trunk": hero 1 with the rotor turning, and the trunk hanging from its face.
void newFlyingHero(int layer, Vec2 position, double times, double rotation = 0, Color tint = kWhite);

// ---- The journey by air, a step to each. The picture is named "aeroplane".

/// Puts the aeroplane out of sight at the lower left.
void readyAeroplane(int layer);
void takeOff();
/// The heroes at their windows, in a layer that drifts.
void showCabin(int layer);
/// Leaves the cabin, and flies the aeroplane down across the sky.
void comeInToLand();

} // namespace ronkoland
