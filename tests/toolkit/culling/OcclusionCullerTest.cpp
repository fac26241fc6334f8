/*
 * Checks which sprites the culler leaves enabled as cameras come, turn, move and go. Objects stand
 * 5 units before or behind the origin, so that turning the camera by 180 degrees swaps what it
 * sees.
 */
#include "toolkit/culling/OcclusionCuller.h"

#include "engine/render/SpriteRenderer.h"
#include "tests/toolkit/ToolkitTest.h"

using namespace Engine;
using namespace Utilities;

namespace {

using Culling = ToolkitTest;

TEST_F(Culling, FollowsTheCameraButTestsAStaticObjectOnlyOnce) {
    LoadObjects(R"({"name": "Culler", "components": [{"type": "OcclusionCuller"}]},
        {"name": "Camera", "active": false, "components": [{"type": "Camera"}]},
        {"name": "Moving", "position": [0, 0, -5], "components": [{"type": "SpriteRenderer"},
            {"type": "OcclusionCulledRenderer", "isStatic": false, "renderers": ["."]}]},
        {"name": "Static", "active": false, "position": [0, 0, -5], "components": [
            {"type": "SpriteRenderer"}, {"type": "OcclusionCulledRenderer", "renderers": ["."]}]})");
    const auto shown = [](const char* name) { return Find<SpriteRenderer>(name).IsEnabled(); };
    // With no active camera, nothing is hidden.
    Step(2);
    EXPECT_TRUE(shown("Moving"));
    // Unturned, the camera looks along positive z, away from this object.
    Find("Camera").SetActive(true);
    Step();
    EXPECT_FALSE(shown("Moving"));
    // Tested while the camera still looks away, it stays hidden after the turn, hence the count of
    // 1 below.
    Find("Static").SetActive(true);

    Find("Camera").SetEuler({0, 180, 0});
    Step();
    EXPECT_TRUE(shown("Moving"));
    EXPECT_EQ(OcclusionCuller::Instance()->visibleCount, 1);
    // Now behind the camera, it stays shown until the camera itself moves, if only by 0.1.
    Find("Moving").SetPosition({0, 0, 5});
    Step();
    EXPECT_TRUE(shown("Moving"));
    Find("Camera").SetPosition({0, 0.1f, 0});
    Step();
    EXPECT_FALSE(shown("Moving"));

    // Switching the culler off leaves the static object hidden.
    Find("Culler").SetActive(false);
    EXPECT_TRUE(shown("Moving"));
    EXPECT_FALSE(shown("Static"));
}

TEST_F(Culling, GoesOnWithTheNextCameraWhenItsOwnIsDestroyed) {
    LoadObjects(R"({"name": "Culler", "components": [{"type": "OcclusionCuller"}]},
        {"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "Ahead", "position": [0, 0, 5], "components": [{"type": "SpriteRenderer"},
            {"type": "OcclusionCulledRenderer", "isStatic": false, "renderers": ["."]}]})");
    Step();
    Find("Camera").Destroy();
    Step();
    // The first camera saw the object and this one faces away, so hiding it proves that the new
    // camera is in use.
    Make<Camera>().Object().SetEuler({0, 180, 0});
    Step();
    EXPECT_FALSE(Find<SpriteRenderer>("Ahead").IsEnabled());
}

}  // namespace
