#pragma once

#include <initializer_list>
#include <string_view>

#include "core/prelude.hpp"

namespace ronkoland {

inline constexpr int kSceneLayerCount = 4;

/// A scale in the scenes' own measure, in which 1 makes a 480 x 320 picture fill the screen.
struct SceneScale {
    /// A negative one mirrors the picture from left to right.
    constexpr SceneScale(double both) : factors{both, both < 0 ? -both : both} {} // NOLINT(google-explicit-constructor)
    constexpr SceneScale(double x, double y) : factors{x, y} {}

    constexpr Vec2 onScreen() const { return factors * kFullScreen; }

    Vec2 factors;
};

/// So many times the picture's own size, for a picture that is to keep its proportions.
constexpr SceneScale ownSize(double times) {
    return {times / kFullScreen.x, (times < 0 ? -times : times) / kFullScreen.y};
}

/// How a picture stands in its layer: `{{300, 500}, -0.6, 20}` is mirrored and turned 20 degrees clockwise.
struct Pose {
    Vec2 position = kCentre; ///< In design units, like every move.
    SceneScale scale = 1;
    double rotation = 0;
    Color tint = kWhite;
};

// ---- Layers are numbered from 1 at the back to 4 at the front.

NodeHandle sceneLayer(int layer);
/// Puts the object in front of the layer's others, and returns it.
NodeHandle addToSceneLayer(NodeHandle object, int layer);
void clearSceneLayer(int layer);
void clearSceneLayers();

// ---- Pictures. Each is made in front of its layer's others.

/// `file` is a name under kuvat/.
NodeHandle newSceneImage(int layer, std::string_view file, const Pose& pose);
/// The hero of player 1 or 2. With one player there is no hero 2: the handle is empty, and so every
/// move of it does nothing.
NodeHandle newSceneHero(int layer, const Pose& pose, int who = 1);
NodeHandle newSceneCalf(int layer, const Pose& pose);
NodeHandle newSceneGround(int layer, int shape, int material, const Pose& pose);
/// Anything else, such as a sprite.
NodeHandle newSceneObject(int layer, Look look, const Pose& pose);

// ---- The cast: pictures that later steps come back to.

/// The scene's set: the picture of this name, which is empty until one is assigned.
NodeHandle& jsetti(std::string_view name);
void removeAll(std::initializer_list<std::string_view> names);

} // namespace ronkoland
