#include <array>

#include "core/motion.hpp"
#include "devtools/debugmenu.hpp"
#include "devtools/leveltehdas.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr int kShapes = 5;
constexpr const char* kFont = "native.systemFontBold";
constexpr double kTextSize = 44;
constexpr std::string_view kEmptyShape = "     ";

constexpr std::array kReferenceOutlines{
    Outline{{-83, -262}, {161, -190}, {138, -128}, {-232, -115}, {-174, -216}},
    Outline{{161, -187}, {213, -299}, {256, -280}, {226, -187}, {136, -128}},
    Outline{{-230, -118}, {0, -115}, {77, 32}, {77, 298}, {-224, 296}},
};

/// What the tool is drawing.
struct BodyShapes {
    NodeHandle group; ///< Its texts and markers.
    Object perusrunko;
    NodeHandle button;
    NodeHandle shapeLabel;
    int muotonro = 1;
    std::string code{kEmptyShape};
    std::string shown;
    std::array<std::string, kShapes> slots;
    int marker = 1;
};

BodyShapes& tool() { return perGame<BodyShapes>(); }

std::string number(double value) { return fmt::format("{:.14g}", value == 0 ? 0.0 : value); }

/// A tap on the picture: a point of the current shape.
bool prkosk(const Touch& touch) {
    if (!touch.began()) {
        return true;
    }
    BodyShapes& state = tool();
    const Vec2 offset = touch.position - kCentre;
    state.code += fmt::format(", {}*z*s, {}*z*s", number(offset.x), number(offset.y));
    state.shown += fmt::format(", {}, {}", number(offset.x), number(offset.y));
    state.shapeLabel->setText(fmt::format("Muoto {}: {}", state.muotonro, state.shown));
    const NodeHandle marker =
        newImage(state.group, state.marker == 1 ? "kuvat/sormi11.png" : "kuvat/sormi22.png", touch.position);
    marker->setScale(0.7 * level.z);
    state.shapeLabel->toFront();
    return true;
}

std::string shapeText() {
    const BodyShapes& state = tool();
    std::string text;
    for (int shape = 0; shape < kShapes; ++shape) {
        text += fmt::format("Shape{}: {}   ", shape + 1, state.slots[static_cast<std::size_t>(shape)]);
    }
    return text;
}

/// "SEURAAVA": closes the shape, and saves them all after the fifth.
bool textmuotook(const Touch& touch) {
    if (!touch.began()) {
        return true;
    }
    BodyShapes& state = tool();
    const int shape = state.muotonro;
    state.slots[static_cast<std::size_t>(shape - 1)] = state.code;
    if (shape == kShapes - 1) {
        state.button->setText("TALLENNA");
    }
    if (shape == kShapes) {
        const std::string text = shapeText();
        store().write("temp_SHAPE", text);
        printtaa(text);
        if (store().save()) {
            state.button->setText("Muoto Tallennettu!");
        }
    }
    state.code = kEmptyShape;
    state.shown.clear();
    if (shape < kShapes) {
        state.muotonro = shape + 1;
        state.shapeLabel->setText(fmt::format("Muoto {}: ", state.muotonro));
    }
    state.marker = state.marker == 1 ? 2 : 1;
    return true;
}

/// Leaves the tool for the developer menu, with the draw mode that the developer chose.
void leave() {
    BodyShapes& state = tool();
    freezeWorld();
    state.perusrunko.remove();
    state.group.remove();
    state = {};
    physics().drawMode = devTools().piirtotapa;
    debugsetti(ReturnPage::Title);
}

} // namespace

void runkotehdas() {
    physics().drawMode = DrawMode::Hybrid;
    runWorld();
    BodyShapes& state = tool();
    state = {};
    state.group = newGroup(stage());

    state.perusrunko = newObject(layers.maailmaoliot, Image("kuvat/maata_6_1.png"), kCentre, 2);
    state.perusrunko->myName = "perusrunko";
    state.perusrunko->tyyppi = Tyyppi::Runko;
    state.perusrunko->addBody(BodyType::Static, solids(kReferenceOutlines, level.z, {10, 1, 0}));
    state.perusrunko->onTouch = prkosk;

    state.button = newText(state.group, "SEURAAVA", {1080, 730}, kFont, kTextSize);
    state.button->onTouch = textmuotook;
    state.shapeLabel = newText(state.group, "Muoto 1: -", {640, 60}, kFont, kTextSize);
    newText(state.group, "Takas", {160, 730}, kFont, kTextSize)->onTouch = [](const Touch& touch) {
        if (touch.ended()) {
            leave();
        }
        return true;
    };
}

} // namespace ronkoland
