/*
 * Makes the pictures of a scene, puts them into one of four layers and keeps the named ones for
 * later steps. The image, hero, calf and ground makers all end in newSceneObject, which applies
 * the pose and inserts the object. Layers and names belong to the running scene, so juonisetti
 * must have made the layers first.
 */
#include "scenes/pictures.hpp"

#include "scenes/state.hpp"

namespace ronkoland {

NodeHandle sceneLayer(int layer) {
    switch (layer) {
    case 1: return juonenkaanteet.juonigroup1;
    case 2: return juonenkaanteet.juonigroup2;
    case 3: return juonenkaanteet.juonigroup3;
    default: return juonenkaanteet.juonigroup4;
    }
}

NodeHandle addToSceneLayer(NodeHandle object, int layer) {
    sceneLayer(layer)->insert(object);
    return object;
}

void clearSceneLayer(int layer) { sceneLayer(layer)->clear(); }

void clearSceneLayers() {
    for (int layer = 1; layer <= kSceneLayerCount; ++layer) {
        clearSceneLayer(layer);
    }
}

NodeHandle newSceneObject(int layer, Look look, const Pose& pose) {
    const NodeHandle object = stage()->add(std::move(look), pose.position);
    object->setScale(pose.scale.onScreen());
    object->setRotation(pose.rotation);
    object->setTint(pose.tint);
    return addToSceneLayer(object, layer);
}

NodeHandle newSceneImage(int layer, std::string_view file, const Pose& pose) {
    return newSceneObject(layer, Image(fmt::format("kuvat/{}", file)), pose);
}

NodeHandle newSceneHero(int layer, const Pose& pose, int who) {
    if (who == 2 && !game.tuplapeli) {
        return {};
    }
    // Hero 2 is the opposite of hero 1: with flikka set, who 1 gives true and who 2 false; without
    // it, the reverse.
    const bool girl = settings.flikka == (who == 1);
    return newSceneImage(layer, girl ? "norsu3.png" : "norsu1.png", pose);
}

NodeHandle newSceneCalf(int layer, const Pose& pose) { return newSceneImage(layer, "pnorsukoko.png", pose); }

NodeHandle newSceneGround(int layer, int shape, int material, const Pose& pose) {
    return newSceneImage(layer, fmt::format("maata_{}_{}.png", shape, material), pose);
}

// Looking up an unknown name adds an empty handle under it, so a misspelt name gives a picture
// that never moves.
NodeHandle& jsetti(std::string_view name) { return currentScene().jsetti[std::string(name)]; }

void removeAll(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        jsetti(name).remove();
    }
}

} // namespace ronkoland
