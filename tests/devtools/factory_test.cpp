/*
 * Drives the level editor by touch: choosing a level, editing and adding objects, deleting them,
 * and writing the level out as lines of code. Most tests replace the chapter hook with an almost
 * empty level, and this must happen before openEditor, which builds the level. The editor's state
 * is read from factory(), where vaihe is 0 with nothing being edited and then 1 to move, 2 to turn
 * and 3 to scale. An Object turns false once its thing is removed, which is how deletions are
 * checked.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "chapters/chapters.hpp"
#include "core/hooks.hpp"
#include "devtools/dev_fixture.hpp"
#include "devtools/factory.hpp"
#include "devtools/leveltehdas.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kRedButton{40, 40};

class Factory : public DevTest {
protected:
    /// Every level is a hero in the bottom-right corner, and what `extras` builds.
    void useEmptyLevel() {
        // The hook ignores which level is asked for and calls whatever extras holds at that
        // moment, so extras has to be set before the level is built. A switch to another level
        // runs it again. It captures this test, so it is good only while the test lives.
        hooks.chapter = [this](int, int) {
            level.taustakuva = "viidakko";
            level.aika = 75;
            level.z = 1;
            physics().setScale(30);
            level.norsu = teeNorsu(1200, 720);
            extras();
        };
    }

    void openEditor(int chapter = 1, int levelNumber = 1) {
        // The editor takes its level from these two fields, so they are set before it starts. This
        // goes round the picker.
        game.mkappale = chapter;
        game.mlevel = levelNumber;
        aloitaLevelTehdas();
        run(100);
    }

    void showMenu() {
        // The same button shows and hides the menu, so a second call takes the menu away again.
        app->tap(kRedButton);
        run(50);
    }

    /// Every object that the editor lets the finger take.
    static std::set<GameObject*> editable() {
        // The set holds plain addresses, so that one taken before and one taken after an addition
        // can be compared to find the new object.
        std::set<GameObject*> found;
        for (const NodeHandle layer : {layers.runkoGroup, layers.maailmaoliot, layers.elukatGroup}) {
            for (const Object object : objectsOf(layer)) {
                // Parts without a touch handler, which the editor does not let the finger take,
                // are left out.
                if (object->onTouch) {
                    found.insert(&*object);
                }
            }
        }
        return found;
    }

    void tapOn(Object object) { app->tap(object->screenBounds().centre()); }

    /// A drag that starts on the object, in moves of `step`.
    void dragOn(Object object, Vec2 step, int moves) {
        // The finger's path is fixed by the starting point and does not follow the object. Whether
        // the lift ends on the object therefore depends on how far it moved along and how big it
        // is.
        Vec2 finger = object->screenBounds().centre();
        app->press(finger);
        for (int move = 0; move < moves; ++move) {
            finger += step;
            app->drag(finger);
        }
        app->lift(finger);
    }

    static int step() { return factory().vaihe; }
    static Object selection() { return factory().kohdepalikka; }

    Callback extras = [] {};
};

TEST_F(Factory, ThePickerChoosesByTilesAndItsBackLeadsToTheDeveloperMenu) {
    useEmptyLevel();
    openMenu();
    choose("Aloita: Leveltehdas");
    ASSERT_TRUE(reads("Level Factory") && reads("Chapter: 1  Level: 1"));
    app->tap({1080, 390}); // The tenth chapter tile, like the ninth, is the second special episode.
    app->tap({560, 560});
    EXPECT_TRUE(reads("Chapter: 102  Level: 7"));
    // Which levels exist depends on the chapters built in. Without this one, Aloita! must leave
    // the picker open.
    if (!levelExists(102, 7)) {
        choose("Aloita!");
        EXPECT_TRUE(reads("Level Factory")); // There is nothing to edit there yet.
    }
    choose("Takas!");
    EXPECT_TRUE(reads("DEBUG MENU") && !reads("Level Factory"));

    choose("Aloita: Leveltehdas");
    EXPECT_TRUE(reads("Chapter: 1  Level: 1")); // From the developer menu's picks again.
    app->tap({160, 560});
    choose("Aloita!");
    EXPECT_FALSE(reads("Level Factory"));
    EXPECT_EQ(game.mlevel, 2);
    EXPECT_TRUE(level.norsu && !physics().isRunning());
    EXPECT_TRUE(reads("75")); // The clock, which does not count.
    run(3000);
    EXPECT_TRUE(reads("75"));
    // The hero hangs in the air for the whole wait, so an unchanged position shows that physics is
    // really off.
    EXPECT_EQ(level.norsu->position(), Vec2(1200, 720));
}

TEST_F(Factory, SelectsMovesTurnsAndScalesByTouchesAndDeletesTheSelection) {
    Object box;
    Object rock;
    extras = [&] {
        box = teeLaatikko(640, 400, 0, 1);
        rock = teeKivi(1, 300, 400, 0, 1, true);
    };
    useEmptyLevel();
    openEditor();
    // Switches the log on, since selecting an object writes the line of code that would build it.
    printtidebuggi();
    showMenu();

    tapOn(box);
    EXPECT_EQ(selection(), box);
    EXPECT_EQ(step(), 1);
    EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
    EXPECT_TRUE(reads("Liikuta!") && reads("Poista"));
    EXPECT_TRUE(reads("1: teeLaatikko(640, 400, 0, 1)"));

    // Five moves of (20, 10) carry the box from (640, 400) by (100, 50). The lift over it also
    // counts as a tap, which takes the step from 1 to 2.
    dragOn(box, {20, 10}, 5); // Lifted over the box, which has come along.
    EXPECT_EQ(box->position(), Vec2(740, 450));
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(reads("Pyorita!"));

    // Turning follows the sideways way at one degree for five units: 50 to the right gives 10
    // degrees, and going back to 900 undoes it. The changes in height do nothing.
    app->press({900, 650});
    app->drag({925, 640});
    app->drag({950, 600});
    EXPECT_DOUBLE_EQ(box->rotation(), 10);
    app->drag({900, 700});
    EXPECT_DOUBLE_EQ(box->rotation(), 0);
    app->drag({950, 700});
    app->lift({950, 700});
    EXPECT_EQ(step(), 2); // A drag is no tap.

    tapOn(rock); // Another object moves the selection's step on.
    EXPECT_EQ(selection(), box);
    EXPECT_EQ(step(), 3);
    EXPECT_DOUBLE_EQ(rock->alpha(), 1);
    app->press({900, 650});
    // None of these moves is longer than 5 units, and none ends more than 5 from the press, so the
    // scale stays as it is.
    for (const double x : {905, 903, 900, 895}) {
        app->drag({x, 650});
    }
    EXPECT_DOUBLE_EQ(box->skaala, 1);
    // This move scales by one factor of 1.005 although it is 11 units long, so the distance does
    // not multiply the effect.
    app->drag({906, 650});
    app->lift({906, 650});
    EXPECT_DOUBLE_EQ(box->skaala, 1.005);
    EXPECT_DOUBLE_EQ(box->scale().x / box->scale().y, 1);

    // The tap after scaling ends the edit: the step returns to 0 and the box is opaque again.
    tapOn(box);
    EXPECT_EQ(step(), 0);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    EXPECT_FALSE(reads("Skaalaa!"));

    // Poista stays after the edit, and deletes what was selected last.
    tapText("Poista");
    EXPECT_FALSE(box);
    EXPECT_FALSE(selection());
    EXPECT_FALSE(reads("Poista"));
    // With the selection deleted, a tap on empty ground has nothing to act on and must leave the
    // rock alone.
    app->tap({900, 650});
    EXPECT_TRUE(rock && rock->alpha() == 1);
}

TEST_F(Factory, TheDrawModeAndPhysicsButtonsSwitchBackAndForth) {
    useEmptyLevel();
    openEditor();
    showMenu();
    tapText("Draw: normal");
    EXPECT_TRUE(reads("Draw: Hybrid") && physics().drawMode == DrawMode::Hybrid);
    EXPECT_EQ(devTools().piirtotapa, DrawMode::Hybrid);
    // Labels are matched exactly, and the first one reads "normal" while the one after a full
    // round reads "Normal".
    tapText("Draw: Hybrid");
    EXPECT_TRUE(reads("Draw: Normal") && physics().drawMode == DrawMode::Normal);

    const Vec2 start = level.norsu->position();
    tapText("Physics: OFF");
    run(500);
    EXPECT_TRUE(physics().isRunning() && reads("Physics: ON"));
    tapText("Physics: ON");
    EXPECT_TRUE(!physics().isRunning() && reads("Physics: OFF"));
    const Vec2 fallen = level.norsu->position();
    EXPECT_GT(fallen.y, start.y); // It stays where physics left it.
    run(500);
    EXPECT_EQ(level.norsu->position(), fallen);
}

TEST_F(Factory, StepsThroughTheLevelsAndPastTheDefinedOnesToTheNextChapter) {
    const std::vector<int> chapters = chapterNumbers();
    // With a single chapter, the next one is that chapter again. The one before the first is the
    // last in the list.
    const int next = chapters.size() > 1 ? chapters[1] : chapters[0];
    const int previous = chapters.back();
    // A step to a number that is not defined goes to level 1 of the next chapter, even when
    // stepping back from 31 or 41. Stepping back from level 1 is different and gives level 15 of
    // the previous chapter. Level 15 does not lead on to 31.
    const struct {
        LevelPlace from;
        int step;
        LevelPlace to;
    } cases[] = {
        {{1, 1}, 1, {1, 2}},      {{1, 15}, 1, {next, 1}},  {{1, 1}, -1, {previous, 15}},
        {{1, 31}, 1, {1, 32}},    {{1, 32}, 1, {next, 1}},  {{1, 42}, 1, {next, 1}},
        {{1, 31}, -1, {next, 1}}, {{1, 41}, -1, {next, 1}}, {{1, 42}, -1, {1, 41}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(levelStep(each.from, each.step), each.to) << each.from.level << " " << each.step;
    }
}

TEST_F(Factory, ASwitchWritesTheLevelAndForgetsTheSelectionAndTheOpenPage) {
    Object box;
    // Box is captured by reference, so each time the level is built it comes to mean the new
    // level's box.
    extras = [&] { box = teeLaatikko(640, 400, 0, 1); };
    useEmptyLevel();
    openEditor(1, 15);
    showMenu();
    tapOn(box);
    ASSERT_EQ(selection(), box);
    tapText("Lisaa!");
    // Leaves a catalogue page open on purpose, to see that the switch empties it.
    tapText("Puut (...)");
    EXPECT_GT(factory().tehdasAlaGroup->childCount(), 0);

    tapText("Seuraava");
    EXPECT_EQ(game.mlevel, 1);
    EXPECT_FALSE(selection());
    EXPECT_EQ(factory().tehdasAlaGroup->childCount(), 0);
    // This is the level that was just left, written out by the switch. The box comes before the
    // hero although the hero is built first, so the order is not that of building.
    EXPECT_EQ(store().readText("koodi"), "Koodi: teeLaatikko(640, 400, 0, 1); teeNorsu(1200, 720); ");
    EXPECT_TRUE(reads("Seuraava") && reads("75")); // The next level's menu and clock show at once.
    EXPECT_FALSE(reads("Poista"));
    tapOn(box); // The new level's own box.
    EXPECT_EQ(selection(), box);

    tapText("Edellinen");
    EXPECT_EQ(game.mlevel, 15);
    tapText("Takas");
    EXPECT_TRUE(reads("Level Factory") && !level.norsu);
}

TEST_F(Factory, EveryCatalogueEntryCanBeAddedMovedTurnedScaledAndDeleted) {
    useEmptyLevel();
    openEditor();
    showMenu();
    // The number beside each page is how many pictures it must show. Together they make the 45
    // counted at the end, so a new catalogue entry needs both numbers changed.
    const std::vector<std::pair<std::string, int>> pages{{"MaaPalikat (maa, kallio, lumi...)", 6},
                                                         {"Elukat (apinat, pikkunorsut, krokot...)", 8},
                                                         {"Esineet (banaanit, puut, kivet...)", 8},
                                                         {"KiviPaadet (...)", 9},
                                                         {"Puut (...)", 4},
                                                         {"Muut (maali, vesi..)", 10}};
    int added = 0;
    for (const auto& [category, entries] : pages) {
        for (int entry = 0; entry < entries; ++entry) {
            SCOPED_TRACE(fmt::format("{} {}", category, entry));
            tapText("Lisaa!");
            tapText(category);
            std::vector<NodeHandle> thumbnails;
            for (const NodeHandle child : factory().tehdasAlaGroup->children()) {
                // The page's buttons and texts are children of the same group, so only pictures
                // are collected.
                if (std::holds_alternative<Image>(child->look())) {
                    thumbnails.push_back(child);
                }
            }
            // A fatal check, because the index below relies on there being this many.
            ASSERT_EQ(thumbnails.size(), entries);
            // Taken just before the tap, so that whatever is editable afterwards and missing here
            // is the new object.
            const std::set<GameObject*> before = editable();
            app->tap(thumbnails[static_cast<std::size_t>(entry)]->screenBounds().centre());
            showMenu(); // Hides the menu and empties the page ...
            showMenu(); // ... and brings the menu back.
            Object made;
            for (GameObject* each : editable()) {
                if (!before.contains(each)) {
                    made = Object(*each);
                }
            }
            ASSERT_TRUE(made);
            ++added;

            tapOn(made);
            ASSERT_EQ(selection(), made);
            const Vec2 from = made->position();
            dragOn(made, {10, 0}, 3);
            EXPECT_TRUE(isNear(made->position(), from + Vec2{30, 0}));
            // The lift moves the step on only if it ended on the object. When it did not, a tap
            // makes up for it, so that each entry goes on from the same step.
            if (step() == 1) {
                tapOn(made);
            }
            ASSERT_EQ(step(), 2);
            const double turned = made->rotation();
            // Two moves of 25 make 50 units and so 10 degrees. The finger then ends 50 beside the
            // centre, which is still on a wide object but off a small one, so the step may be 2 or
            // 3 here.
            dragOn(made, {25, 0}, 2);
            EXPECT_DOUBLE_EQ(made->rotation(), turned + 10);
            if (step() == 2) {
                tapOn(made);
            }
            ASSERT_EQ(step(), 3);
            const double scale = made->skaala;
            dragOn(made, {6, 0}, 1);
            // The factor is applied to the scale the entry was made with, which need not be 1.
            EXPECT_DOUBLE_EQ(made->skaala, scale * 1.005);
            // New objects appear in the middle of the screen, so each is removed before the next
            // could lie on top of it.
            tapText("Poista");
            EXPECT_FALSE(made);
            run(50);
        }
    }
    EXPECT_EQ(added, 45);
}

TEST_F(Factory, TheCataloguesTogglesChooseWhatIsPlacedAndOnlyItsOtherPagesStayOpen) {
    useEmptyLevel();
    openEditor();
    showMenu();
    const auto thumbnail = [](std::string_view file) {
        for (const NodeHandle child : factory().tehdasAlaGroup->children()) {
            const auto* image = std::get_if<Image>(&child->look());
            if (image != nullptr && image->picture == file) {
                return child;
            }
        }
        return NodeHandle();
    };
    const auto newest = [](Name name) {
        for (const NodeHandle layer : {layers.runkoGroup, layers.maailmaoliot, layers.elukatGroup}) {
            // Taking front() as the newest counts on objectsOf listing the latest addition first.
            if (const std::vector<Object> found = objectsOf(layer, name); !found.empty()) {
                return found.front();
            }
        }
        return Object();
    };

    tapText("Lisaa!");
    tapText("MaaPalikat (maa, kallio, lumi...)");
    // Each tap names the label that the previous one produced: the flip goes from none through
    // sideways to upright, and the material from MAA to KALLIO.
    tapText("FLIP Ei");
    tapText("FLIP Vaaka");
    tapText("Tyyppi: MAA");
    ASSERT_TRUE(reads("FLIP Pysty") && reads("Tyyppi: KALLIO"));
    const NodeHandle shape = thumbnail("kuvat/maata_4_2.png");
    ASSERT_TRUE(shape);
    // The picture already shows the choice: an upright flip makes the vertical scale negative and
    // leaves the horizontal one positive.
    EXPECT_TRUE(shape->scale().x > 0 && shape->scale().y < 0);
    app->tap(shape->screenBounds().centre());
    EXPECT_EQ(koodirivi(newest("maa")), "teeMaata(4, 2, 640, 400, 0, 2, 2)");
    EXPECT_EQ(factory().tehdasAlaGroup->childCount(), 0);

    tapText("Lisaa!");
    tapText("KiviPaadet (...)");
    tapText("FLIP Vaaka (1)");
    // Three taps go once round all the materials and end at KIVI again.
    for (const char* material : {"Tyyppi: KIVI", "Tyyppi: LUMINEN", "Tyyppi: ICE"}) {
        tapText(material);
    }
    ASSERT_TRUE(reads("FLIP Vaaka (-1)") && reads("Tyyppi: KIVI"));
    app->tap(thumbnail("kuvat/paasikivi_2.png")->screenBounds().centre());
    // The -1 is the flip chosen above, carried from the button's label into the line of code.
    EXPECT_EQ(koodirivi(newest("kivipaasi")), "teeKivipaasi(2, 1, 640, 400, 0, 1, -1, true)");

    // Building the tree page logs where its pictures stand, and placing a tree logs nothing.
    printtidebuggi();
    tapText("Lisaa!");
    tapText("Puut (...)");
    EXPECT_TRUE(reads("1: Palikka: 200, 350") && reads("4: Palikka: 1100, 350"));
    tapText("FLIP Vaaka");
    app->tap(thumbnail("kuvat/puu_3_1.png")->screenBounds().centre());
    EXPECT_EQ(koodirivi(newest("puu")), "teePuu(3, 1, 640, 400, 0, 1, -1)");

    tapText("Lisaa!");
    tapText("Esineet (banaanit, puut, kivet...)");
    // This page stays open after a box is placed, so the same picture can be tapped three times.
    // The ground page above was emptied by its first placement.
    for (int times = 0; times < 3; ++times) {
        app->tap(thumbnail("kuvat/laatikko.jpg")->screenBounds().centre());
    }
    // The line numbers are part of the check: one more line logged earlier, for the tree that was
    // placed for example, would push the boxes off 9 to 11.
    EXPECT_TRUE(reads("9: Lisataan: laatikko") && reads("11: Lisataan: laatikko"));
    const std::vector<Object> boxes = objectsOf(layers.maailmaoliot, "laatikko");
    ASSERT_EQ(boxes.size(), 3);
    for (const Object box : boxes) {
        EXPECT_EQ(box->position(), kCentre);
    }
}

TEST_F(Factory, DeletesAnyObjectOfARealLevelWhilePhysicsRuns) {
    int deleted = 0;
    for (const int levelNumber : kLevelNumbers) {
        SCOPED_TRACE(levelNumber);
        restart();
        // The hook is not replaced here, so these are the level's own objects with all their
        // joints, timers and links.
        openEditor(1, levelNumber);
        showMenu();
        tapText("Physics: OFF");
        ASSERT_TRUE(physics().isRunning() && reads("Physics: ON"));
        for (const NodeHandle layer : {layers.runkoGroup, layers.maailmaoliot, layers.elukatGroup}) {
            for (const Object object : objectsOf(layer)) {
                // The list was made before any deletion, so an object in it may have gone with
                // another one. Physics keeps moving the rest, so the centre is read right before
                // the tap.
                const Vec2 centre = object ? object->screenBounds().centre() : Vec2{};
                if (!object || centre.x < 20 || centre.x > 1260 || centre.y < 200 || centre.y > 790) {
                    continue;
                }
                app->tap(centre);
                // The tap may meet nothing, or something else lying over the object. Whatever got
                // selected is deleted and counted.
                if (selection()) {
                    tapText("Poista");
                    ++deleted;
                }
                run(30);
            }
        }
        // Goes on for a while after the deletions, so that anything still tied to a deleted object
        // gets its turn to run.
        run(2000);
        tapText("Takas");
        EXPECT_TRUE(reads("Level Factory"));
    }
    // Keeps the test from passing when the taps select hardly anything.
    EXPECT_GT(deleted, 200);
}

TEST_F(Factory, SaysAPictureWasTakenOnlyWhenItWasSaved) {
    for (const bool blocked : {false, true}) {
        const TemporaryFolder data;
        if (blocked) {
            // A plain file called photos takes the place of the folder, so the picture cannot be
            // written.
            std::ofstream(data.path() + "/photos") << "not a folder";
        }
        restart({.dataFolder = data.path(), .title = false});
        app->screen();
        extras = [] { teePimeys(0, 0, 0, 0.9, 0, 1, 1); };
        useEmptyLevel();
        openEditor();
        printtidebuggi();
        showMenu();
        tapText("PIC");
        // The message and the file must agree: both are there in the open folder, and neither in
        // the blocked one.
        EXPECT_EQ(textStarting("1: Kuva Otettu!") != NodeHandle(), !blocked);
        EXPECT_EQ(std::filesystem::exists(data.path() + "/photos/0001.png"), !blocked);
        EXPECT_FALSE(reads("Lisaa!")); // The menu stays hidden, and the darkness lifted.
        run(500);
        EXPECT_DOUBLE_EQ(level.pimeys->alpha(), 0.4);
    }
}

TEST_F(Factory, WritesAnEmptyLevelAsItsMarkersAndAFallbackForWhatHasNoLine) {
    extras = [] {
        teeSuupala(2, 123.75, 300, 10.9, 1); // An apple has no line of its own.
        // The line rounds the angle down, from -0.5 to -1, and the scale to three decimals, from
        // 1.23456 to 1.235. The fallback rounds the angle down too, from 10.9 to 10, but keeps the
        // position 123.75.
        teeLaatikko(500, 500, -0.5, 1.23456);
    };
    useEmptyLevel();
    openEditor();
    printtidebuggi();
    // The hero and its trunk parts would add lines of their own, so they go before the level is
    // written.
    level.norsu.remove();
    for (const Object part : objectsOf(layers.maailmaoliot, "karsamuut")) {
        part.remove();
    }
    pukkaaKoodi();
    EXPECT_TRUE(reads("1: ---KOODI ALKAA---"));
    EXPECT_TRUE(reads("2: teeLaatikko(500, 500, -1, 1.235)"));
    EXPECT_TRUE(reads("3: Puuttuu: omena(123.75, 300, 10)"));
    EXPECT_TRUE(reads("4: ---KOODI LOPPUU---"));
    EXPECT_TRUE(reads("6: Koodi: teeLaatikko(500, 500, -1, 1.235); "));
    // The fallback for the apple shows up in the log only; the stored text holds just what can be
    // built again.
    EXPECT_EQ(store().readText("koodi"), "Koodi: teeLaatikko(500, 500, -1, 1.235); ");
}

// A bush keeps no kind, so its line says 0 for it.
TEST_F(Factory, WritesAPoolWithTheArgumentsItWasBuiltWithAndABushWithItsScaleRounded) {
    extras = [] {
        teeTaustaPuska(2, 700.5, 300, 0, 0.12345);
        teeVesi(2, 1, 640, 741, 0, 1.29);
        // The seventh argument is written only for the pool that was given one, and its fraction
        // is kept.
        teeVesi(1, 2, 300, 500, 0, 1, -2.5);
    };
    useEmptyLevel();
    openEditor();
    level.norsu.remove();
    for (const Object part : objectsOf(layers.maailmaoliot, "karsamuut")) {
        part.remove();
    }
    pukkaaKoodi();
    // The bush's 700.5 becomes 700 and its scale 0.123. The pool made last comes before the one
    // made first.
    EXPECT_EQ(store().readText("koodi"), "Koodi: teeTaustaPuska(0, 700, 300, 0, 0.123); "
                                         "teeVesi(1, 2, 300, 500, 0, 1, -2.5); teeVesi(2, 1, 640, 741, 0, 1.29); ");
}

} // namespace
} // namespace ronkoland
