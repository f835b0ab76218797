/*
 * Drives the developer menu's shape recorder, in which taps become points measured from the middle
 * of the screen and one button leads through five shapes and then saves them together. The tests
 * find that button by whichever of its three labels is showing. Results are read from the texts on
 * screen, the marker pictures and the store.
 */
#include <filesystem>

#include "devtools/dev_fixture.hpp"

namespace ronkoland {
namespace {

class BodyShapes : public DevTest {
protected:
    void open() {
        openMenu();
        choose("Aloita Bodytehdas");
    }
    void next() { app->tap(text(button())->screenBounds().centre()); }
    static std::string button() {
        for (const char* words : {"SEURAAVA", "TALLENNA", "Muoto Tallennettu!"}) {
            if (reads(words)) {
                return words;
            }
        }
        return "";
    }
    // Looks exactly two levels down, at the children of the stage's layers, so a marker nested
    // deeper would not be counted.
    static int markers(std::string_view picture) {
        int count = 0;
        for (const NodeHandle layer : stage()->children()) {
            for (const NodeHandle child : layer->children()) {
                const auto* image = std::get_if<Image>(&child->look());
                count += image != nullptr && image->picture == picture ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(BodyShapes, RecordsFiveShapesOfTappedPointsAndSavesThemAsOneText) {
    open();
    ASSERT_TRUE(reads("Muoto 1: -") && reads("SEURAAVA"));
    EXPECT_EQ(physics().drawMode, DrawMode::Hybrid);
    // The recorder changes how physics draws but not the menu's own choice, which is what Takas
    // goes back to.
    EXPECT_EQ(devTools().piirtotapa, DrawMode::Normal);
    EXPECT_TRUE(physics().isRunning());

    // Points are relative to (640, 400): this tap gives 60, -100 and the next gives -40, 50.5.
    app->tap({700, 300});
    app->tap({600, 450.5});
    EXPECT_TRUE(reads("Muoto 1: , 60, -100, -40, 50.5"));
    next();
    EXPECT_TRUE(reads("Muoto 2: "));
    app->tap({640, 420});
    // These three presses lead from shape 2 to shape 5 and leave shapes 3 to 5 without points.
    for (int press = 2; press <= 4; ++press) {
        next();
    }
    EXPECT_TRUE(reads("TALLENNA"));
    next();
    EXPECT_TRUE(reads("Muoto Tallennettu!"));
    // Each saved shape begins with five spaces, so one without points is stored as those spaces
    // alone.
    const std::string five(5, ' ');
    const std::string first = five + ", 60*z*s, -100*z*s, -40*z*s, 50.5*z*s";
    const std::string second = five + ", 0*z*s, 20*z*s";
    EXPECT_EQ(store().readText("temp_SHAPE"),
              fmt::format("Shape1: {}   Shape2: {}   Shape3: {}   Shape4: {}   Shape5: {}   ", first, second, five,
                          five, five));
    EXPECT_EQ(markers("kuvat/sormi11.png"), 2);
    EXPECT_EQ(markers("kuvat/sormi22.png"), 1);

    // Later presses store the fifth shape again, from the points tapped since.
    app->tap({650, 410});
    next();
    EXPECT_TRUE(store().readText("temp_SHAPE").ends_with("Shape5: " + five + ", 10*z*s, 10*z*s   "));
    EXPECT_TRUE(store().readText("temp_SHAPE").starts_with("Shape1: " + first));
    EXPECT_TRUE(reads("Muoto 5: , 10, 10"));
}

TEST_F(BodyShapes, ItsBackCleansUpAndRestoresTheDrawMode) {
    openMenu();
    choose("Piirtotapa: normal");
    choose("Piirtotapa: hybrid");
    choose("Aloita Bodytehdas");
    app->tap({700, 300});
    choose("Takas");
    EXPECT_TRUE(reads("DEBUG MENU"));
    EXPECT_EQ(physics().drawMode, DrawMode::Normal);
    EXPECT_FALSE(physics().isRunning());
    EXPECT_EQ(markers("kuvat/sormi11.png"), 0);
    EXPECT_EQ(layers.maailmaoliot->childCount(), 0);
}

TEST_F(BodyShapes, SaysTheShapesWereSavedOnlyWhenTheyWere) {
    const TemporaryFolder data;
    // A folder called data.txt stands where the file should go, so the save fails and the label
    // must not change.
    std::filesystem::create_directory(data.path() + "/data.txt");
    restart({.dataFolder = data.path(), .title = false});
    open();
    for (int press = 1; press <= 5; ++press) {
        next();
    }
    EXPECT_TRUE(reads("TALLENNA"));
    EXPECT_FALSE(reads("Muoto Tallennettu!"));
}

} // namespace
} // namespace ronkoland
