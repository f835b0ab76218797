/*
 * Renders small scenes into an offscreen screen and compares single pixels of a screenshot with
 * colours worked out by hand. The fixture prepares pictures and an engine, but a test has to call
 * open() before it can draw, and draw() again after a change, since pixel(), shows() and painted()
 * read the last screenshot. The tests at the end go round the engine and drive a texture cache
 * directly, frame by frame, to see which scaled copies it holds. Others cover asset faults and
 * saved screenshots.
 */
#include <chrono>
#include <functional>

#include "platform/backend/textures.hpp"
#include "platform/platform_test.hpp"

namespace platform {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class DrawingTest : public PlatformTest {
protected:
    DrawingTest() {
        addPicture("halves.png", 100, 100, [](int x, int) { return x < 50 ? kRed : kBlue; });
        addPicture("stripes.png", 400, 400, [](int x, int) { return x % 2 == 0 ? kWhite : kBlack; });
        // One white block of 4 by 4 pixels, at 8 to 11 both ways, with transparent pixels all
        // around to show up any fringe.
        addPicture("spot.png", 16, 16, [](int x, int y) { return x / 4 == 2 && y / 4 == 2 ? kWhite : kTransparent; });
        restart();
    }

    void open(int width = 1300, int height = 800) {
        engine->openScreen({.width = width, .height = height, .offscreen = true, .patient = true});
    }
    void draw() { _shot = screen()->screenshot(); }
    Color pixel(int x, int y) const { return _shot.at(x, y); }

    // Compares the worst of the three colour channels and ignores alpha. The result carries the
    // colour found, so a failed expectation prints it.
    testing::AssertionResult shows(int x, int y, Color expected, double tolerance = 3) const {
        const Color found = pixel(x, y);
        const double error =
            std::max({std::abs(found.r - expected.r), std::abs(found.g - expected.g), std::abs(found.b - expected.b)});
        return testing::AssertionResult(error <= tolerance) << "found " << testing::PrintToString(found);
    }

    /// The box around the centres of the bright pixels.
    Rect painted() const {
        Polygon points;
        for (int index = 0; index < _shot.width * _shot.height; ++index) {
            // Red stands for brightness here, which will do for white ink on black but would miss
            // pure green or blue.
            if (_shot.rgba[4 * static_cast<std::size_t>(index)] > 128) {
                // Half a pixel is added because a pixel's centre, not its corner, is what must lie
                // within the bounds.
                points.push_back(Vec2{index % _shot.width, index / _shot.width} + Vec2{0.5, 0.5});
            }
        }
        return Rect::enclosing(points);
    }

private:
    Screenshot _shot;
};

TEST_F(DrawingTest, ShapesHaveFillGradientStrokeAndInheritedAlpha) {
    open();
    // The out-of-range fill must be limited to 255, 0, 0 before it is blended: halfway down to
    // blue that gives 127, 0, 127, whereas blending 900 as it stands would leave full red.
    Shape& shape = newRect(stage(), {100, 100}, {200, 200}, {900, -5, 0})->shape();
    shape.bottomFill = kBlue;
    shape.strokeWidth = 20;
    shape.strokeColor = kGreen;
    const NodeHandle group = newGroup(stage());
    group->setAlpha(0.5);
    newCircle(group, {500, 200}, 100)->setAlpha(0.5);
    newRect(stage(), {700, 100}, {100, 100}, kRed);
    newRect(stage(), {750, 100}, {100, 100}, kBlue)->toBack();
    draw();
    EXPECT_TRUE(shows(200, 200, {127, 0, 127}));
    // The stroke is centred on the edge at x 100, so a width of 20 covers 90 to 110.
    EXPECT_TRUE(shows(91, 200, kGreen) && shows(108, 200, kGreen) && shows(88, 200, kBlack));
    // The alphas multiply: 0.5 of the group times 0.5 of the circle is a quarter, and a quarter of
    // 255 is 64. The point (410, 110) is in the circle's bounding box but 127 from its centre,
    // outside the radius of 100.
    EXPECT_TRUE(shows(500, 105, Color::grey(64)) && shows(410, 110, kBlack));
    EXPECT_TRUE(shows(775, 150, kRed));
}

TEST_F(DrawingTest, PicturesAreMirroredTurnedTintedAndCutIntoFrames) {
    static constexpr std::array kSecondFrame{Sequence{"second", 2}};
    open();
    newImage(stage(), "halves.png", {100, 100}, {-1, 1});
    newImage(stage(), "halves.png", {300, 100})->setRotation(90);
    newImage(stage(), "halves.png", {500, 100})->setTint({100, 255, 0});
    stage()->add(Sprite("halves.png", {50, 100}, kSecondFrame), {700, 100});
    draw();
    EXPECT_TRUE(shows(75, 100, kBlue) && shows(125, 100, kRed));
    // A quarter turn clockwise brings the left, red half to the top.
    EXPECT_TRUE(shows(300, 75, kRed) && shows(300, 125, kBlue));
    // The tint multiplies channel by channel: red 255 becomes 100, while the blue half meets a
    // tint of 0 and turns black.
    EXPECT_TRUE(shows(475, 100, {100, 0, 0}) && shows(525, 100, kBlack));
    // The second 50-wide frame is the blue half, centred at 700, so it starts at 675 and leaves
    // 670 black.
    EXPECT_TRUE(shows(680, 100, kBlue) && shows(670, 100, kBlack));
}

TEST_F(DrawingTest, PicturesStaySmoothWhenSmallSharpWhenLargeAndHaveNoDarkFringes) {
    open();
    const NodeHandle stripes = newImage(stage(), "stripes.png", {300, 300}, {0.11, 0.11});
    newRect(stage(), {800, 0}, {400, 400});
    newImage(stage(), "spot.png", {1000, 200}, {10, 10});
    draw();
    for (int offset = -15; offset < 15; ++offset) {
        // At 0.11 a screen pixel spans about nine one-pixel stripes, so black and white must
        // average to grey instead of flickering between them.
        EXPECT_TRUE(shows(300 + offset, 300, Color::grey(128)));
        // The enlarged white block begins at x 1000, on a white ground. The row crosses that edge,
        // where colour leaking out of the transparent pixels would show as a darker spot.
        EXPECT_TRUE(shows(1000 + offset, 220, kWhite));
    }
    stripes->setScale(1);
    draw();
    EXPECT_TRUE(shows(300, 300, kWhite) && shows(301, 300, kBlack));
}

TEST_F(DrawingTest, TextLiesWithinItsMeasuredBounds) {
    open();
    const Rect bounds = newText(stage(), "Älä lennä\nulos!", {400, 300}, "", 80)->screenBounds();
    draw();
    const Rect ink = painted();
    EXPECT_TRUE(bounds.contains(ink.topLeft) && bounds.contains(ink.bottomRight()));
    EXPECT_NEAR(ink.size.x, bounds.size.x, 12);
    EXPECT_GT(ink.size.y, 130);
}

TEST_F(DrawingTest, AWideWindowHasBarsAndItsCaptureCoversWhatWasShown) {
    open(1000, 400);
    // Wider than the window can show on either side, so whatever stays black at the edges is a
    // bar.
    newRect(stage(), {-1000, 0}, {3000, 800}, kGreen);
    newRect(stage(), {0, 0}, {100, 100}, kRed);
    const NodeHandle capture = captureScreen(kContentSize / 2);
    // With the green hidden and the red gone, what is drawn next comes from the capture.
    stage()->children()[0]->setAlpha(0);
    stage()->children()[1].remove();
    draw();
    // At 400 high the scale is a half, and the widest view, 16 by 9, is 711 pixels. That leaves
    // bars of about 144 on either side and puts design x 0 at pixel 175, where the red square
    // starts.
    EXPECT_TRUE(shows(142, 200, kBlack) && shows(147, 200, kGreen) && shows(852, 398, kGreen));
    EXPECT_TRUE(shows(172, 2, kGreen) && shows(178, 2, kRed) && shows(178, 53, kGreen));

    capture.remove();
    stage()->children()[0]->setAlpha(1);
    draw();
    EXPECT_TRUE(shows(142, 200, kBlack) && shows(147, 200, kGreen) && shows(858, 200, kBlack));
}

TEST_F(DrawingTest, AdditiveParticlesAddTheirLight) {
    open();
    newRect(stage(), {0, 0}, {600, 200}, kGreen);
    for (const bool additive : {false, true}) {
        const std::string name = additive ? "light" : "paint";
        particles().define(name, {.image = "halves.png", .size = {100, 100}, .additive = additive});
        particles().newEmitter(name, stage(), {additive ? 400 : 100, 100}, 0);
        particles().emitter(name)->attach({name});
        particles().emitter(name)->start();
    }
    step();
    // ParticleTest has a timer for updates; here the single one needed is made by hand.
    particles().update();
    draw();
    EXPECT_TRUE(shows(75, 100, kRed));
    EXPECT_EQ(pixel(375, 100).r, 255);
    EXPECT_GT(pixel(375, 100).g, 25) << "the green behind it shines through";
}

TEST_F(DrawingTest, DebugModesShowTheBodies) {
    open();
    newRect(stage(), {100, 100}, {100, 100}, kBlue)->addBody(BodyType::Static, Fixture{});
    for (const DrawMode mode : {DrawMode::Normal, DrawMode::Hybrid, DrawMode::Debug}) {
        physics().drawMode = mode;
        draw();
        EXPECT_TRUE(shows(150, 150, mode == DrawMode::Debug ? kBlack : kBlue));
        // Pixel 99 is just outside the rectangle that starts at 100, so something other than black
        // there must be the drawn outline of the body.
        EXPECT_EQ(bool{shows(99, 150, kBlack)}, mode == DrawMode::Normal);
    }
}

TEST_F(DrawingTest, MissingAndBrokenAssetsAreEachNamedOnceAndTheGameGoesOn) {
    // Overwrites the good picture from the constructor while its line in the picture list stays,
    // so the engine still expects it. The restart then makes a new engine meet the bad files.
    addFile("halves.png", "not a picture");
    addFile("broken.mp3", "not a sound");
    addFile("font.otf", "not a font");
    // Capturing starts before the restart so that faults reported while the engine starts are
    // caught too.
    testing::internal::CaptureStderr();
    restart(AudioOutput::Recorded);
    open();
    for (int round = 0; round < 2; ++round) {
        newImage(stage(), "halves.png", {100, 100});
        newImage(stage(), "missing.png", {100, 100});
        newText(stage(), "Hello", {100, 100}, "", 40);
        audio().play(1, "broken.mp3");
        audio().play(2, "missing.mp3");
        step();
        draw();
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    for (const std::string name : {"halves.png", "missing.png", "font.otf", "broken.mp3", "missing.mp3"}) {
        EXPECT_TRUE(assets().faults().contains(name)) << name;
        EXPECT_NE(errors.find("error: " + name), std::string::npos) << errors;
        // The first and the last match coincide when a name was reported once, although both
        // rounds used it.
        EXPECT_EQ(errors.find("error: " + name), errors.rfind("error: " + name)) << errors;
    }
}

TEST_F(DrawingTest, ThePhotoLibraryNeverOverwrites) {
    EXPECT_FALSE(services().saveScreenToPhotoLibrary()) << "there is no screen yet";
    open(130, 80);
    const std::string first = services().saveScreenToPhotoLibrary().value();
    EXPECT_NE(services().saveScreenToPhotoLibrary().value(), first);
    // Read back after the second save, the first file must still hold a picture of the window's
    // width.
    EXPECT_EQ(Bitmap::loadWithHalves(first).at(0).width, 130);
}

/// A picture cache of its own, on a software renderer, to see which copies it makes and when.
struct LoneCache {
    int widthFor(double pixelsWide) {
        // SDL leaves the width untouched when there is no texture to query, so 0 means that the
        // picture isn't there yet.
        int width = 0;
        SDL_QueryTexture(textures.picture("stripes.png", pixelsWide), nullptr, nullptr, &width, nullptr);
        return width;
    }

    /// Frame after frame, as a window's, until `done` or half a minute has passed.
    void framesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Running out of time ends the loop without a failure, so callers check the outcome again
        // afterwards.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            textures.endFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The order of these three matters: the renderer draws on the surface and the textures belong
    // to the renderer, so each is built after and destroyed before the one it needs.
    Surface target{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, kPixelFormat)};
    SdlPointer<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(target.get())};
    Textures textures{renderer.get(), false};
};

TEST_F(DrawingTest, APictureShownSmallAndThenLargeIsSharpAtBothSizesWithoutWaiting) {
    LoneCache cache;
    // A window's frame waits only a moment for a new picture; until it is decoded, it isn't drawn.
    cache.framesUntil([&] { return cache.widthFor(40) != 0; });
    // Copies are halvings of the 400-wide picture: 200, 100, 50. For 40 the narrowest that is
    // still wide enough is 50.
    EXPECT_EQ(cache.widthFor(40), 50);
    EXPECT_EQ(cache.widthFor(200), 200);

    // One that grows later makes do until the sharper copy has been decoded.
    bool smallStayed = true;
    cache.framesUntil([&] {
        // Both sizes are asked for in every round, as if shown side by side, so making the large
        // copy must not push out the small one.
        smallStayed = smallStayed && cache.widthFor(40) == 50;
        return cache.widthFor(400) == 400;
    });
    EXPECT_TRUE(smallStayed);
    EXPECT_EQ(cache.widthFor(400), 400);
}

TEST_F(DrawingTest, APictureShownLargeMakesItsSmallCopyOnlyOnceShownSmallAndIsDrawnMeanwhile) {
    LoneCache cache;
    cache.framesUntil([&] { return cache.widthFor(400) != 0; });
    ASSERT_EQ(cache.widthFor(400), 400);
    cache.textures.endFrame();

    // Until the small copy exists the large one stands in, so a picture already on show doesn't
    // vanish while it is being scaled.
    EXPECT_EQ(cache.widthFor(40), 400);
    cache.framesUntil([&] { return cache.widthFor(40) == 50; });
    EXPECT_EQ(cache.widthFor(40), 50);
    EXPECT_EQ(cache.widthFor(400), 400);
}

} // namespace
} // namespace platform
