/*
 * Tests the camera judge on a unit cube whose answers can be worked out by hand. One test asks
 * whether a point is in the mesh or nearly touching it, the other how much of the screen the mesh
 * covers and whether all of it is in view. The cube is built here, point by point, so the numbers
 * depend on no asset.
 */
#include "tests/autoplay/CameraJudge.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Autoplay::CameraJudge;

/// A closed cube of side 1 round the origin, its faces lit from outside.
Asset<Mesh> Cube() {
    // The faces share no points, as each needs its own normal: 6 x 4 = 24 points and 36 indices.
    auto mesh = std::make_shared<Mesh>();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            Vec3 normal{0};
            normal[axis] = side * 2;
            // Shifting the normal's coordinates by one gives a vector at right angles to it, and
            // the cross product gives the third. Since u x v points along the normal on both sides
            // of each axis, all faces wind the same way seen from outside.
            const Vec3 u = Vec3(normal.y, normal.z, normal.x) * 0.5f;
            const Vec3 v = glm::cross(normal, u);
            const auto first = static_cast<std::uint32_t>(mesh->points.size());
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                mesh->points.push_back({normal * 0.5f + u * corner.x + v * corner.y, normal});
            }
            for (const std::uint32_t index : {0, 1, 2, 0, 2, 3})
                mesh->indices.push_back(first + index);
        }
    }
    mesh->bounds = {Vec3(-0.5f), Vec3(0.5f)};
    return mesh;
}

struct CameraJudgeTest : EngineTest {
    MeshRenderer& AddCube(const Vec3& at) {
        auto& cube = Make<MeshRenderer>("Cube");
        cube.materials.emplace_back("Lit");
        cube.SetMesh(Cube());
        cube.Object().SetPosition(at);
        return cube;
    }
};

TEST_F(CameraJudgeTest, ACameraIsInAMeshWhenItIsEnclosedOrItsNearPlaneTouches) {
    const MeshRenderer& cube = AddCube({});
    // The faces are at 0.5 and the reach is 0.05, so 0.53 touches and 0.6 doesn't. The point
    // (0.55, 0.55, 0) is about 0.07 from the nearest edge: distance counts, not each axis by
    // itself.
    const std::pair<Vec3, bool> cases[] = {{{0, 0, 0}, true},          {{0.3f, 0.4f, -0.2f}, true},
                                           {{0, 0, 0.53f}, true},      {{0, 0, 0.6f}, false},
                                           {{0.55f, 0.55f, 0}, false}, {{3, 0, 0}, false}};
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(CameraJudge::IsInside(cube, point, 0.05f), inside) << point.x << point.z;
    }
}

TEST_F(CameraJudgeTest, WhatACameraSeesIsMeasuredOnTheScreen) {
    const MeshRenderer& cube = AddCube({0, 0, 0});
    Camera& camera = Make<Camera>();
    const auto seenFrom = [&](const Vec3& at, const Vec3& looking = {}) {
        camera.Object().SetPosition(at);
        camera.Object().LookAt(looking);
        // Fresh cells for each view, or the cover of the one before would be counted too.
        CameraJudge::Cells cells;
        CameraJudge::Cover(cube, camera.GetView().worldToClip, cells);
        return std::pair(static_cast<float>(cells.count()) / cells.size(),
                         CameraJudge::IsWhollyInView(cube, camera.GetView().worldToClip));
    };
    // A side of 1 at 5 is 0.2 of a view 5 x tan(30) x 2 = 5.8 high, and wider than tall.
    const auto [far, wholeFar] = seenFrom({0, 0, -5.5f});
    EXPECT_NEAR(far, 0.2f * 0.2f * 9 / 16, 0.01f);
    EXPECT_TRUE(wholeFar);
    // The front face is now 0.3 away, where the view is only about 0.35 high and 0.62 wide, so a
    // side of 1 fills it and runs out of it.
    const auto [near, wholeNear] = seenFrom({0, 0, -0.8f});
    EXPECT_GT(near, 0.99f);
    EXPECT_FALSE(wholeNear);
    // Inside it, the faces round the camera cover all of the view; behind it, none.
    EXPECT_GT(seenFrom({0, 0, -0.2f}).first, 0.99f);
    // The whole cube is behind the camera. Dividing by the negative w of such points would mirror
    // them onto the screen, so they have to be cut off first.
    EXPECT_EQ(seenFrom({0.2f, 0, -0.6f}, {0.2f, 0, -5}).first, 0);
}

}  // namespace
