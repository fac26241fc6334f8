#include "engine/physics/Collider.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/authoring/DebugDrawHandles.h"
#include "toolkit/authoring/DoSomething.h"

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
    tidy.AddCollider();
    EXPECT_TRUE(Find<BoxCollider>("Boxed").IsEnabled());
    EXPECT_FALSE(Find("Boxed").Get<MeshCollider>());
    EXPECT_TRUE(Find("Coin").GetInChildren<MeshCollider>());
    Step();
    tidy.RemoveCollider();
    EXPECT_FALSE(Find<BoxCollider>("Boxed").IsEnabled());
    EXPECT_FALSE(Find("Coin").GetInChildren<MeshCollider>());
}

TEST_F(Authoring, AGridIsBuiltColumnByColumn) {
    EXPECT_THAT(
        DebugDrawHandles::BuildGridNodes({10, 1, 0}, 2, 2, 2, true),
        testing::ElementsAre(Vec3(9, 1, -1), Vec3(9, 1, 1), Vec3(11, 1, -1), Vec3(11, 1, 1)));
}

}  // namespace
