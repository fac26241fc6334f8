/*
 * Checks tools for building scenes: adding and removing colliders, laying out grid points, and the
 * effects component, of which one instance stays. Scenes are loaded from JSON, and each tool is
 * then called directly.
 */
#include "engine/physics/Collider.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/authoring/DebugDrawHandles.h"
#include "toolkit/authoring/DoSomething.h"
#include "toolkit/authoring/SimpleFX.h"

using namespace Engine;
using namespace Utilities;

namespace {

using Authoring = ToolkitTest;

TEST_F(Authoring, OnlyMeshesWithoutAColliderGetOne) {
    LoadObjects(R"({"name": "Top", "components": [{"type": "DoSomething"}], "children": [
        {"name": "Boxed", "components": [{"type": "MeshRenderer"},
                                         {"type": "BoxCollider", "enabled": false}]},
        {"name": "Coin", "model": "models/props/coin.glb"}]})");
    auto& tidy = Find<DoSomething>("Top");
    // The box that is already there gets switched on instead of being joined by a mesh collider.
    tidy.AddCollider();
    EXPECT_TRUE(Find<BoxCollider>("Boxed").IsEnabled());
    EXPECT_FALSE(Find("Boxed").Get<MeshCollider>());
    EXPECT_TRUE(Find("Coin").GetInChildren<MeshCollider>());
    Step();
    // The box that came with the scene is only switched off, while the added mesh collider goes.
    tidy.RemoveCollider();
    EXPECT_FALSE(Find<BoxCollider>("Boxed").IsEnabled());
    EXPECT_FALSE(Find("Coin").GetInChildren<MeshCollider>());
}

TEST_F(Authoring, AGridIsBuiltColumnByColumn) {
    // The points lie half a cell of 2 from the centre, so x is 10 - 1 or 10 + 1, and z runs faster
    // than x.
    EXPECT_THAT(
        DebugDrawHandles::BuildGridNodes({10, 1, 0}, 2, 2, 2, true),
        testing::ElementsAre(Vec3(9, 1, -1), Vec3(9, 1, 1), Vec3(11, 1, -1), Vec3(11, 1, 1)));
}

TEST_F(Authoring, TheFirstEffectsComponentStaysAndNeverFinishesAnEffect) {
    LoadObjects(R"({"name": "First", "components": [
                       {"type": "SimpleFX", "mShakeAnim": [[0, 0], [1, 4]]}]},
                   {"name": "Second", "components": [{"type": "SimpleFX"}]})");
    Step();
    // The second component's whole object is gone after a frame.
    EXPECT_ANY_THROW(Find("Second"));
    SimpleFX& effects = *SimpleFX::instance();
    EXPECT_EQ(effects.mShakeAnim.At(1), 4);
    // Replaces the curve that the scene gave.
    effects.CreateAnimationCurves();
    EXPECT_EQ(effects.mShakeAnim.At(0.25f), 1.1f);
    // Had the callback run, an "x" would stand in the timeline.
    effects.Bubble(Find("First"), Vec3(2), 0, Noting("x"));
    EXPECT_EQ(Timeline(2), "..");
}

}  // namespace
