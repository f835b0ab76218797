/*
 * Connects game objects to their layers and collision callbacks. setRule wraps a rule so that it
 * sees game objects instead of raw collisions, and objectsOf lists a layer's objects for the rules
 * to walk.
 */
#include "core/game_object.hpp"

namespace ronkoland {

Name Name::from(std::string_view word) {
    Name name;
    name._index = indexOf(word);
    return name;
}

void Name::thereIsNoSuchName(std::string_view word) { fatal(fmt::format("no kind of object is named \"{}\"", word)); }

void GameObject::setRule(Rule rule) {
    body().onCollision = [self = Object(*this), rule = std::move(rule)](const Collision& collision) {
        // The cast filters out nodes that aren't game objects, so a rule gets a usable `other`.
        // The body must already exist.
        if (const Object other = collision.other.as<GameObject>()) {
            rule(self, {other, collision.phase == ContactPhase::Began});
        }
    };
}

void GameObject::clearRule() {
    // Unlike setRule, this accepts an object without a body.
    if (hasBody()) {
        body().onCollision = nullptr;
    }
}

Object newObject(NodeHandle layer, Look look, Vec2 position, Vec2 scale) {
    const Object object = layer->add<GameObject>(std::move(look), position);
    object->setScale(scale);
    return object;
}

std::vector<Object> objectsOf(NodeHandle layer) {
    std::vector<Object> objects;
    const auto& children = layer->ownedChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Object object = NodeHandle(**child).as<GameObject>()) {
            objects.push_back(object);
        }
    }
    return objects;
}

std::vector<Object> objectsOf(NodeHandle layer, Name name) {
    std::vector<Object> objects = objectsOf(layer);
    // Erasing keeps the last-to-first order.
    std::erase_if(objects, [&](Object object) { return object->myName != name; });
    return objects;
}

} // namespace ronkoland
