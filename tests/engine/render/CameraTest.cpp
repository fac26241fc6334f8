/*
 * Checks a camera's arithmetic without reading pixels: points go to the screen and back, and
 * renderers tell whether they are in view.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "tests/engine/render/TinyModel.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ConvertBetweenTheWorldAndTheirPartOfTheScreen) {
    auto& camera = Make<Camera>();
    camera.Object().SetPosition({1, 0, 0});
    camera.Object().SetEuler({0, 90, 0});
    camera.fieldOfView = 90;
    // The right half of 1280 by 720 has its middle at (960, 360). At depth 4 half the height is 4
    // units, so 90 pixels a unit: one right and two up gives (1050, 540).
    camera.viewportMin = {0.5f, 0};
    // Looking along +x, the right is -z.
    EXPECT_THAT(camera.WorldToScreen({5, 2, -1}), IsNear(Vec3(1050, 540, 4), 0.01f));
    EXPECT_THAT(camera.ScreenToWorld({1050, 540, 4}), IsNear(Vec3(5, 2, -1)));
    // Behind the camera the offsets change sign: 960 - 90 and 360 - 180, at depth -4.
    EXPECT_THAT(camera.WorldToScreen({-3, 2, -1}), IsNear(Vec3(870, 180, -4), 0.01f));

    camera.orthographic = true;
    camera.orthographicSize = 4;
    EXPECT_THAT(camera.ScreenToWorld({1050, 540, 0}), IsNear(Vec3(1, 2, -1)));
}

TEST_F(Cameras, SeeRenderersWithoutPixels) {
    WriteAsset("tiny.glb", TinyModel());
    LoadObjects(R"({"name": "A", "model": "tiny.glb", "position": [0, 0, 5]},
                   {"name": "Eye", "components": [{"type": "Camera"}]},
                   {"name": "Preview", "components": [{"type": "Stage"},
                                                      {"type": "Camera", "order": -1}]})");
    const auto& quad = Find<Renderer>("Quad");
    auto& eye = Find<Camera>("Eye");
    EXPECT_EQ(Camera::Main(), &eye);
    EXPECT_TRUE(quad.IsVisible());
    EXPECT_FALSE(Find<Renderer>("Plain").IsVisible());

    eye.Object().SetEuler({0, 180, 0});
    EXPECT_FALSE(quad.IsVisible());
    // The bounds follow the bones: moving one behind the origin brings the quad into the turned
    // view.
    Find("Tip").SetPosition({0, 0, -5});
    EXPECT_TRUE(quad.IsVisible());
    eye.layers = LayerMask::Of({3});
    EXPECT_FALSE(quad.IsVisible());
}

}  // namespace
