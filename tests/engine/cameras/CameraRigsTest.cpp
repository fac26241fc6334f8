#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/RigBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/Boxes.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

/// Turns the rig and flies to the camera's right in every step, as a player's two thumbs would.
struct Circler : Component {
    void OnPhysicsStep() override {
        rig->xAxis += 1;
        rig->follow->Require<RigidBody>().velocity = Object().Right() * 3.0f;
    }
    Ref<FreeLookRig> rig;
};

struct CameraRigsTest : EngineTest {
    static RigBrain& AddBrain() { return Make<Camera>().Object().Add<RigBrain>(); }
    static FreeLookRig& AddRig(const Vec3& target) {
        auto& rig = Make<FreeLookRig>();
        rig.follow = AddFlyer(target).Object();
        return rig;
    }
};

TEST_F(CameraRigsTest, TheHighestLiveCameraWinsAndTheViewBlendsToIt) {
    LoadObjects(R"(
        {"name": "Eye", "components": [{"type": "Camera"}, {"type": "RigBrain", "blendSeconds": 1}]},
        {"name": "High", "position": [4, 0, 0], "rotation": [40, 170, 0], "active": false,
         "components": [{"type": "VirtualCamera", "priority": 20, "fieldOfView": 40}]},
        {"name": "Low", "position": [0, 2, 0], "components": [{"type": "VirtualCamera"}]})");
    const SceneObject& eye = Find("Eye");
    Step();
    EXPECT_EQ(eye.Position(), Vec3(0, 2, 0));

    Find("High").SetActive(true);
    Run(0.5s);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(2, 1, 0), 0.01f));
    EXPECT_NEAR(eye.Right().y, 0, 1e-4f);
    EXPECT_NEAR(eye.Require<Camera>().fieldOfView, 50, 0.1f);

    Find("High").Destroy();
    Step();
    EXPECT_THAT(eye.Position(), IsNear(Vec3(2, 1, 0), 0.02f));
    Run(1s);
    Find("Low").SetActive(false);
    Step();
    EXPECT_EQ(eye.Position(), Vec3(0, 2, 0));
}

TEST_F(CameraRigsTest, ABlendToTheOtherSideOfItsTargetGoesRoundItAndKeepsItInView) {
    const Camera& camera = AddBrain().Object().Require<Camera>();
    FreeLookRig& rig = AddRig({0, 2, 0});
    auto& front = Make<VirtualCamera>();
    front.priority = 20;
    front.follow = front.lookAt = rig.follow;
    front.followOffset = {0, 0, 1.5f};
    Run(1s);
    front.Object().SetActive(false);
    for (int step = 0; step < 50; ++step) {
        Step();
        ASSERT_GT(glm::distance(camera.Object().Position(), rig.follow->Position()), 1.4f) << step;
        ASSERT_THAT(Vec2(camera.WorldToViewport(rig.follow->Position())), IsNear(Vec2(0.5f), 0.3f))
            << step;
    }
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(0, 2, -1.5f), 0.01f));
}

TEST_F(CameraRigsTest, TheRigPassesThroughItsOrbitsAndLooksAlongItsHeading) {
    const SceneObject& eye = AddBrain().Object();
    FreeLookRig& rig = AddRig({0, 3, 0});
    rig.orbits = {{{2, 1}, {0.5f, 3}, {-1, 2}}};
    rig.xAxis = 90;
    const std::pair<float, Vec3> cases[] = {
        {0, {-2, 2, 0}}, {0.5f, {-3, 3.5f, 0}}, {7, {-1, 5, 0}}};
    for (const auto& [yAxis, position] : cases) {
        rig.yAxis = yAxis;
        Step();
        EXPECT_THAT(eye.Position(), IsNear(position));
        EXPECT_THAT(eye.Forward(), IsNear(Normalized(Vec3(0, 3, 0) - position)));
    }
}

TEST_F(CameraRigsTest, TheCameraStaysInTheRoomWithoutJumpsAndKeepsItsTargetInView) {
    AddRoom();
    const Camera& camera = AddBrain().Object().Require<Camera>();
    const SceneObject& eye = camera.Object();
    const float wall = 10 - kFlyerRadius;
    FreeLookRig& rig = AddRig({wall, 0.5f, wall});
    rig.yAxis = 0.2f;
    Step();
    for (; rig.xAxis < 360; rig.xAxis += 1) {
        const Vec3 before = eye.Position();
        Step();
        const Vec3 now = eye.Position();
        ASSERT_LT(std::max({now.x, now.z, 10 - now.y}), 9.901f) << rig.xAxis;
        // A swing round the target to the open side moves it by up to 3 degrees of its orbit in a
        // step, besides the heading's own turn.
        ASSERT_LT(glm::distance(before, now), 0.12f) << rig.xAxis;
        const Vec3 seen = camera.WorldToViewport(rig.follow->Position());
        ASSERT_GT(seen.z, 0) << rig.xAxis;
        ASSERT_GT(glm::distance(now, rig.follow->Position()), kFlyerRadius) << rig.xAxis;
        ASSERT_THAT(Vec2(seen), IsNear(Vec2(0.5f), 0.3f)) << rig.xAxis;
    }
}

TEST_F(CameraRigsTest, BackedAgainstAWallItSwingsBesideItsTargetAndNeverLooksStraightDownOrUp) {
    AddRoom();
    const Camera& camera = AddBrain().Object().Require<Camera>();
    FreeLookRig& rig = AddRig({});
    SceneObject& target = *rig.follow;
    const auto expectClearOfIt = [&](const std::string& where) {
        EXPECT_GT(glm::distance(camera.Object().Position(), target.Position()), 0.9f) << where;
        EXPECT_LT(std::abs(camera.Object().Forward().y), std::sin(glm::radians(65.0f))) << where;
        EXPECT_THAT(Vec2(camera.WorldToViewport(target.Position())), IsNear(Vec2(0.5f), 0.3f))
            << where;
        EXPECT_EQ(rig.xAxis, 0) << "the heading is the player's";
    };
    // On the floor, as on a pad, in the middle of the wall, and under the ceiling.
    for (const float height : {kFlyerRadius, 3.0f, 7 - kFlyerRadius}) {
        target.SetPosition({0, height, kFlyerRadius - 10});
        Run(0.5s);
        expectClearOfIt(std::to_string(height));
    }
    // In a niche between a door's frame and a cabinet, where it comes round in front.
    for (const float side : {-1.0f, 1.0f}) {
        AddBox({0.55f * side, 3.5f, -9.7f}, {0.2f, 7, 0.6f}, kShellLayer);
    }
    target.SetPosition({0, 3, kFlyerRadius - 10});
    Run(1.5s);
    expectClearOfIt("in a niche");
}

TEST_F(CameraRigsTest, SteeringInThePhysicsStepIsSmoothAndTheSameAtAnyFrameRate) {
    std::optional<Vec3> end;
    for (const int rate : {30, 60, 144}) {
        Restart();
        frameTime = 1.0f / rate;
        RigBrain& brain = AddBrain();
        brain.updateInPhysicsStep = true;
        FreeLookRig& rig = AddRig({});
        brain.Object().Add<Circler>().rig = rig;
        Step(rate / 2);
        for (int frame = 0; frame < rate; ++frame) {
            const float before = Heading(brain.Object().Forward());
            Step();
            ASSERT_NEAR(DeltaAngle(before, Heading(brain.Object().Forward())), 60.0f / rate, 0.01f);
        }
        EXPECT_EQ(rig.follow->Position(), end.value_or(rig.follow->Position()));
        end = rig.follow->Position();
    }
}

/// Boxes of triangles, each a piece of the mesh, and no collider.
Asset<Mesh> Blocks(const std::vector<Bounds>& boxes) {
    auto mesh = std::make_shared<Mesh>();
    for (const Bounds& box : boxes) {
        const auto first = static_cast<std::uint32_t>(mesh->points.size());
        for (const Vec3& corner : box.Corners()) mesh->points.push_back({corner, {}});
        for (const std::uint32_t index : {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                          2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3}) {
            mesh->indices.push_back(first + index);
        }
        mesh->bounds = boxes.size() == 1 ? box
                                         : Bounds{glm::min(mesh->bounds.min, box.min),
                                                  glm::max(mesh->bounds.max, box.max)};
    }
    return mesh;
}

/// Two posts with a gap of 0.8 between them.
Asset<Mesh> TwoPosts() {
    return Blocks({{{-0.6f, -1, -0.1f}, {-0.4f, 1, 0.1f}}, {{0.4f, -1, -0.1f}, {0.6f, 1, 0.1f}}});
}

TEST_F(CameraRigsTest, ItComesInFrontOfWhatStandsInTheWayButNotOfWhatItStartsIn) {
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    const Camera& camera = brain.Object().Require<Camera>();
    AddRig({});
    auto& posts = Make<MeshRenderer>();
    posts.Object().layer = kFurnitureLayer;
    posts.materials.emplace_back("Lit");
    posts.SetMesh(TwoPosts());
    BoxCollider& crate = AddBox({}, Vec3(0.5f));

    struct Case {
        Vec3 posts;
        Vec3 crate;
        bool seeThroughByNature;
        int layer;
        bool isBlocked;
    };
    // The rig's spot is 1.5 behind its target, at z = -1.5.
    const Case cases[] = {// A post that the target is beside, nearer than the near plane's corners.
                          {{0.5f, 0, -0.25f}, {9, 0, 0}, false, kFurnitureLayer, true},
                          {{0.5f, 0, -0.8f}, {9, 0, 0}, false, kFurnitureLayer, true},
                          {{0.5f, 0, -0.8f}, {9, 0, 0}, false, kShellLayer, true},
                          {{0.5f, 0, -0.8f}, {9, 0, 0}, false, 0, false},
                          {{0.5f, 0, -0.8f}, {9, 0, 0}, true, kFurnitureLayer, false},
                          {{0, 0, -0.8f}, {9, 0, 0}, false, kFurnitureLayer, false},
                          {{0, 0, -0.8f}, {0, 0, -0.8f}, false, kFurnitureLayer, true},
                          {{0, 0, -0.8f}, {0, 0, 0}, false, kFurnitureLayer, false}};
    for (const Case& test : cases) {
        // From a free view, so that each case shows what one picture does.
        posts.Object().SetPosition({9, 0, 0});
        crate.Object().SetPosition({9, 0, 0});
        Run(1s);
        posts.Object().SetPosition(test.posts);
        posts.Object().layer = test.layer;
        posts.GetMaterial().SetTransparent(test.seeThroughByNature);
        crate.Object().SetPosition(test.crate);
        Step();
        const Vec3 at = camera.Object().Position();
        if (test.isBlocked) {
            EXPECT_GT(at.z, -0.8f + 0.1f) << &test - cases;
        } else {
            EXPECT_THAT(at, IsNear(Vec3(0, 0, -1.5f), 0.01f)) << &test - cases;
        }
        const Vec3 seen = camera.WorldToViewport({});
        EXPECT_THAT(Vec2(seen), IsNear(Vec2(0.5f), 0.1f)) << &test - cases;
    }
}

TEST_F(CameraRigsTest, APlacedViewPressedByAWallTurnsRoundItsTargetWhereTheRigWouldRise) {
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    const Camera& camera = brain.Object().Require<Camera>();
    auto& view = Make<VirtualCamera>();
    view.follow = view.lookAt = AddFlyer({0, 2, 0}).Object();
    view.followOffset = {0, 0, -1.5f};
    // A wall just behind the target, far wider than the view is far.
    AddBox({0, 2, -0.8f}, {8, 4, 0.2f});
    Run(1s);
    const Vec3 at = camera.Object().Position();
    EXPECT_GE(glm::distance(at, Vec3(0, 2, 0)), 1) << "it is not cramped";
    EXPECT_NEAR(at.y, 2, 0.05f) << "and its height";
    EXPECT_GT(at.z, -0.8f) << "on the open side of the wall";
    EXPECT_THAT(Vec2(camera.WorldToViewport({0, 2, 0})), IsNear(Vec2(0.5f), 0.05f));

    // Once the wall has gone, it swings back to where it was placed.
    Restart();
    RigBrain& again = AddBrain();
    again.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    auto& free = Make<VirtualCamera>();
    free.follow = free.lookAt = AddFlyer({0, 2, 0}).Object();
    free.followOffset = {0, 0, -1.5f};
    BoxCollider& wall = AddBox({0, 2, -0.8f}, {8, 4, 0.2f});
    Run(1s);
    wall.Object().SetPosition({0, 2, -9});
    Run(1s);
    EXPECT_THAT(again.Object().Position(), IsNear(Vec3(0, 2, -1.5f), 0.05f));
}

/// A body of one bone made of boxes, their faces lit from outside, as a human's legs.
Asset<Mesh> Body(std::initializer_list<Bounds> boxes) {
    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = *boxes.begin();
    for (const Bounds& box : boxes) {
        mesh->bounds.Include(box.min);
        mesh->bounds.Include(box.max);
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                Vec3 normal{0};
                normal[axis] = side;
                const Vec3 u = Vec3(normal.y, normal.z, normal.x);
                const Vec3 v = glm::cross(normal, u);
                const auto first = static_cast<std::uint32_t>(mesh->points.size());
                for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                    const Vec3 unit = (normal + u * corner.x + v * corner.y + 1.0f) / 2.0f;
                    mesh->points.push_back({box.min + unit * box.Size(), normal});
                }
                for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) {
                    mesh->indices.push_back(first + index);
                }
            }
        }
    }
    mesh->influences.assign(mesh->points.size(), {{0, 0, 0, 0}, {1, 0, 0, 0}});
    mesh->bones.push_back({Mat4(1), mesh->bounds, true});
    return mesh;
}

TEST_F(CameraRigsTest, OnABodyItEndsInNoneOfItNorWithItsNearPlaneOnTheSkin) {
    // The target sits on a shin, closer to it than the near plane's corners; the rig's spot, 1.5
    // behind, lies in the other leg, beyond it behind a wall, past an open sheet that faces the
    // target, as a sleeve, or in the open.
    const Bounds shin{{-0.3f, -1, 0.05f}, {0.3f, 0.3f, 0.6f}};
    const Bounds sheet{{-0.5f, -1, -0.7f}, {0.5f, 1, -0.6f}};
    struct Case {
        std::string_view name;
        std::optional<Bounds> leg;
        bool hasWall = false;
        bool hasSheet = false;
    };
    for (const Case& test :
         {Case{"in the other leg", Bounds{{-0.3f, -1, -1.9f}, {0.3f, 1, -1.2f}}},
          Case{"behind a wall beyond it", Bounds{{-0.3f, -1, -1}, {0.3f, 1, -0.4f}}, true},
          Case{"past a sheet", {}, false, true}, Case{"in the open", {}}}) {
        SCOPED_TRACE(test.name);
        Restart();
        RigBrain& brain = AddBrain();
        brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
        const Camera& camera = brain.Object().Require<Camera>();
        AddRig({});
        if (test.hasWall) AddBox({0, 0, -1.25f}, {8, 8, 0.1f});
        auto& body = Make<SkinnedMeshRenderer>();
        body.Object().layer = kFurnitureLayer;
        body.materials.emplace_back("Lit");
        Asset<Mesh> mesh = test.leg ? Body({shin, *test.leg}) : Body({shin, sheet});
        if (test.hasSheet) {
            // Of the sheet's box only the face towards the target is left.
            auto open = std::make_shared<Mesh>(*mesh);
            open->indices.erase(open->indices.end() - 36, open->indices.end() - 6);
            mesh = open;
        } else if (!test.leg) {
            mesh = Body({shin});
        }
        body.SetMesh(mesh);
        Run(1s);
        const Vec3 at = camera.Object().Position();
        if (test.leg) {
            EXPECT_GT(glm::distance(test.leg->ClosestPoint(at), at), 0.2f) << at.y << " " << at.z;
            EXPECT_GT(glm::distance(shin.ClosestPoint(at), at), 0.2f) << at.y << " " << at.z;
        } else {
            EXPECT_THAT(at, IsNear(Vec3(0, 0, -1.5f), 0.01f));
        }
        EXPECT_THAT(Vec2(camera.WorldToViewport({})), IsNear(Vec2(0.5f), 0.1f));
    }
}

TEST_F(CameraRigsTest, ASwingEndsOutsideTheBoxOfAPieceThatItsTargetStandsIn) {
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    const Camera& camera = brain.Object().Require<Camera>();
    AddRig({});
    // A post just behind the target presses the rig's camera. The nearer swing, to the left, would
    // end in the box round a niche that the target hovers in, where the cast heeds no face.
    AddBox({0, 0, -0.4f}, {0.6f, 2, 0.2f});
    auto& niche = Make<MeshRenderer>();
    niche.Object().layer = kFurnitureLayer;
    niche.materials.emplace_back("Lit");
    niche.SetMesh(Blocks({{{-3, -0.5f, -3}, {0.1f, 0.5f, 0.1f}}}));
    Run(1s);
    EXPECT_GT(camera.Object().Position().x, 0.3f);
    EXPECT_GT(glm::distance(camera.Object().Position(), Vec3()), 0.9f);
}

}  // namespace

/// How far from the camera the corners of its near plane are.
float NearPlaneReach(const Camera& camera) {
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2));
    return glm::length(Vec3(halfHeight * camera.Aspect(), halfHeight, 1)) * camera.nearClip;
}

TEST_F(CameraRigsTest, PressedOntoItsTargetByWhatIsPutDownThereItNeverShowsItsInside) {
    // A small box is put down just behind the target, across the way to the rig's spot, as a prop
    // that the mosquito lets go of. Between two shelves, where it cannot rise, the view turns away
    // from it at once; in a tunnel, where no turn nor rise frees it, it looks past it from the
    // spot.
    const Bounds prop{{-0.15f, -0.15f, -0.4f}, {0.15f, 0.15f, -0.05f}};
    for (const bool inTunnel : {false, true}) {
        SCOPED_TRACE(inTunnel ? "in a tunnel" : "between shelves");
        Restart();
        RigBrain& brain = AddBrain();
        brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
        const Camera& camera = brain.Object().Require<Camera>();
        AddRig({});
        for (const float side : {-1.0f, 1.0f}) {
            AddBox({0, 0.45f * side, -2}, {inTunnel ? 1 : 9, 0.1f, 6});
            if (inTunnel) AddBox({0.45f * side, 0, -2}, {0.1f, 1, 6});
        }
        Run(1s);
        auto& put = Make<MeshRenderer>();
        put.Object().layer = kFurnitureLayer;
        put.materials.emplace_back("Lit");
        put.SetMesh(Blocks({prop}));
        AddBox(prop.Center(), prop.Size());
        for (int step = 0; step < 60; ++step) {
            Step();
            const Vec3 at = camera.Object().Position();
            ASSERT_GT(glm::distance(prop.ClosestPoint(at), at), NearPlaneReach(camera)) << step;
            // Nor does it sit on its target while it swings round.
            ASSERT_GT(glm::distance(at, Vec3()), 0.9f) << step;
            ASSERT_THAT(Vec2(camera.WorldToViewport({})), IsNear(Vec2(0.5f), 0.3f)) << step;
        }
    }
}

TEST_F(CameraRigsTest, UnderAShelfItComesDownToItsTargetsHeightAndLooksInFromTheOpenSide) {
    AddRoom();
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    const Camera& camera = brain.Object().Require<Camera>();
    // On the floor under the bottom shelf of a rack, the rig looking down on it from above.
    FreeLookRig& rig = AddRig({0, kFlyerRadius + 0.02f, 0});
    rig.yAxis = 0.9f;
    const Bounds shelf{{-2.5f, 0.3f, -0.8f}, {2.5f, 0.4f, 0.8f}};
    AddBox(shelf.Center(), shelf.Size());
    Run(1s);
    const Vec3 eye = camera.Object().Position();
    EXPECT_LT(eye.y + NearPlaneReach(camera), shelf.min.y);
    EXPECT_GT(glm::distance(eye, rig.follow->Position()), 0.9f);
    EXPECT_THAT(Vec2(camera.WorldToViewport(rig.follow->Position())), IsNear(Vec2(0.5f), 0.2f));
    // Out from under it, the view is the player's again.
    rig.follow->SetPosition({0, 1, 3});
    Run(1s);
    EXPECT_GT(camera.Object().Position().y, 1.5f);
}

TEST_F(CameraRigsTest, ItsNearPlaneStaysOffAStringThatTheWayPassesByAHair) {
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    const Camera& camera = brain.Object().Require<Camera>();
    AddRig({});
    // A string rises beside the rig's spot from a rod that runs under the target, so that the
    // target is in the box of the piece, where a cast heeds only the faces that its ray meets.
    const Bounds string{{0.03f, -0.3f, -1.54f}, {0.07f, 1, -1.5f}};
    auto& strings = Make<MeshRenderer>();
    strings.Object().layer = kFurnitureLayer;
    strings.materials.emplace_back("Lit");
    strings.SetMesh(Blocks({{{-0.02f, -0.34f, -1.54f}, {0.07f, -0.3f, 0.5f}}, string}));
    Run(1s);
    const Vec3 at = camera.Object().Position();
    EXPECT_GT(glm::distance(string.ClosestPoint(at), at), NearPlaneReach(camera));
    EXPECT_GT(glm::distance(at, Vec3()), 1);
    EXPECT_THAT(Vec2(camera.WorldToViewport({})), IsNear(Vec2(0.5f), 0.1f));
}

TEST_F(CameraRigsTest, ABlendsWayKeepsItsNearPlaneOffAFaceThatNoCastHeeds) {
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    brain.blendSeconds = 1;
    const Camera& camera = brain.Object().Require<Camera>();
    FreeLookRig& rig = AddRig({0, 2, 0});
    auto& front = Make<VirtualCamera>();
    front.priority = 20;
    front.follow = front.lookAt = rig.follow;
    front.followOffset = {0, 0, 1.5f};
    // The blend from the front view to the rig's goes round the target by the rig's side. A post
    // stands just outside its way, on a top under the target: the target is in the box of the
    // piece, where a cast heeds only the faces that its ray meets.
    const Vec3 onWay = Vec3(0, 2, 0) + Normalized(Vec3(1, 0, 1)) * 1.5f;
    const Vec3 corner{onWay.x + 0.05f, 1.7f, onWay.z + 0.05f};
    const Bounds post{{corner.x - 0.04f, 1.7f, corner.z - 0.04f}, {corner.x, 2.5f, corner.z}};
    auto& posts = Make<MeshRenderer>();
    posts.Object().layer = kFurnitureLayer;
    posts.materials.emplace_back("Lit");
    posts.SetMesh(Blocks({{{-0.2f, 1.66f, -0.2f}, corner}, post}));
    front.Object().SetActive(true);
    Run(2s);
    front.Object().SetActive(false);
    for (int step = 0; step < 50; ++step) {
        Step();
        const Vec3 at = camera.Object().Position();
        ASSERT_GT(glm::distance(post.ClosestPoint(at), at), NearPlaneReach(camera)) << step;
    }
    EXPECT_THAT(Vec2(camera.WorldToViewport(rig.follow->Position())), IsNear(Vec2(0.5f), 0.3f));
}

TEST_F(CameraRigsTest, ABodyThatComesToAViewStandingStillPutsItNearerItsTarget) {
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    const Camera& camera = brain.Object().Require<Camera>();
    FreeLookRig& rig = AddRig({});
    Run(1s);
    const Vec3 stood = camera.Object().Position();
    // A body drawn round the view's place, beyond the box round its bone, as a beaten human lying
    // beside the view: the casts meet no box, and the view does not jump.
    const Bounds drawn{stood - Vec3(0.5f, 0.5f, 0.5f), stood + Vec3(0.5f, 0.5f, 0.3f)};
    auto& body = Make<SkinnedMeshRenderer>();
    body.Object().layer = kFurnitureLayer;
    body.materials.emplace_back("Lit");
    auto mesh = std::make_shared<Mesh>(*Body({drawn}));
    const Vec3 bone = stood - Vec3(0, 0, 0.35f);
    mesh->bones.front().bounds = {bone - Vec3(0.1f, 0.1f, 0.05f), bone + Vec3(0.1f, 0.1f, 0)};
    body.SetMesh(mesh);
    for (int step = 0; step < 10; ++step) {
        Step();
        const Vec3 at = camera.Object().Position();
        ASSERT_GT(glm::distance(drawn.ClosestPoint(at), at), NearPlaneReach(camera)) << step;
    }
    EXPECT_THAT(Vec2(camera.WorldToViewport(rig.follow->Position())), IsNear(Vec2(0.5f), 0.1f));

    // The target's own body, as the mosquito's, never pulls the view onto it.
    body.Object().Destroy();
    Run(1s);
    SceneObject& skin = SceneObject::Create("Skin");
    skin.SetParent(rig.follow.Get(), false);
    auto& own = Make<SkinnedMeshRenderer>();
    own.Object().SetParent(&skin, false);
    own.Object().layer = kFurnitureLayer;
    own.materials.emplace_back("Lit");
    own.SetMesh(mesh);
    Run(0.5s);
    EXPECT_GT(glm::distance(camera.Object().Position(), rig.follow->Position()), 1);
}

TEST_F(CameraRigsTest, ItNeverJumpsIntoABodyAsDrawnThoughTheBoxRoundItsBoneMissesIt) {
    RigBrain& brain = AddBrain();
    brain.obstacleLayers = LayerMask::Of({kFurnitureLayer});
    const Camera& camera = brain.Object().Require<Camera>();
    FreeLookRig& rig = AddRig({});
    // A body beside the rig's spot whose bone's box is smaller than it is drawn, as a limb bent out
    // of the box that its bind pose gives it. The target is moved at once, so that the spot is in
    // the body: the cast stops short of the box, in the body as drawn. Smooth, the normal at one
    // corner of a face may lean in, though the face is lit from outside.
    const Bounds drawn{{0.3f, -1, -3}, {2, 1, -0.7f}};
    auto& body = Make<SkinnedMeshRenderer>();
    body.Object().layer = kFurnitureLayer;
    body.materials.emplace_back("Lit");
    for (const bool smooth : {false, true}) {
        auto mesh = std::make_shared<Mesh>(*Body({drawn}));
        mesh->bones.front().bounds = {{0.9f, -0.2f, -1.7f}, {1.3f, 0.2f, -1.3f}};
        if (smooth) {
            for (size_t first = 0; first < mesh->points.size(); first += 4) {
                mesh->points[first].normal *= -0.3f;
            }
        }
        body.SetMesh(mesh);
        rig.follow->SetPosition({});
        Run(1s);
        rig.follow->SetPosition({0.75f, 0, 0});
        for (int step = 0; step < 10; ++step) {
            Step();
            const Vec3 at = camera.Object().Position();
            ASSERT_GT(glm::distance(drawn.ClosestPoint(at), at), NearPlaneReach(camera))
                << smooth << " " << step;
        }
        EXPECT_THAT(Vec2(camera.WorldToViewport(rig.follow->Position())), IsNear(Vec2(0.5f), 0.3f));
    }
}
