/*
 * Loads small scenes written as JSON, draws frames and reads pixels back, so that a rule of the
 * renderer is pinned by the colour at a known place. Show adds the camera and steps once; later
 * edits to a material, bone or camera need another Step before At or Pixel can see them. Expected
 * colours follow from the blending, and probes sit a little inside or outside an edge. The last
 * two tests check vector pictures and PNG data on bitmaps alone.
 */
#include <thread>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SeenThrough.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Volume.h"
#include "tests/engine/render/TinyModel.h"
#include "tests/support/PixelTest.h"

using namespace Engine;

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr auto kQuad = R"({"name": "A", "model": "tiny.glb"})";

/// Looks along +z at a black background, with the origin in the middle and ten pixels to a unit.
class Drawing : public PixelTest {
protected:
    // The eye's half height of 9 units fills 90 pixels of a 320 by 180 screen. The objects go in
    // as an argument, so only the template's own braces are doubled.
    void Show(std::string_view objects) {
        WriteAsset("tiny.glb", TinyModel());
        LoadObjects(fmt::format(R"({}, {{"name": "Eye", "position": [0, 0, -10], "components": [
            {{"type": "Camera", "orthographic": true, "orthographicSize": 9, "background": "#000"}}]}})",
                                objects));
        Step();
    }
    static Color At(float x, float y) {
        return Pixel(160 + RoundToInt(x * 10), 90 + RoundToInt(y * 10));
    }
    static std::string Square(const char* name, float z, const char* color) {
        return fmt::format(R"({{"name": "{}", "position": [0, 0, {}], "components": [
            {{"type": "SpriteRenderer", "size": 6, "color": "{}"}}]}})",
                           name, z, color);
    }
};

TEST_F(Drawing, ASkinFollowsItsBonesAndTheirReplacements) {
    Show(kQuad);
    EXPECT_THAT(At(0, 1.8f), IsColor(kWhite));
    EXPECT_THAT(At(4, 1.8f), IsColor(kBlack));

    // Only the top hangs on Tip: it moves to x = 4 while the foot stays at the origin.
    Find("Tip").SetLocalPosition({4, 2, 0});
    Step();
    EXPECT_THAT(At(0, 1.8f), IsColor(kBlack));
    EXPECT_THAT(At(4, 1.8f), IsColor(kWhite));
    EXPECT_THAT(At(0, 0.1f), IsColor(kWhite));

    SceneObject& other = SceneObject::Create("Other");
    other.SetPosition({0, 6, 0});
    Find<SkinnedMeshRenderer>("Quad").bones.at(1) = other;
    Step();
    EXPECT_THAT(At(0, 5.5f), IsColor(kWhite));
}

TEST_F(Drawing, ABlendShapeGoesPastItsFullWeight) {
    Show(kQuad);
    // A weight of 100 adds one unit to the height of two, and 300 adds three, so weights are not
    // clamped. The probes sit two pixels to either side of the expected top.
    for (const auto& [weight, top] : {std::pair{0.0f, 2.0f}, {100, 3}, {300, 5}}) {
        Find<SkinnedMeshRenderer>("Quad").SetBlendShapeWeight(0, weight);
        Step();
        EXPECT_THAT(At(0, top - 0.2f), IsColor(kWhite)) << weight;
        EXPECT_THAT(At(0, top + 0.2f), IsColor(kBlack)) << weight;
    }
}

TEST_F(Drawing, BacksAreCulledAlsoInAMirror) {
    // A negative scale reverses the winding of the triangles, so culling has to turn round with it
    // or the front would vanish.
    Show(R"({"name": "A", "model": "tiny.glb", "scale": [-1, 1, 1],
             "set": {"Quad.active": false, "Plain.active": true}})");
    EXPECT_THAT(At(0, 1), IsColor(kWhite));
    Find("A").SetEuler({0, 180, 0});
    Step();
    EXPECT_THAT(At(0, 1), IsColor(kBlack));
}

TEST_F(Drawing, SeeThroughThingsGoFarToNearUnlessTheyAreOrdered) {
    Show(Square("Near", 1, "#FF000080") + "," + Square("Far", 2, "#0000FF80") + "," + kQuad);
    // Blue is laid down first at half strength, then red over it: 0.5 red, and 0.25 left of the
    // blue. The probe at y = -1 is below the quad, which covers 0 to 2.
    EXPECT_THAT(At(0, -1), IsColor(Color{0.5f, 0, 0.25f}));
    // Ordered last, blue ends on top although it is farther away. The solid quad, nearest to the
    // eye, still hides both.
    Find<Renderer>("Far").sortingOrder = 2;
    Step();
    EXPECT_THAT(At(0, -1), IsColor(Color{0.25f, 0, 0.5f}));
    EXPECT_THAT(At(0, 1), IsColor(kWhite));
}

TEST_F(Drawing, PropertiesAndShadersMakeASolidThingSeeThroughAndBack) {
    Show(Square("Behind", 2, "#00F") + "," + kQuad);
    Material& material = Find<Renderer>("Quad").GetMaterial();
    material.color.a = 0.3f;
    Step();
    EXPECT_THAT(At(0, 1), IsColor(kWhite));

    // With these three set, white at 0.3 mixes with 0.7 of the blue behind: (0.3, 0.3, 0.3 + 0.7).
    // Before, alpha alone changed nothing.
    material.SetFloat("_SrcBlend", 5);
    material.SetFloat("_DstBlend", 10);
    material.SetFloat("_ZWrite", 0);
    Step();
    EXPECT_THAT(At(0, 1), IsColor(Color{0.3f, 0.3f, 1}));

    material.SetTransparent(false);
    material.color = kWhite;
    // The material is solid and white again by now, so what shows through comes from the shader
    // alone. The old shader is kept to be put back.
    const Asset<Shader> own = std::exchange(material.shader, Shader::Find("Ghost"));
    Step();
    EXPECT_THAT(At(0, 1).r, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.4f)));
    material.shader = own;
    Step();
    EXPECT_THAT(At(0, 1), IsColor(kWhite));
}

TEST_F(Drawing, KeywordsChooseAVariantOfTheShader) {
    Show(Square("Behind", 2, "#00F") + "," + kQuad);
    Material& material = Find<Renderer>("Quad").GetMaterial();
    material.color.a = 0.4f;
    // At alpha 0.4 the first keyword discards the quad and bares the blue square, the second
    // multiplies white by 0.4 without blending, and an unknown one changes nothing.
    const std::pair<const char*, Color> cases[] = {{"_ALPHATEST_ON", {0, 0, 1}},
                                                   {"_ALPHAPREMULTIPLY_ON", {0.4f, 0.4f, 0.4f}},
                                                   {"_UNKNOWN", kWhite}};
    for (const auto& [keyword, expected] : cases) {
        material.SetKeyword(keyword, true);
        Step();
        EXPECT_THAT(At(0, 1), IsColor(expected)) << keyword;
        material.SetKeyword(keyword, false);
    }
}

TEST_F(Drawing, FillCutsAtItsLevelAndSkinFlushes) {
    Show(kQuad);
    Material& material = Find<Renderer>("Quad").GetMaterial();
    material.shader = Shader::Find("Fill");
    // A quarter of the quad's two units puts the level at 0.5, between the probes at 0.2 and 0.7.
    material.SetFloat("_Fill", 0.25f);
    Step();
    EXPECT_GT(At(0, 0.2f).r, 0.5f);
    EXPECT_THAT(At(0, 0.7f), IsColor(kBlack));

    material.shader = Shader::Find("Lit");
    material.color = {0.95f, 0.72f, 0.58f};
    Step();
    const Color calm = At(0, 1);
    material.SetFloat("_Float_1", 1);
    Step();
    EXPECT_GE(At(0, 1).r, calm.r);
    EXPECT_LT(At(0, 1).g, calm.g - 0.15f);
}

TEST_F(Drawing, TheOutlineSurroundsGlassWithoutFillingIt) {
    Show(
        R"({"name": "Jar", "model": "models/props/container.glb", "scale": 12, "position": [0, -5, 0]})");
    const auto yellow = [](const Color& color) {
        return Resembles(color, {1, 0.87f, 0.1f}, 0.01f);
    };
    const Color inside = At(-2, 0);
    EXPECT_EQ(CountPixels(yellow), 0);
    Find("Jar").Walk([](SceneObject& part) { part.layer = Renderer::kOutlinedLayer; });
    Step();
    for (const float y : {-3.0f, -1.0f, 1.0f}) {
        int besideGlass = 0;
        // Steps of 0.1 are one pixel each, so a thin line left of the glass cannot slip between
        // the probes.
        for (float x = -6; x < -3; x += 0.1f) besideGlass += yellow(At(x, y));
        EXPECT_GT(besideGlass, 0) << y;
    }
    EXPECT_THAT(At(-2, 0), IsColor(inside));
}

TEST_F(Drawing, ShadowsLieOnTheFloorUntilTheyAreSwitchedOff) {
    Show(
        R"({"name": "Jar", "model": "models/props/container.glb", "scale": 4, "position": [0, 1, 0]},
            {"name": "Sun", "components": [{"type": "Light", "direction": [0, -1, 0]}]})");
    auto& eye = Find<Camera>("Eye");
    eye.background = kWhite;
    // From under the jar, which leaves only its shadow in view.
    eye.Object().SetPosition({0, 0.5f, 0});
    eye.Object().SetEuler({90, 0, 0});
    Step();
    EXPECT_LT(At(0, 0).g, 0.9f);
    EXPECT_THAT(At(5, 0), IsColor(kWhite));
    Find<Light>("Sun").castsShadows = false;
    Step();
    EXPECT_THAT(At(0, 0), IsColor(kWhite));
}

TEST_F(Drawing, RibbonsRunThroughTheirPointsAndATrailFades) {
    Show(R"({"name": "Line", "components": [{"type": "LineRenderer", "startWidth": 1, "endWidth": 1,
               "points": [[-10, 5, 0], [10, 5, 0]], "gradient": ["#F00", "#00F"]}]},
            {"name": "Cable", "position": [0, -6, 0], "components": [{"type": "SplineRenderer",
               "startWidth": 0.5, "endWidth": 0.5, "points": [[-8, 0, 0], [0, 4, 0], [8, 0, 0]]}]},
            {"name": "Dart", "components": [{"type": "TrailRenderer", "startWidth": 1, "endWidth": 1}]})");
    // x = -5 is a quarter of the way from -10 to 10, so the colour is three quarters red and one
    // quarter blue.
    EXPECT_THAT(At(-5, 5), IsColor(Color{0.75f, 0, 0.25f}));
    EXPECT_THAT(At(0, -2), IsColor(kWhite));
    // A straight piece from (-8, -6) to (0, -2) would pass y = -4 here; the spline bulges to about
    // -3.5 and leaves -4.1 empty.
    EXPECT_THAT(At(-4, -3.5f), IsColor(kWhite));
    EXPECT_THAT(At(-4, -4.1f), IsColor(kBlack));

    Find("Dart").SetPosition({6, 0, 0});
    Step();
    EXPECT_THAT(At(3, 0), IsColor(kWhite));
    Run(0.5s);
    EXPECT_THAT(At(3, 0), IsColor(kBlack));
}

TEST_F(Drawing, APictureStandsUprightAndADamagedOneIsNamedOnce) {
    WriteAsset("flag.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/>
                              <rect width="4" height="4" fill="#f00"/></svg>)");
    // The cut starts at byte 40, behind the 33 bytes of PNG signature and header, so the file
    // still begins like a PNG but its data is broken.
    WriteAsset("torn.png", Bitmap{2, 2, std::vector<std::uint8_t>(16)}.EncodePng().erase(40, 8));
    Show(Square("Flag", 0, "#FFF"));
    Material& material = Find<Renderer>("Flag").GetMaterial();
    material.texture = LoadAsset<Texture>("flag.svg");
    Step();
    EXPECT_THAT(At(-2, 2), IsColor(kRed));
    EXPECT_THAT(At(2, 2), IsColor(kBlue));
    EXPECT_THAT(At(-2, -2), IsColor(kBlue));

    material.textureOffset = {0, 0.5f};
    Step();
    EXPECT_THAT(At(-2, -2), IsColor(kRed));

    material.texture = LoadAsset<Texture>("torn.png");
    Step(2);
    ExpectError("torn.png");
}

TEST_F(Drawing, AForeseenPictureIsUploadedWhileOffAndShowsAsItWouldHave) {
    WriteAsset("flag.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/>
                              <rect width="4" height="4" fill="#f00"/></svg>)");
    WriteAsset("late.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#0f0"/>
                              </svg>)");
    WriteAsset("torn.png", Bitmap{2, 2, std::vector<std::uint8_t>(16)}.EncodePng().erase(40, 8));
    Show(Square("Flag", 0, "#FFF"));
    SceneObject& flag = Find("Flag");
    Material& material = Find<Renderer>("Flag").GetMaterial();
    const Asset<Texture> texture = LoadAsset<Texture>("flag.svg");
    material.texture = texture;
    flag.SetActive(false);
    Service<Graphics>().ForeseeTextures(flag);
    EXPECT_FALSE(texture->IsUploaded());
    // It is decoded beside the frames, so how many pass before it is uploaded is not fixed.
    for (int frame = 0; frame < 2000 && !texture->IsUploaded(); ++frame) {
        Step();
        // The pause gives the decoder real time, and the limit of 2000 turns ends the wait if the
        // upload never comes.
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(texture->IsUploaded());
    flag.SetActive(true);
    Step();
    EXPECT_THAT(At(-2, 2), IsColor(kRed));
    EXPECT_THAT(At(2, 2), IsColor(kBlue));

    // Shown before it is decoded, it is waited for; a damaged one is named once and drawn white.
    for (const auto& [name, color] : {std::pair{"late.svg", kGreen}, {"torn.png", kWhite}}) {
        flag.SetActive(false);
        material.texture = LoadAsset<Texture>(name);
        Service<Graphics>().ForeseeTextures(flag);
        // No frame passes between foreseeing and showing, so a decode still under way has to be
        // finished within this one Step.
        flag.SetActive(true);
        Step();
        EXPECT_THAT(At(2, 2), IsColor(color)) << name;
    }
    ExpectError("torn.png");
}

TEST_F(Drawing, AFarPictureShowsTheMeanOfItsPixels) {
    constexpr int kSide = 64;
    Bitmap checks{kSide, kSide, {}};
    for (int i = 0; i < kSide * kSide; ++i) {
        // Column plus row decides, since 64 is even and the index alone would give stripes instead
        // of checks.
        const std::uint8_t red = (i % kSide + i / kSide) % 2 == 0 ? 255 : 0;
        checks.pixels.insert(checks.pixels.end(),
                             {red, 0, static_cast<std::uint8_t>(255 - red), 255});
    }
    WriteAsset("checks.png", checks.EncodePng());
    // 0.4 units are four pixels, so each covers 16 by 16 texels. Sampling single texels would give
    // pure red or pure blue, not their mean.
    Show(R"({"name": "Far", "components": [{"type": "SpriteRenderer", "size": 0.4}]})");
    Find<Renderer>("Far").GetMaterial().texture = LoadAsset<Texture>("checks.png");
    Step();
    EXPECT_THAT(At(0, 0), IsColor(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, CamerasShareTheScreenAtEveryQualityAndTheVolumeGreysThem) {
    // Side covers pixels 240 to 320 by 135 to 180 and draws no layers, so only its green
    // background shows. (12, 7) is pixel (280, 160), inside it; (12, -7) is (280, 20), below it.
    Show(Square("Square", 0, "#F00") + R"(, {"name": "Side", "components": [{"type": "Volume"},
        {"type": "Camera", "order": 1, "viewportMin": 0.75, "layers": [], "background": "#0F0"}]})");
    for (int quality = 0; quality < Screen::kQualityLevels; ++quality) {
        Service<Screen>().quality = quality;
        Find<Volume>("Side").saturation = 0;
        Step();
        EXPECT_THAT(At(0, 0), IsColor(kRed));
        EXPECT_THAT(At(12, 7), IsColor(kGreen));
        EXPECT_THAT(At(12, -7), IsColor(kBlack));
        Find<Volume>("Side").saturation = -100;
        Step();
        EXPECT_THAT(At(0, 0), IsColor(Color{0.3f, 0.3f, 0.3f}));
    }
}

TEST_F(Drawing, WhileTimeStandsStillTheSceneIsShownAsItWasUntilItsPartsChange) {
    Show(Square("Square", 0, "#F00"));
    Time::SetScale(0);
    Step();
    // Changing colour and place alone does not renew the picture: the red square stays put, shown
    // with a single draw.
    Find<SpriteRenderer>("Square").color = kBlue;
    Find("Square").SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(At(0, 0), IsColor(kRed));
    EXPECT_EQ(Service<Graphics>().counts.draws, 1);

    Time::SetScale(1);
    Step();
    EXPECT_THAT(At(0, 0), IsColor(kBlack));
    EXPECT_THAT(At(5, 0), IsColor(kBlue));

    Time::SetScale(0);
    Step();
    // Newly loaded objects do renew it, even while time stands still.
    Show(Square("Other", 0, "#0F0"));
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
    Time::SetScale(1);
}

TEST_F(Drawing, OnlyTheTopQualitySmoothsEdges) {
    // Turned by 20 degrees, the edges cut across pixels; only smoothing can then give shades
    // between the white quad and the black background.
    Show(R"({"name": "A", "model": "tiny.glb", "rotation": [0, 0, 20], "scale": 3})");
    const auto grey = [](const Color& color) { return color.r > 0.1f && color.r < 0.9f; };
    Service<Screen>().quality = 1;
    Step();
    EXPECT_EQ(CountPixels(grey), 0);
    Service<Screen>().quality = 2;
    Step();
    EXPECT_GT(CountPixels(grey), 50);
}

TEST_F(Drawing, AStageShowsOnlyInItsRectangle) {
    Show(Square("Wall", 0, "#00F") +
         R"(, {"name": "Preview", "scale": 3, "components": [{"type": "Stage"}],
        "children": [{"name": "A", "model": "tiny.glb", "position": [0, -1, 0]},
                     {"name": "Lens", "position": [0, 0, -5], "components": [
                        {"type": "Camera", "orthographic": true, "orthographicSize": 2}]}]})");
    EXPECT_THAT(At(0, 0), IsColor(kBlue));
    // The lens spans four units over 80 pixels, and its size grows with the stage's scale. The
    // quad, from -1 to 1, thus runs from pixel 20 to 60 in height. Draw acts at once; no Step
    // follows.
    Find<Stage>("Preview").Draw({{0, 0}, {80, 80}});
    EXPECT_THAT(Pixel(25, 25), IsColor(kWhite));
    EXPECT_THAT(Pixel(15, 15), IsColor(kBlack));
}

TEST_F(Drawing, WhatIsSeenThroughOpeningsShowsOnlyThereInEveryView) {
    // Two squares of six units, each seen through an opening of two in front of it: one by the
    // whole screen, one by a camera in the top right quarter, at half the scale.
    const auto outside = [](const char* name, float x, float y) {
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, 2], "components": [
            {{"type": "SpriteRenderer", "size": 6, "color": "#00F"}},
            {{"type": "SeenThrough", "corners": [[-1, -1, -1], [1, -1, -1], [1, 1, -1], [-1, 1, -1]]}}]}})",
                           name, x, y);
    };
    Show(
        outside("Near", -5, -3) + "," + outside("Far", 20, 0) +
        R"(, {"name": "Side", "position": [20, 0, -10], "components": [{"type": "Camera", "order": 1,
             "viewportMin": 0.5, "orthographic": true, "orthographicSize": 9, "background": "#000"}]})");
    // Near's opening runs from -6 to -4 across and from -4 to -2 upwards. These points lie just
    // inside opposite corners; the next three lie on the square but beside the opening.
    for (const auto& [x, y] : {std::pair{-5.9f, -3.9f}, {-4.1f, -2.1f}}) {
        EXPECT_THAT(At(x, y), IsColor(kBlue)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{-6.5f, -3.0f}, {-3.5f, -3.0f}, {-5.0f, -1.5f}}) {
        EXPECT_THAT(At(x, y), IsColor(kBlack)) << x << ", " << y;
    }
    // The side view has 5 pixels to a unit about (240, 135), so the opening ends 5 pixels out, and
    // a probe 8 out is still on the square, which reaches 15.
    EXPECT_THAT(Pixel(240, 135), IsColor(kBlue));
    EXPECT_THAT(Pixel(248, 135), IsColor(kBlack));
    EXPECT_THAT(Pixel(240, 127), IsColor(kBlack));

    // With the opening nowhere in view, the square is not drawn.
    auto& near = Find<SeenThrough>("Near");
    const std::vector<Vec3> opening = near.corners;
    // Corners are relative to the square at y = -3, so this opening lies at 17 to 19, above both
    // views, which end at 9.
    near.corners = {{20, 20, -1}, {22, 20, -1}, {22, 22, -1}};
    Step();
    EXPECT_THAT(At(-5, -3), IsColor(kBlack));

    // Through a lens, an opening that reaches behind the viewer may show anywhere.
    const auto blue = [](const Color& color) { return Resembles(color, kBlue, 0.01f); };
    Find<Camera>("Eye").orthographic = false;
    near.SetEnabled(false);
    Step();
    const int whole = CountPixels(blue);
    near.SetEnabled(true);
    near.corners = opening;
    Step();
    EXPECT_LT(CountPixels(blue), whole / 2);
    // This corner lies at z = -28, behind the eye at -10, where it has no place on the screen. The
    // whole square must be kept rather than cut wrongly.
    near.corners.push_back({0, 0, -30});
    Step();
    EXPECT_EQ(CountPixels(blue), whole);
}

TEST_F(Drawing, ATargetReadsBackUprightThroughAPng) {
    Show(kQuad);
    auto& eye = Find<Camera>("Eye");
    eye.SetEnabled(false);
    eye.orthographicSize = 2;
    RenderTarget target(33, 20);
    eye.Render(target);
    const Bitmap picture = Bitmap::Decode(target.Read().EncodePng(), "picture");
    ASSERT_EQ(picture.width, 33);
    // Four units over 20 rows is 5 rows a unit, so the quad fills the upper ten. Rows count from
    // the top: a picture upside down would swap the two results.
    EXPECT_EQ(picture.At(16, 4), kWhite);
    EXPECT_EQ(picture.At(16, 15), kBlack);
}

// A large vector picture is drawn in bands side by side; no seam or shift may show where they meet.
// A gradient that reaches a share of the view is drawn whole.
TEST(Svg, ALargePictureIsDrawnWithoutSeams) {
    constexpr std::string_view kPicture =
        R"svg(<svg width="600" height="900" viewBox="100 0 200 300">
        <defs><linearGradient id="fall" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{}">
          <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
        <rect x="100" width="100" height="300" fill="url(#fall)"/>
        <circle cx="250" cy="150" r="40" fill="#f00"/></svg>)svg";
    for (const char* fall : {"300", "100%"}) {
        for (const int width : {0, 900}) {
            SCOPED_TRACE(fmt::format("{} wide, falling to {}", width, fall));
            // Width 0 keeps the picture's own 600 by 900. For 900 the box is 900 by 1351, one row
            // too high, and the proportions must still give 1350.
            const Bitmap picture = Bitmap::Decode(fmt::format(kPicture, fall), "large", width,
                                                  width > 0 ? width * 3 / 2 + 1 : 0);
            const float scale = width == 0 ? 1 : width / 600.0f;
            ASSERT_EQ(picture.width, RoundToInt(600 * scale));
            ASSERT_EQ(picture.height, RoundToInt(900 * scale));
            for (int y = 1; y < picture.height; ++y) {
                // Black turns to white over 900 or 1350 rows, less than a third of a level each. A
                // shifted band would show as a step back or a jump.
                const int step = picture.Pixel(10, y)[0] - picture.Pixel(10, y - 1)[0];
                ASSERT_TRUE(step >= 0 && step <= 2) << "a step of " << step << " above row " << y;
                // How wide the circle, right of the gradient, should be through the row's middle.
                const float off = (static_cast<float>(y) + 0.5f - 450 * scale) / (120 * scale);
                // Near the top and bottom of the circle the width changes too fast from row to row
                // for the tolerance of 1.5.
                if (std::abs(off) > 0.9f) continue;
                int red = 0;
                for (int x = picture.width / 2; x < picture.width; ++x) {
                    // Nothing else is painted in the right half, so alpha above 127 counts the
                    // pixels at least half covered by the circle.
                    red += picture.Pixel(x, y)[3] > 127;
                }
                EXPECT_NEAR(red, 240 * scale * std::sqrt(1 - off * off), 1.5) << "row " << y;
            }
        }
    }
}

// Rows are stored as differences from the left, which wrap round below 0, and a large picture is
// packed in pieces.
TEST(Png, KeepsEveryByteOfOpaqueAndSeeThroughPictures) {
    const auto picture = [](int width, int height, std::uint8_t alpha) {
        Bitmap bitmap{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            // 97 climbs and wraps at 256: 194 is followed by 35, a difference of -159 that wraps
            // to 97. 255 falls by one a pixel.
            const auto byte = [&](int step) { return static_cast<std::uint8_t>(i * step % 256); };
            bitmap.pixels.insert(bitmap.pixels.end(), {byte(97), byte(211), byte(255), alpha});
        }
        return bitmap;
    };
    // A width of 1 leaves no left neighbour in a row, and 1000 by 800 is the large one, over three
    // million bytes of pixels.
    for (const Bitmap& original : {picture(7, 5, 255), picture(1, 9, 255), picture(6, 2, 128),
                                   picture(1, 1, 0), picture(1000, 800, 255)}) {
        SCOPED_TRACE(
            fmt::format("{}x{} of alpha {}", original.width, original.height, original.pixels[3]));
        const Bitmap copy = Bitmap::Decode(original.EncodePng(), "copy");
        EXPECT_EQ(copy.width, original.width);
        EXPECT_EQ(copy.height, original.height);
        EXPECT_EQ(copy.pixels, original.pixels);
    }
}

}  // namespace
