/*
 * Finds what is visible by walking the display tree, and turns found texts into taps and drags.
 * The three finders each give findVisible a condition on a node's look; texts are sought from the
 * display's root, pictures only from the stage.
 */
#include "devtools/dev_fixture.hpp"

#include <functional>

namespace ronkoland {
namespace {

// A node with alpha 0 hides its whole subtree, while a half-faded one still counts as visible.
// Children are tried before their parent and the last child first, so of several matches the
// latest in the tree wins.
NodeHandle findVisible(NodeHandle node, const std::function<bool(const Look&)>& wanted) {
    if (node->alpha() == 0) {
        return {};
    }
    const std::vector<NodeHandle> children = node->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const NodeHandle found = findVisible(*child, wanted)) {
            return found;
        }
    }
    return wanted(node->look()) ? node : NodeHandle();
}

} // namespace

NodeHandle DevTest::text(std::string_view words) {
    return findVisible(display().root(), [&](const Look& look) {
        const auto* shown = std::get_if<Text>(&look);
        return shown != nullptr && shown->string == words;
    });
}

NodeHandle DevTest::textStarting(std::string_view words) {
    return findVisible(display().root(), [&](const Look& look) {
        const auto* shown = std::get_if<Text>(&look);
        return shown != nullptr && shown->string.starts_with(words);
    });
}

bool DevTest::showsPicture(std::string_view part) {
    return bool{findVisible(stage(), [&](const Look& look) {
        const auto* image = std::get_if<Image>(&look);
        return image != nullptr && image->picture.find(part) != std::string::npos;
    })};
}

void DevTest::tapText(std::string_view words) {
    const NodeHandle found = text(words);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(found) << words;
    app->tap(found->screenBounds().centre());
}

void DevTest::dragFrom(std::string_view words, double step, int moves) {
    const NodeHandle found = text(words);
    ASSERT_TRUE(found) << words;
    Vec2 finger = found->screenBounds().centre();
    app->press(finger);
    for (int move = 0; move < moves; ++move) {
        finger.x += step;
        app->drag(finger);
    }
    app->lift(finger);
}

} // namespace ronkoland
