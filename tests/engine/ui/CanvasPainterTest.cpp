/*
 * Loads small canvases from scene text, renders them and judges the result by single pixels, by
 * counts of pixels of one colour and by the renderer's own counts of draws and triangles. The
 * fixture lays a black image over the whole canvas first, so whatever a test adds stands out
 * against black. The later tests compare two renderings of one scene, with a thing present and
 * absent, to tell whether it was left out as hidden. The last ones deal with the pictures made
 * from sprites, which can be prepared before they are shown.
 */
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pictures.h"
#include "tests/support/PixelTest.h"

namespace {

using namespace Engine;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A pixel is six canvas units, and the middle is at (160, 90).
struct CanvasPixels : PixelTest {
    void SetUp() override {
        PixelTest::SetUp();
        // SVG counts y downwards, so the blue strip is the top edge; it tells an upright picture
        // from a flipped one. Red is left on the other three sides, and green fills the middle.
        WriteAsset("frame.svg", R"(<svg width="180" height="180" data-slice="60 60 60 60">
            <rect width="180" height="180" fill="red"/><rect width="180" height="60" fill="#00f"/>
            <rect x="60" y="60" width="60" height="60" fill="#0f0"/></svg>)");
    }
    void Show(const std::string& children) {
        LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"},
                        {"type": "Image", "color": "#000"}], "children": [)" +
                    children + "]}");
        Step(2);
    }
    // The fields are pasted into an open component, so they may also close it and begin another
    // one, as the test of the damaged sprite does. The image is 100 pixels square, from (110, 40)
    // to (210, 140), with y counted upwards.
    void ShowImage(const std::string& fields) {
        Show(R"({"name": "Image", "rect": {"size": 600}, "components": [{"type": "Image", )" +
             fields + "}]}");
    }
    static int Count(const Color& color) {
        return CountPixels([&](const Color& pixel) { return Resembles(pixel, color); });
    }
};

TEST_F(CanvasPixels, AFillShowsItsShareFromItsSide) {
    // The round fills start at the top. An eighth clockwise reaches 45 degrees: (170, 130) lies at
    // about 14 degrees and is shown, (200, 100) at about 76 and is not. Three quarters leave out
    // only the upper left.
    const struct {
        const char* from;
        float amount;
        int shownX, shownY, hiddenX, hiddenY;
    } fills[] = {{"Left", 0.3f, 115, 90, 205, 90},          {"Right", 0.3f, 205, 90, 115, 90},
                 {"Bottom", 0.3f, 160, 45, 160, 135},       {"Top", 0.3f, 160, 135, 160, 45},
                 {"Clockwise", 0.125f, 170, 130, 200, 100}, {"Clockwise", 0.75f, 140, 70, 140, 110},
                 {"Anticlockwise", 0.5f, 140, 70, 180, 70}};
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.from);
        ShowImage(fmt::format(R"("fillFrom": "{}", "fill": {})", fill.from, fill.amount));
        // A share of the turn equals the same share of the square's area only at certain angles,
        // such as multiples of an eighth, so a new round case needs such an amount. The 60 pixels
        // allow for blended edges.
        EXPECT_NEAR(Count(kWhite), 10000 * fill.amount, 60);
        EXPECT_THAT(Pixel(fill.shownX, fill.shownY), IsColor(kWhite));
        EXPECT_THAT(Pixel(fill.hiddenX, fill.hiddenY), IsColor(kBlack));
    }
}

TEST_F(CanvasPixels, ASlicedSpriteKeepsItsBordersUprightAndCanBeGreyed) {
    ShowImage(R"("sprite": "frame.svg")");
    EXPECT_THAT(Pixel(160, 135), IsColor(kBlue));
    EXPECT_THAT(Pixel(115, 90), IsColor(kRed));
    // Stretched without slicing, red would take the left third, up to about x = 143. Green at 128
    // shows that the border kept its width and only the middle grew.
    EXPECT_THAT(Pixel(128, 90), IsColor(kGreen));

    Find<Image>("Image").material = ImageMaterial::Greyscale;
    Step();
    // Pure red turns into its weight in brightness, about 0.3, and not into the plain average of a
    // third.
    EXPECT_THAT(Pixel(115, 90), IsColor(Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST_F(CanvasPixels, MasksClipAndGroupsFade) {
    Show(R"({"name": "Window", "rect": {"size": [120, 60]},
             "components": [{"type": "Mask"}, {"type": "CanvasGroup", "alpha": 0.5}], "children": [
      {"name": "Big", "rotation": [0, 0, 30], "rect": {"size": 900}, "components": [{"type": "Image"}]}]})");
    // The window of 120 by 60 units is 20 by 10 pixels. The turned image overlaps it on every
    // side, so the count is exact only if the mask cuts straight along pixel edges, and white at
    // half alpha over black gives the grey.
    EXPECT_EQ(Count({0.5f, 0.5f, 0.5f, 1}), 20 * 10);
}

TEST_F(CanvasPixels, SkippingTheEmptyPartsOfALargeSpriteLosesNoInk) {
    screenWidth = 960;
    screenHeight = 540;
    Restart();
    WriteAsset("ring.svg", R"(<svg width="1000" height="1000">
        <circle cx="500" cy="400" r="300" fill="none" stroke="#fff" stroke-width="80"/></svg>)");
    Show(R"({"name": "Ring", "components": [{"type": "Image", "sprite": "ring.svg"}]})");
    // A pixel is two canvas units here, so the radius of 300 becomes 150 pixels and the stroke of
    // 80 becomes 40. The area is the length of the middle line times the stroke, about 37700
    // pixels.
    const float area = glm::two_pi<float>() * 150 * 40;
    EXPECT_NEAR(CountPixels([](const Color& pixel) { return pixel.r > 0.5f; }), area, area / 100);
    // The ring sits 100 units above the middle of its sprite, so its centre is at y = 270 + 50 and
    // its top at 320 + 150 = 470. Being off centre, it also shows whether the parts that are kept
    // land in their right places.
    EXPECT_THAT(Pixel(480, 470), IsColor(kWhite));
}

TEST_F(CanvasPixels, TextIsOutlinedColouredAndBatchedWithSprites) {
    Show(
        R"({"name": "Icon", "rect": "TopLeft", "components": [{"type": "Image", "sprite": "sprites/ui/star.svg"}]},
            {"name": "Label", "components": [{"type": "Text", "text": "I<color=#F00>I</color>I",
                                              "size": 600, "outline": 0.04, "outlineColor": "#00F"}]})");
    EXPECT_THAT(Pixel(160, 90), IsColor(kRed));
    EXPECT_NEAR(Count(kWhite), 2 * Count(kRed), 100);
    // Capitals are centred, and the outline lies evenly round them.
    const auto outlineEnd = [](int step) {
        int y = 90;
        while (!Resembles(Pixel(160, y), kBlack)) y += step;
        EXPECT_THAT(Pixel(160, y - 3 * step), IsColor(kBlue));
        return y;
    };
    EXPECT_NEAR(outlineEnd(1) - 90, 90 - outlineEnd(-1), 2);
    // The backdrop, the star and the text have to share these two draws, so neither the coloured
    // letter nor the outline may cost a draw of its own.
    EXPECT_EQ(Service<Graphics>().counts.draws, 2);
}

// What an opaque panel hides is neither filled in the scene nor drawn behind it, and nothing that
// shows changes: the panel's see-through corners and edge, where it is turned, and beyond a mask.
TEST_F(CanvasPixels, WhatAnOpaquePanelHidesIsLeftOutAndNothingThatShows) {
    screenWidth = 640;
    screenHeight = 360;
    Restart();
    WriteAsset("panel.svg", R"(<svg width="600" height="400" data-slice="100 100 100 100">
        <rect y="300" width="600" height="100" rx="90" fill="#000" fill-opacity="0.6"/>
        <rect x="4" y="4" width="592" height="320" rx="90" fill="#fff" stroke="#00f"
              stroke-opacity="0.5" stroke-width="8"/></svg>)");
    // The green square spans 125 to 275 units from the middle both ways. The panel of 1200 by 900
    // covers that at either place: at (300, 150) it reaches from -300 to 900 across. Turned, it no
    // longer counts as hiding. The mask of 330 ends at 165 units, so part of the square shows
    // beside it.
    const struct {
        const char* place;
        float turn;
        bool masked;
        bool hides;
    } cases[] = {{"[300, 150]", 0, false, true},
                 {"[600, 300]", 0, false, true},
                 {"[300, 150]", 20, false, false},
                 {"[300, 150]", 0, true, false}};
    for (const auto& panel : cases) {
        SCOPED_TRACE(fmt::format("{} turned {} masked {}", panel.place, panel.turn, panel.masked));
        LoadObjects(fmt::format(R"(
            {{"name": "Eye", "position": [0, 0, -10], "components": [
              {{"type": "Camera", "orthographic": true, "orthographicSize": 9, "background": "#000"}}]}},
            {{"name": "Square", "rotation": [0, 0, 30], "components": [
              {{"type": "SpriteRenderer", "size": 12, "color": "#F00"}}]}},
            {{"name": "Canvas", "components": [{{"type": "Canvas"}}], "children": [
              {{"name": "Dim", "rect": "Stretch", "components": [{{"type": "Image", "color": "#0008"}}]}},
              {{"name": "Under", "rect": {{"position": [200, 200], "size": 150}},
                "components": [{{"type": "Image", "color": "#0F0"}}]}},
              {{"name": "Window", "rect": {{"size": {}}}, "components": [{{"type": "Mask"}}], "children": [
                {{"name": "Panel", "rotation": [0, 0, {}], "rect": {{"position": {}, "size": [1200, 900]}},
                  "components": [{{"type": "Image", "sprite": "panel.svg"}}]}}]}}]}})",
                                panel.masked ? "[330, 2000]" : "5000", panel.turn, panel.place));
        Step(2);
        // Leaves the square switched on, so after the call the renderer's counts are those of the
        // frame with it. The count without it is returned along with the screen.
        const auto drawn = [&](float alpha) {
            Find<Image>("Panel").color.a = alpha;
            Find("Under").SetActive(false);
            Step();
            const int without = Service<Graphics>().counts.triangles;
            Find("Under").SetActive(true);
            Step();
            return std::pair(Service<Graphics>().ReadScreen(), without);
        };
        const auto [hiding, withoutUnder] = drawn(1);
        // Equal counts mean that the square added no triangles. This has to be read before the
        // next call of the lambda, which renders again and replaces the counts.
        EXPECT_EQ(Service<Graphics>().counts.triangles == withoutUnder, panel.hides);
        // Just short of opaque, the panel hides nothing for the renderer, so everything behind it
        // is drawn. That gives the picture to compare with; the alpha shifts a colour by only
        // about half a step of 255, well within the 3 allowed.
        const Bitmap seen = drawn(0.998f).first;
        int differing = 0;
        for (size_t i = 0; i < seen.pixels.size(); ++i) {
            differing += std::abs(seen.pixels[i] - hiding.pixels[i]) > 3;
        }
        EXPECT_EQ(differing, 0);
    }

    // While time stands still the picture of the scene is kept, also when the panel goes.
    Find<Image>("Panel").color.a = 1;
    Time::SetScale(0);
    Step();
    Find("Panel").SetActive(false);
    Step();
    Time::SetScale(1);
    // The pixel lay behind the panel while the scene was being kept, so the red square has to be
    // there once the panel is gone. Dimmed by black of alpha 0x88 / 255 = 0.53, red comes to 0.47.
    EXPECT_THAT(Pixel(320, 230), IsColor(Color{0.47f, 0, 0}));
}

// A thing of the scene that an opaque panel hides wholly, with room for an outline round it, is not
// even drawn. The panel covers 160 to 480 pixels across, and the thing is 40 pixels wide.
TEST_F(CanvasPixels, WhatAPanelHidesWhollyIsNotDrawn) {
    screenWidth = 640;
    screenHeight = 360;
    Restart();
    // A unit is 20 pixels. At 5 the thing spans 400 to 440, well inside the panel. At 7 it ends
    // exactly at 480, which leaves no room for an outline, so it is drawn. At 9 it lies wholly
    // outside. At alpha 0.99 the panel can be seen through.
    const struct {
        float x;
        float panelAlpha;
        bool drawn;
    } cases[] = {{0, 1, false}, {5, 1, false}, {7, 1, true}, {9, 1, true}, {0, 0.99f, true}};
    for (const auto& thing : cases) {
        SCOPED_TRACE(fmt::format("at {} behind a panel of alpha {}", thing.x, thing.panelAlpha));
        LoadObjects(fmt::format(R"(
            {{"name": "Eye", "position": [0, 0, -10], "components": [
              {{"type": "Camera", "orthographic": true, "orthographicSize": 9}}]}},
            {{"name": "Thing", "position": [{}, 0, 0], "components": [
              {{"type": "SpriteRenderer", "size": 2, "color": "#F00"}}]}},
            {{"name": "Canvas", "components": [{{"type": "Canvas"}}], "children": [
              {{"name": "Panel", "rect": {{"size": [960, 540]}},
                "components": [{{"type": "Image", "color": [1, 1, 1, {}]}}]}}]}})",
                                thing.x, thing.panelAlpha));
        Step(2);
        const int with = Service<Graphics>().counts.triangles;
        Find("Thing").SetActive(false);
        Step();
        EXPECT_EQ(Service<Graphics>().counts.triangles != with, thing.drawn);
    }
}

TEST_F(CanvasPixels, ADamagedSpriteIsNamedOnceAndTheRestIsDrawn) {
    // A hundred bytes are cut out from offset 100 on, so the file still begins as a PNG and the
    // damage lies further in.
    WriteAsset("cut.png", Service<Assets>().Read("sprites/skins/skin1.png").erase(100, 100));
    ShowImage(R"("sprite": "cut.png"}, {"type": "Image", "color": "#F00")");
    ExpectError("cut.png");
    EXPECT_THAT(Pixel(160, 90), IsColor(kRed));
}

TEST_F(CanvasPixels, AForeseenPictureIsMadeFromACopyOfItsSpriteAndIsTheSameAsAnother) {
    Pictures foreseeing;
    auto sprite = Sprite::Load("frame.svg");
    foreseeing.Expect(*sprite, 0.5f, true);
    foreseeing.Expect(*sprite, 0.5f, true);
    // The sprite may go, and a copy of it come back, before the picture is asked for.
    sprite = std::make_shared<Sprite>(*sprite);
    const Patch& foreseen = foreseeing.Of(*sprite, 0.5f, true);
    Pictures plain;
    const Patch& made = plain.Of(*sprite, 0.5f, true);
    EXPECT_EQ(foreseen.size, made.size);
    EXPECT_EQ(foreseen.inked, made.inked);
    EXPECT_EQ(foreseen.solid, made.solid);
    // The same sprite was expected twice, so equal counts also show that the repeat made no second
    // picture.
    EXPECT_EQ(foreseeing.PixelCount(), plain.PixelCount());
}

TEST_F(CanvasPixels, WhatAnInactiveObjectWillShowCanBeForeseen) {
    WriteAsset("other.svg", R"(<svg width="10" height="10"><rect width="10" height="10"/></svg>)");
    Show(R"({"name": "Hidden", "active": false, "rect": {"size": 600},
             "components": [{"type": "Image", "sprite": "frame.svg"}], "children": [
      {"name": "Off", "active": false, "rect": {"size": 100},
       "components": [{"type": "Image", "sprite": "other.svg"}]}]})");
    const Pictures& pictures = Service<CanvasPainter>().GetPictures();
    ASSERT_FALSE(pictures.Has("frame.svg"));
    // Foreseeing looks past the object's own inactive state, since it is about to be shown, but
    // not into a child that would stay hidden even then.
    Service<Canvases>().Foresee(Find("Hidden"));
    EXPECT_TRUE(pictures.Has("frame.svg"));
    EXPECT_FALSE(pictures.Has("other.svg")) << "below an inactive child";

    Find("Hidden").SetActive(true);
    Step();
    EXPECT_THAT(Pixel(160, 135), IsColor(kBlue));
}

TEST_F(CanvasPixels, APreviewShowsBetweenGraphicsOnlyInCameraSpace) {
    Show(
        R"({"name": "Preview", "rect": {"size": 600}, "components": [{"type": "ModelPreview", "stage": "Stage"}],
             "children": [{"name": "Stage", "components": [{"type": "Stage"}], "children": [
               {"name": "Eye", "position": [0, 0, -0.5], "components": [{"type": "Camera", "nearClip": 0.05}]},
               {"name": "Model", "model": "models/mosquito.glb"}]}]},
            {"name": "Front", "rect": {"size": [30, 600]}, "components": [{"type": "Image", "color": "#0F0"}]})");
    // Counts the pixels that are neither backdrop nor the green strip, which leaves the model. The
    // count before the change of mode is taken as the base instead of zero, so blended edges do
    // not matter.
    const auto others = [] { return 320 * 180 - Count(kBlack) - Count(kGreen); };
    const int without = others();
    Find<Canvas>("Canvas").mode = Canvas::Mode::CameraSpace;
    Step();
    EXPECT_GT(others(), without + 100);
    // The strip comes after the preview among the children, so it has to cover the model.
    EXPECT_THAT(Pixel(160, 90), IsColor(kGreen));
}

}  // namespace
