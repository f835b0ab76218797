/*
 * Runs the Level Factory's two screens, the picker of a chapter and level and the editor that
 * opens on the choice, and works out which level lies a step away. Both screens keep their group
 * in the same field of the shared state, so one is taken down before the other is built. In the
 * editor a tap on an object starts or advances a cycle of move, rotate and scale, and the
 * background's handler applies the current step to the selection as a touch moves. Leaving a level
 * writes it out before clearing it.
 */
#include <algorithm>
#include <array>

#include "chapters/chapters.hpp"
#include "core/motion.hpp"
#include "core/texts.hpp"
#include "devtools/debugmenu.hpp"
#include "devtools/factory.hpp"
#include "devtools/leveltehdas.hpp"
#include "flow/maailmat.hpp"
#include "flow/menus/widgets.hpp"
#include "flow/menut.hpp"

namespace ronkoland {
namespace {

// The cycle that levelStep walks: 101 and 102 follow 7, and 1 follows 102. A chapter missing from
// this list counts as undefined there, even if it has levels.
constexpr std::array kChapterOrder{1, 2, 3, 4, 5, 6, 7, 101, 102};
constexpr double kButtonSize = 34;
constexpr double kRowOne = 50;
constexpr double kRowTwo = 130;
// Shared by the selected object, the instruction and the resting look of "vesi", so a change here
// shows in all three.
constexpr double kFaint = 0.5;

/// A handler that acts in one phase and takes every phase of the touch.
TouchHandler button(TouchPhase phase, Callback action) { return onPhase(phase, std::move(action)); }

// The handler takes the other phases as well, so a touch on a menu text does not go on to the
// level behind it.
NodeHandle addText(NodeHandle parent, std::string words, Vec2 centre, TouchPhase phase, Callback action) {
    const NodeHandle made = gameText(parent, std::move(words), centre, kButtonSize);
    made->onTouch = button(phase, std::move(action));
    return made;
}

// Puts the chapters that have levels into the order of kChapterOrder: {102, 2, 1} becomes {1, 2,
// 102}. The result is never empty, which levelStep relies on when it takes the front element.
std::vector<int> definedChapters() {
    const std::vector<int> defined = chapterNumbers();
    std::vector<int> order;
    for (const int chapter : kChapterOrder) {
        if (std::find(defined.begin(), defined.end(), chapter) != defined.end()) {
            order.push_back(chapter);
        }
    }
    return order.empty() ? std::vector<int>{1} : order;
}

// ---- The picker

void removePicker() {
    Factory& state = factory();
    if (state.tehdasGroup) {
        state.tehdasGroup->clear();
        state.tehdasGroup.remove();
    }
}

void rewriteInfo() { factory().infoText->setText(fmt::format("Chapter: {}  Level: {}", game.mkappale, game.mlevel)); }

// ---- The edit cycle

const char* stepWords(int vaihe) {
    constexpr std::array<const char*, 4> kWords{"", "Liikuta!", "Pyorita!", "Skaalaa!"};
    return kWords[static_cast<std::size_t>(std::clamp(vaihe, 0, 3))];
}

// "vesi" is half transparent even when nobody edits it, so resetting it to 1 would change how the
// level looks.
double restingAlpha(const GameObject& object) { return object.myName == "vesi" ? kFaint : 1; }

void showInstruction() {
    Factory& state = factory();
    if (!state.tehdasOhje || !state.kohdepalikka) {
        return;
    }
    state.tehdasOhje->setText(stepWords(state.vaihe));
    state.tehdasOhje->setPosition(state.kohdepalikka->screenBounds().centre());
    state.tehdasOhje->setAlpha(kFaint);
}

void hideInstruction() {
    if (factory().tehdasOhje) {
        factory().tehdasOhje->setAlpha(0);
    }
}

void tehdasPoisto();

// Makes the button at the first selection. While its handle is held, further selections add no
// second one.
void addDeleteButton() {
    Factory& state = factory();
    if (!state.tehdasPoista && state.tehdasGroup) {
        state.tehdasPoista = addText(state.tehdasGroup, "Poista", {300, kRowOne}, TouchPhase::Began, tehdasPoisto);
    }
}

// Keeps kohdepalikka, so "Poista" can still delete the object after its cycle has ended. It also
// runs for a tap on the background with nothing selected, hence the test.
void endEdit() {
    Factory& state = factory();
    hideInstruction();
    if (state.kohdepalikka) {
        state.kohdepalikka->setAlpha(restingAlpha(*state.kohdepalikka));
        state.kohdepalikka->toBack();
    }
    state.vaihe = 0;
}

void select(Object object) {
    Factory& state = factory();
    state.kohdepalikka = object;
    addDeleteButton();
    object->toFront();
    // Called for its effects: the object's line goes to the log and its kept scale is rounded
    // before the editing starts. The returned line is not needed here.
    levelkoodilista(object);
    object->setAlpha(kFaint);
    state.vaihe = 1;
    showInstruction();
}

/// The end of a touch on an editable object.
void muokkaaPalikkaa(Object object) {
    Factory& state = factory();
    // Step 0 means that no cycle is running, even if an earlier selection is still held, so the
    // tap picks the object that was touched.
    if (state.vaihe == 0 || !state.kohdepalikka) {
        select(object);
        return;
    }
    // During a cycle a tap on any editable object advances the current selection and does not
    // switch to the touched one. The first tap selects and moves, the second rotates, the third
    // scales, and the fourth brings the step to 4 and ends the cycle.
    ++state.vaihe;
    if (state.vaihe > 3) {
        endEdit();
    } else {
        showInstruction();
    }
}

void followTouch(const Touch& touch) {
    Factory& state = factory();
    const Object selected = state.kohdepalikka;
    if (!selected || state.vaihe == 0) {
        return;
    }
    if (state.vaihe == 1) {
        // Works from the position at the start of the touch, not from the last event, so rounding
        // does not add up. From (300, 200), a touch that went from (500, 400) to (520, 390) gives
        // (320, 190).
        selected->setPosition(state.grabbedAt + (touch.position - state.touchStart));
        showInstruction();
    } else if (state.vaihe == 2) {
        // Sideways movement only, at a fifth of its length: 50 units to the right add 10 to the
        // starting rotation.
        selected->setRotation(state.grabbedRotation + (touch.position.x - state.touchStart.x) / 5);
    } else {
        constexpr double kScaleStep = 5;
        const double offset = touch.position.x - state.reference;
        // Scales by one small factor each time the touch has gone more than 5 units from the
        // reference. With the reference at 400, a touch at 405 does nothing, while one at 406
        // scales by 1.005 and becomes the new reference. A long jump in a single event still
        // counts as one step.
        if (std::abs(offset) > kScaleStep) {
            const double factor = offset > 0 ? 1.005 : 0.995;
            selected->scaleBy(factor);
            // The object keeps its own record of its scale, which has to follow each scaleBy or
            // the two would drift apart.
            selected->skaala *= factor;
            state.reference = touch.position.x;
        }
    }
}

/// Every phase of a touch on the level's background.
bool tehdasTausta(const Touch& touch) {
    Factory& state = factory();
    if (touch.began()) {
        state.napaytys = true;
        // Taken afresh at each touch, so that a second drag goes on from where the first one left
        // the selection.
        if (state.kohdepalikka && state.vaihe > 0) {
            showInstruction();
            state.grabbedAt = state.kohdepalikka->position();
            state.grabbedRotation = state.kohdepalikka->rotation();
        }
        state.touchStart = touch.position;
        state.reference = touch.position.x;
    } else if (touch.phase == TouchPhase::Moved) {
        // A drag therefore leaves the selection and its step as they are when it ends; a touch
        // without movement ends the edit.
        state.napaytys = false;
        followTouch(touch);
    } else if (touch.ended() && state.napaytys) {
        for (const Object object : objectsOf(layers.maailmaoliot)) {
            object->setAlpha(restingAlpha(*object));
        }
        endEdit();
    }
    return true;
}

/// "Poista": deletes the selection.
void tehdasPoisto() {
    Factory& state = factory();
    // The object goes first, then the handle to it, the button and the step, so that no later
    // touch is applied to a deleted object. The next selection makes the button again.
    state.kohdepalikka.remove();
    state.kohdepalikka = {};
    state.tehdasPoista.remove();
    state.vaihe = 0;
    hideInstruction();
}

/// Makes every object of the terrain, world and creature layers editable.
void lisaaMuokkaus() {
    // Covers the objects that exist at this moment. One that is added later needs its own call of
    // makeEditable.
    for (const NodeHandle layer : {layers.runkoGroup, layers.maailmaoliot, layers.elukatGroup}) {
        for (const Object object : objectsOf(layer)) {
            makeEditable(object);
        }
    }
}

// ---- The editor menu

void removeEditor() {
    Factory& state = factory();
    for (NodeHandle part : {state.tehdasGroup, state.tehdasAlaGroup, state.tehdasValikko, state.tehdasOhje}) {
        part.remove();
    }
    // The button was a child of the menu and went with it. Its handle is emptied so that
    // addDeleteButton makes a new one in the next editor.
    state.tehdasPoista = {};
}

void switchDrawMode(NodeHandle label) {
    // Every mode but Hybrid leads to Hybrid, and Hybrid leads to Normal.
    const DrawMode next = devTools().piirtotapa == DrawMode::Hybrid ? DrawMode::Normal : DrawMode::Hybrid;
    setDrawMode(next);
    label->setText(next == DrawMode::Hybrid ? "Draw: Hybrid" : "Draw: Normal");
}

/// Switches physics on or off.
void fysiikka(NodeHandle label) {
    Factory& state = factory();
    if (state.tehdasfysiikkapois) {
        runWorld();
        label->setText("Physics: ON");
    } else {
        freezeWorld();
        label->setText("Physics: OFF");
    }
    state.tehdasfysiikkapois = !state.tehdasfysiikkapois;
}

/// "PIC": saves a framed picture of the level to the photo library.
void tehdasOtaKuva() {
    Factory& state = factory();
    // The menus are put out of the way first, because the picture is taken from the screen as it
    // stands.
    state.tehdasAlaGroup->clear();
    state.tehdasValikkoOn = false;
    state.tehdasGroup->setAlpha(0);
    if (level.lyhtypalaa && level.lyhty && level.lyhty->valomaski) {
        level.lyhty->valomaski->setAlpha(0.4);
    }
    if (level.pimeys) {
        level.pimeys->setAlpha(0.4);
    }
    const NodeHandle frame = newRect(stage(), {-34.658, 3}, {1280 * 1.055, 792}, kTransparent);
    frame->shape().strokeWidth = 20;
    frame->shape().strokeColor = kBlack;
    const NodeHandle caption =
        gameText(stage(), fmt::format("Level: {} / {}", game.mkappale, game.mlevel), kCentre, 60, kBlack);
    caption->setAlpha(0.8);
    caption->setRotation(level.okulma);
    // The red button disappears just for the capture; the frame and caption exist just for it too.
    state.tehdasValikko->setAlpha(0);
    const bool saved = services().saveScreenToPhotoLibrary().has_value();
    state.tehdasValikko->setAlpha(1);
    frame.remove();
    caption.remove();
    // Reported after the capture, since the line may appear in the on-screen log and would
    // otherwise be in the picture.
    printtaa(saved ? "Kuva Otettu!" : "Kuvaa ei tallennettu");
}

/// Writes the level and takes it and the editor away.
void leaveLevel() {
    // The order matters: physics stops so that nothing moves while the level is written, and the
    // writing needs the objects that poistakaikki then takes away. The selection is dropped last,
    // as its object is gone.
    freezeWorld();
    pukkaaKoodi();
    removeEditor();
    poistakaikki();
    factory().kohdepalikka = {};
    factory().vaihe = 0;
}

/// "Takas": writes the level and goes back to the picker.
void tehdasPois() {
    leaveLevel();
    tehdassetti();
}

/// Makes the editor menu, hidden, with the sub-menu layer above it and the red button.
void teeTehdasValikko() {
    Factory& state = factory();
    state.tehdasGroup = newGroup(stage());
    // Made after the menu's group, so that its pages lie over the menu.
    state.tehdasAlaGroup = newGroup(stage());
    const NodeHandle menu = state.tehdasGroup;
    newRect(menu, {-50, -50}, {1408, 240}, kBlack)->setAlpha(0.7);
    // Sits on the stage and not in the menu, so it can show at the selection while the menu is
    // hidden.
    state.tehdasOhje = gameText(stage(), "", kCentre, 60);
    state.tehdasOhje->setAlpha(0);

    addText(menu, "Lisaa!", {170, kRowOne}, TouchPhase::Began, tehdasLisays);
    addText(menu, "Takas", {420, kRowOne}, TouchPhase::Ended, tehdasPois);
    const NodeHandle draw = gameText(menu, "Draw: " + drawModeName(devTools().piirtotapa), {580, kRowOne}, kButtonSize);
    draw->onTouch = button(TouchPhase::Ended, [draw] { switchDrawMode(draw); });
    // The wording has to agree with tehdasfysiikkapois, which aloitaLevelTehdas sets to true
    // before this runs.
    const NodeHandle physicsLabel = gameText(menu, "Physics: OFF", {800, kRowOne}, kButtonSize);
    physicsLabel->onTouch = button(TouchPhase::Began, [physicsLabel] { fysiikka(physicsLabel); });
    addText(menu, "TeeKoodi!", {1010, kRowOne}, TouchPhase::Ended, [] { pukkaaKoodi(); });
    addText(menu, "PIC", {1180, kRowOne}, TouchPhase::Began, tehdasOtaKuva);
    gameText(menu, fmt::format("Kappale: {}  Level: {}", game.mkappale, game.mlevel), {300, kRowTwo}, kButtonSize);
    addText(menu, "Edellinen", {700, kRowTwo}, TouchPhase::Ended, [] { levelTehdasHypi(-1); });
    addText(menu, "Seuraava", {920, kRowTwo}, TouchPhase::Ended, [] { levelTehdasHypi(1); });

    state.tehdasValikko = newImage(stage(), "kuvat/button_red.png", {40, 40}, {0.1333, 0.125});
    state.tehdasValikko->onTouch = button(TouchPhase::Began, [] { showEditorMenu(!factory().tehdasValikkoOn); });
    state.tehdasValikkoOn = false;
    menu->setAlpha(0);
}

} // namespace

Factory& factory() { return perGame<Factory>(); }

// Needs the groups that teeTehdasValikko makes. Hiding the menu also closes an open add page,
// which would otherwise stay on the screen alone.
void showEditorMenu(bool shown) {
    Factory& state = factory();
    state.tehdasValikkoOn = shown;
    state.tehdasGroup->setAlpha(shown ? 1 : 0);
    if (state.textAika) {
        state.textAika->setAlpha(shown ? 0 : 1);
    }
    if (!shown) {
        state.tehdasAlaGroup->clear();
    }
}

void makeEditable(Object object) {
    if (!object) {
        return;
    }
    object->onTouch = [object](const Touch& touch) {
        // The earlier phases are passed on, so a drag that begins on an object can still reach the
        // background, which moves the selection. Whether the touch moved before it ended is not
        // asked.
        if (!touch.ended()) {
            return false;
        }
        muokkaaPalikkaa(object);
        return true;
    };
}

void tehdassetti() {
    DevTools& dev = devTools();
    // The picks below change only the game's numbers, so each opening starts again from the
    // developer menu's choice.
    game.mkappale = dev.oletuschapter;
    game.mlevel = dev.oletuslevel;
    Factory& state = factory();
    state.tehdasGroup = newGroup(stage());
    layers.letterbox->toFront();
    const NodeHandle backdrop = teeDebugMenuTausta(1);
    // The backdrop comes at alpha 0. It joins the group before anything else, so it lies behind
    // the tiles and is removed with them.
    backdrop->setAlpha(1);
    state.tehdasGroup->insert(backdrop);
    const NodeHandle group = state.tehdasGroup;

    gameText(group, "Level Factory", {640, 70}, 80);
    constexpr std::array kTiles{1, 2, 3, 4, 5, 6, 7, 101, 102, 102};
    for (std::size_t tile = 0; tile < kTiles.size(); ++tile) {
        const int chapter = kTiles[tile];
        // Two rows of five: tile 7 is the third of the second row, at x = 200 + 220 * 2 = 640 and
        // y = 390.
        const Vec2 centre{200 + 220.0 * static_cast<double>(tile % 5), tile < 5 ? 220.0 : 390.0};
        const NodeHandle picture = newImage(group, localPicture(fmt::format("viikko{}", chapter)), centre);
        shrinkToWidth(picture, 200);
        picture->onTouch = button(TouchPhase::Began, [chapter] {
            game.mkappale = chapter;
            rewriteInfo();
        });
    }
    for (int number = 1; number <= kLastStoryLevel; ++number) {
        const NodeHandle picture =
            newImage(group, fmt::format("kuvat/t{}a2.png", number), {80 + 80.0 * (number - 1), 560});
        shrinkToWidth(picture, 74);
        picture->onTouch = button(TouchPhase::Began, [number] {
            game.mlevel = number;
            rewriteInfo();
        });
    }
    state.infoText = gameText(group, "", {380, 720}, 50);
    rewriteInfo();
    gameText(group, "Aloita!", {860, 720}, 60)->onTouch = button(TouchPhase::Ended, [] {
        // A chapter that has no levels yet has nothing to edit.
        if (!levelExists(game.mkappale, game.mlevel)) {
            printtaa(fmt::format("Ei leveliä: Kappale: {} Level: {}", game.mkappale, game.mlevel));
            return;
        }
        // Has to come before the editor starts, since teeTehdasValikko stores its menu in the same
        // tehdasGroup and the handle to the picker would be lost.
        removePicker();
        aloitaLevelTehdas();
    });
    gameText(group, "Takas!", {1100, 720}, 60)->onTouch = button(TouchPhase::Ended, [] {
        removePicker();
        debugsetti(ReturnPage::Title);
    });
}

void aloitaLevelTehdas() {
    printtaa("Aloitetaan LevelTehdas");
    printtaa(fmt::format("Kappale: {} Level: {}", game.mkappale, game.mlevel));
    freezeWorld();
    game.tuplamatch = isMatchLevel(game.mlevel);
    game.deathmatch = isDeathMatchLevel(game.mlevel);
    teeMaailma(game.mkappale, game.mlevel);
    // Read from the level, so it follows teeMaailma.
    physics().setGravity(level.gravity());
    Factory& state = factory();
    // The state outlives a level, so what the last edit left is reset before the new objects can
    // be touched.
    state.tehdasfysiikkapois = true;
    state.vaihe = 0;
    state.napaytys = false;
    state.kohdepalikka = {};
    if (level.sky) {
        level.sky->onTouch = tehdasTausta;
    }
    lisaaMuokkaus();
    state.textAika =
        gameText(layers.pelitekstit, std::to_string(level.aika), {110, 60}, 60, Color::grey(level.peliteksti));
    state.textAika->setRotation(level.okulma);
    teeTehdasValikko();
}

LevelPlace levelStep(LevelPlace from, int step) {
    const std::vector<int> defined = definedChapters();
    const auto isDefined = [&](int chapter) {
        return std::find(defined.begin(), defined.end(), chapter) != defined.end();
    };
    // A chapter outside the order is treated as if it stood at the first place.
    const auto* at = std::find(kChapterOrder.begin(), kChapterOrder.end(), from.chapter);
    const auto index = at != kChapterOrder.end() ? at - kChapterOrder.begin() : 0;
    const auto count = static_cast<std::ptrdiff_t>(kChapterOrder.size());
    // The nearest chapter with levels, one way or the other, skipping those without.
    const auto neighbour = [&](int direction) {
        for (std::ptrdiff_t distance = 1; distance <= count; ++distance) {
            // Adding count before the second remainder keeps the index positive. Back from chapter
            // 1: (0 - 1) % 9 + 9 = 8, which is chapter 102. At distance 9 the search is back at
            // its start, so a sole defined chapter finds itself.
            const int chapter =
                kChapterOrder[static_cast<std::size_t>(((index + direction * distance) % count + count) % count)];
            if (isDefined(chapter)) {
                return chapter;
            }
        }
        return defined.front();
    };
    const int next = from.level + step;
    // Going back always enters the previous chapter at its last story level, also when the present
    // chapter has no levels.
    if (next < 1 || (!isDefined(from.chapter) && step < 0)) {
        return {neighbour(-1), kLastStoryLevel};
    }
    const bool exists = std::find(kLevelNumbers.begin(), kLevelNumbers.end(), next) != kLevelNumbers.end();
    // Numbers above kLastStoryLevel are not entered by stepping on from the story levels: the step
    // after the last one leads to level 1 of the next chapter. From a number already above it,
    // stepping goes on while the next number exists.
    if (!exists || !isDefined(from.chapter) || (next > kLastStoryLevel && from.level <= kLastStoryLevel)) {
        return {neighbour(1), 1};
    }
    return {from.chapter, next};
}

void levelTehdasHypi(int step) {
    // Has to run while the game's numbers still name the level that is being written.
    leaveLevel();
    const LevelPlace next = levelStep({game.mkappale, game.mlevel}, step);
    game.mkappale = next.chapter;
    game.mlevel = next.level;
    aloitaLevelTehdas();
    showEditorMenu(true);
    // Opening the menu has just hidden the clock; after a step it is shown together with the menu.
    if (factory().textAika) {
        factory().textAika->setAlpha(1);
    }
}

} // namespace ronkoland
