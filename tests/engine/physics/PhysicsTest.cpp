/*
 * Checks the physics world from outside: bodies sliding, falling and squeezing, triggers and
 * collisions reported to listeners, and ray, sphere and circle queries. Tests build scenes from
 * boxes, let Pilot push a flying sphere or Witness record what it hears, advance frames, and
 * compare positions or logs. Physics runs in fixed steps while positions are drawn per frame, so
 * several tests vary frameTime. Restart gives a fresh scene within a test.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Boxes.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Sets the velocity in every step, and notes where each frame draws the body.
struct Pilot : Component {
    // Overwrites whatever a collision did to the velocity, so a flyer keeps pressing against an
    // obstacle. To change its course, set the velocity here and not the one in the body.
    void OnPhysicsStep() override { Object().Require<RigidBody>().velocity = velocity; }
    void OnLateFrame() override { drawn.push_back(Object().Position()); }
    Vec3 velocity;
    std::vector<Vec3> drawn;
};

struct Witness : Component, ContactListener {
    void OnTriggerEnter(Collider&) override {
        heard.emplace_back("enter");
        // Called last because the action may destroy this very object. Tests that set no action
        // leave it empty, so calling an empty one must do nothing.
        onEnter();
    }
    void OnTriggerStay(Collider&) override { heard.emplace_back("stay"); }
    void OnTriggerExit(Collider&) override { heard.emplace_back("exit"); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.emplace_back("collision");
        normal = collision.normal;
    }
    // Empties the log, so that the next check sees just what came after this one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    Vec3 normal;
    Action onEnter;
};

struct PhysicsTest : EngineTest {
    static Pilot& Fly(const Vec3& from, const Vec3& velocity) {
        Pilot& pilot = AddFlyer(from).Object().Add<Pilot>();
        pilot.velocity = velocity;
        return pilot;
    }
    static BoxCollider& AddTrigger(const Vec3& center, const Vec3& size) {
        BoxCollider& box = AddBox(center, size);
        box.isTrigger = true;
        return box;
    }
    static RigidBody& AddCrate(const Vec3& center) {
        return AddBox(center, Vec3(1)).Object().Add<RigidBody>();
    }
};

TEST_F(PhysicsTest, AFlyerGlidesAlongAWallOfManyBoxesWithoutABump) {
    // The boxes form one flat face at z = 0 with a seam at each 0.7. The flyer pushes into it at
    // speed 8, and an inner edge that caught it would show as a lag in x: 6 / 60 = 0.1 is due per
    // step.
    for (int i = 0; i < 30; ++i) AddBox({i * 0.7f, 0, 0.5f}, {0.7f, 2, 1});
    const SceneObject& flyer = Fly({0, 0, -kFlyerRadius}, {6, 0, 8}).Object();
    for (int step = 1; step <= 150; ++step) {
        Step();
        ASSERT_THAT(flyer.Position(), IsNear(Vec3(step * 0.1f, 0, -kFlyerRadius), 5e-4f)) << step;
    }
}

TEST_F(PhysicsTest, NothingFastPassesThinWallsCornersOrNarrowGaps) {
    for (const float friction : {0.0f, 0.5f}) {
        for (const float speed : {2.0f, 10.0f, 40.0f}) {
            Restart();
            // Three plates of 0.02 meet in a corner. At speed 40 a flyer covers about 0.67 per
            // frame, so testing just the end position would skip them. Without friction it must
            // slide right into the corner, where its centre is one radius from the faces at 1.99.
            AddBox({2, 0, 0}, {0.02f, 9, 9});
            AddBox({0, 2, 0}, {9, 0.02f, 9});
            AddBox({0, 0, 2}, {9, 9, 0.02f});
            SceneObject& flyer = Fly({}, Normalized(Vec3(3, 2, 1.5f)) * speed).Object();
            flyer.Require<RigidBody>().friction = friction;
            Run(4s);
            const Vec3 end = flyer.Position();
            EXPECT_LT(std::max({end.x, end.y, end.z}), 2) << speed << " " << friction;
            if (friction == 0) EXPECT_THAT(end, IsNear(Vec3(1.99f - kFlyerRadius)));
        }
    }
    Restart();
    // The inner faces are at x = -0.11 and 0.11. The flyer is wider than this gap, so it lodges in
    // front of it, centred though it started off centre.
    for (const float side : {-1.0f, 1.0f}) AddBox({side * 1.11f, 0, 2}, {2, 2, 1});
    const SceneObject& flyer = Fly({0.03f, 0, 0}, {0, 0, 10}).Object();
    Run(2s);
    EXPECT_THAT(flyer.Position(), IsNear(Vec3(0, 0, 1.42f), 0.06f));
}

TEST_F(PhysicsTest, AFlyerInACreviceNarrowerThanItselfClimbsOutOfIt) {
    // A wall behind, a hearth to one side and a basket in front, whose corner narrows the way out.
    AddBox({0, 3.5f, 10}, {26, 11, 2}, kShellLayer);
    AddBox({-0.8775f, 1.35f, 8.38f}, {1.155f, 2.7f, 1.2f});
    // The hearth ends at x = -0.3 and the basket begins at -0.026, a gap of 0.274 for a sphere
    // 0.28 across. Up is the way out: clear of the basket's top means 0.9 + 0.14 = 1.04.
    AddBox({0.6f, 0.45f, 8.1f}, {1.252f, 0.9f, 1.252f});
    for (const Vec3& velocity : {Vec3(0, 1.6f, -1.2f), Vec3(1.2f, 0.3f, -1.6f)}) {
        SceneObject& flyer = Fly({-0.16f, 0.4f, 8.765f}, velocity).Object();
        flyer.Require<SphereCollider>().radius = 0.14f;
        Run(3s);
        EXPECT_GT(flyer.Position().y, 1.1f) << velocity.x;
        // Both flyers start at the same point, so the first has to be gone before the second is
        // put there.
        flyer.Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, WildFlightThroughARealRoomNeverEndsInsideAnything) {
    LoadObjects(R"({"name": "Room", "model": "models/rooms/workshop.glb"})");
    Pilot& pilot = Fly(Find("spot_player").Position(), {});
    pilot.Object().layer = 6;
    const auto any = [] { return Random::Range(-1.0f, 1.0f); };
    for (int step = 0; step < 30000; ++step) {
        // The braces matter: they fix the order of the three draws from left to right, which
        // parentheses would leave to the compiler.
        if (step % 60 == 0) pilot.velocity = Normalized(Vec3{any(), any(), any()}) * 10.0f;
        const Vec3 from = pilot.Object().Position();
        Step();
        const Vec3 to = pilot.Object().Position();
        // The radius is reduced by 0.005 to allow for resting contact, and the mask holds just
        // room layers, so the flyer does not find itself.
        ASSERT_FALSE(Physics::SphereOverlaps(to, kFlyerRadius - 0.005f,
                                             LayerMask::Of({kFurnitureLayer, kShellLayer})))
            << step;
        // Pushing the flyer out of an obstacle must not fling it either: a step may exceed what
        // speed 10 allows by 5 percent at most.
        ASSERT_LT(glm::distance(from, to), 10.5f * Time::kFixedStep) << step;
    }
}

TEST_F(PhysicsTest, FlightIsTheSameAndIsDrawnEvenlyAtAnyFrameRate) {
    std::optional<Vec3> end;
    for (const int rate : {30, 60, 144}) {
        Restart();
        frameTime = 1.0f / rate;
        AddRoom();
        const Pilot& pilot = Fly({0, 3, 9}, {3, 0, 2});
        Step(2 * rate);
        // On the first pass there is no earlier result and the position is compared with itself.
        // Later passes must match it exactly, without a tolerance.
        EXPECT_EQ(pilot.Object().Position(), end.value_or(pilot.Object().Position()));
        end = pilot.Object().Position();
        // Frames and physics steps don't coincide at 144 per second, so the drawn position has to
        // be blended between steps to advance by 3 * frameTime. The first few frames are left out.
        for (size_t i = 4; i < pilot.drawn.size(); ++i) {
            ASSERT_NEAR(pilot.drawn[i].x - pilot.drawn[i - 1].x, 3 * frameTime, 1e-4f) << rate;
        }
    }
}

TEST_F(PhysicsTest, WhatCodeDoesToABodyHolds) {
    frameTime = 1.0f / 144;
    AddRoom();
    Pilot& pilot = Fly({0, 3, 0}, {3, 0, 0});
    SceneObject& flyer = pilot.Object();
    auto& body = flyer.Require<RigidBody>();
    Step(10);
    flyer.SetPosition({-5, 1, 5});
    flyer.SetEuler({0, 90, 0});
    Step();
    // A position set by code must show at once. Blending from the old place would draw the flyer
    // somewhere in between.
    EXPECT_THAT(pilot.drawn.back(), IsNear(Vec3(-5, 1, 5), 0.05f));
    EXPECT_THAT(flyer.Forward(), IsNear(kRight));

    SceneObject& arm = SceneObject::Create("Arm");
    body.isKinematic = true;
    flyer.SetParent(&arm);
    flyer.SetLocalPosition({});
    arm.SetPosition({2, -0.2f, 0});
    Step(10);
    // A kinematic body simply goes where its parent takes it, even below the floor, and its
    // velocity reads zero although Pilot keeps writing one.
    EXPECT_EQ(flyer.Position(), Vec3(2, -0.2f, 0));
    EXPECT_EQ(body.velocity, Vec3());

    // Set free inside the floor, it comes out on the near side.
    body.isKinematic = false;
    flyer.SetParent(nullptr);
    pilot.velocity = {};
    Step(10);
    EXPECT_THAT(flyer.Position(), IsNear(Vec3(2, kFlyerRadius, 0)));
}

TEST_F(PhysicsTest, AWalkerCannotSqueezeAFlyerThroughTheWall) {
    AddRoom();
    const SceneObject& flyer = Fly({9, 2, 0}, {}).Object();
    auto& walker = Make<CapsuleCollider>();
    walker.radius = 0.7f;
    walker.height = 4;
    // The walker has no body and is set forward by 0.03 per step, so the flyer must give way by
    // itself. Caught against the wall, it may overlap the walker somewhat but not leave the room.
    for (float x = 7; x < 9.3f; x += 0.03f) {
        walker.Object().SetPosition({x, 2, 0});
        Step();
        ASSERT_LT(flyer.Position().x, 10.1f);
    }
    EXPECT_GT(glm::distance(flyer.Position(), walker.Object().Position()), 0.6f);
}

TEST_F(PhysicsTest, TriggersTellBothSidesAndSwitchingOffOwesNoExit) {
    auto& zone = AddTrigger({}, Vec3(2)).Object().Add<Witness>();
    SceneObject& flyer = AddFlyer({}).Object();
    auto& own = flyer.Add<Witness>();
    auto& collider = flyer.Require<Collider>();
    Step(3);
    EXPECT_THAT(own.Take(), ElementsAre("enter", "stay", "stay"));
    EXPECT_THAT(zone.Take(), ElementsAre("enter", "stay", "stay"));

    // Switching a collider off forgets its contacts silently. That explains the log below: one
    // enter after the long pause, another after switching off and on within a single frame, and
    // one exit for the move.
    collider.SetEnabled(false);
    Step(2);
    collider.SetEnabled(true);
    Step();
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    Step();
    // Inside the box round both, but clear of the corner.
    flyer.SetPosition(Vec3(1.1f));
    Step(2);
    EXPECT_THAT(own.Take(), ElementsAre("enter", "enter", "exit"));
    EXPECT_THAT(zone.Take(), ElementsAre("enter", "enter", "exit"));
}

TEST_F(PhysicsTest, ATriggerFollowsItsScaledAndTurningParent) {
    LoadObjects(R"({"name": "Arm", "scale": 2, "children": [{"name": "Zone", "position": [0, 0, 2],
        "components": [{"type": "SphereCollider", "isTrigger": true, "center": [0, 1, 0]}]}]})");
    RigidBody& body = AddFlyer({5, 2, 0});
    body.isKinematic = true;
    auto& witness = body.Object().Add<Witness>();
    // Scale 2 puts the zone's centre 4 out and 2 up, with radius 1. It is in front at 0 degrees,
    // at {4, 2, 0} and touching the flyer at 90, and behind at 180, hence one enter and one exit.
    for (const float heading : {0.0f, 90.0f, 180.0f}) {
        Find("Arm").SetEuler({0, heading, 0});
        Step();
    }
    EXPECT_THAT(witness.Take(), ElementsAre("enter", "exit"));
    EXPECT_THAT(Find<Collider>("Zone").WorldBounds().max, IsNear(Vec3(1, 3, -3)));
}

TEST_F(PhysicsTest, AListenerMayDestroyEitherSide) {
    auto& own = AddFlyer({}).Object().Add<Witness>();
    for (int i = 0; i < 2; ++i) {
        auto& coin = AddTrigger({}, Vec3(1)).Object().Add<Witness>();
        // Destroys the coin while its contact is being reported. The flyer must still hear of both
        // coins, and of neither again in the second step.
        coin.onEnter = {&coin, [&coin] { coin.Object().Destroy(); }};
    }
    Step(2);
    EXPECT_THAT(own.Take(), ElementsAre("enter", "enter"));

    auto& first = AddTrigger({}, Vec3(1)).Object().Add<Witness>();
    auto& second = AddTrigger({}, Vec3(1)).Object().Add<Witness>();
    own.onEnter = {&own, [&own] { own.Object().Destroy(); }};
    Step(2);
    // The first pair is told in full although the flyer dies in the middle of it; the second pair
    // no longer has a flyer and is not reported.
    EXPECT_THAT(first.Take(), ElementsAre("enter"));
    EXPECT_THAT(second.Take(), IsEmpty());
}

TEST_F(PhysicsTest, ACrateFallsOnceComesToRestAndIsPushedByAFlyer) {
    auto& floor = AddBox({0, -0.5f, 0}, {20, 1, 20}).Object().Add<Witness>();
    RigidBody& crate = AddCrate({0, 2, 0});
    auto& own = crate.Object().Add<Witness>();
    Run(2s);
    EXPECT_THAT(crate.Object().Position(), IsNear(Vec3(0, 0.5f, 0), 0.03f));
    // A single entry means that the crate doesn't bounce or lose contact while settling, as each
    // new touch would add another.
    EXPECT_THAT(own.Take(), ElementsAre("collision"));
    // Each side gets the normal pointing towards itself: up for the crate, down for the floor.
    EXPECT_THAT(own.normal, IsNear(kUp, 0.02f));
    EXPECT_THAT(floor.normal, IsNear(-kUp, 0.02f));

    Fly({-2, 0.3f, 0}, {3, 0, 0});
    Run(1.5s);
    EXPECT_GT(crate.Object().Position().x, 1);
}

TEST_F(PhysicsTest, ImpulseDragAndFrozenAxes) {
    RigidBody& body = AddCrate({});
    body.mass = 2;
    body.drag = 2;
    body.freezePosition = {false, true, false};
    body.AddImpulse({8, 8, 0});
    Run(5s);
    // The impulse gives 8 / 2 = 4 along x. Drag is applied before moving, so with step h the
    // distances add up to 4 * (1 - 2h) / 2 = 2 - 4h. The frozen y axis ignores both the impulse
    // and gravity.
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(2 - 4 * Time::kFixedStep, 0, 0), 0.01f));
}

TEST_F(PhysicsTest, AHeapTumblesTheSameWayEveryTime) {
    const auto tumble = [this] {
        Restart();
        AddRoom();
        std::vector<RigidBody*> crates(12);
        // i / 2 is an integer division and puts two crates on each level. The offset of 0.6 is
        // less than a crate's width, so the stack leans and topples.
        for (int i = 0; i < 12; ++i) crates[i] = &AddCrate({i % 3 * 0.6f, 1 + i / 2, i % 2});
        Run(3s);
        std::vector<Vec3> ends;
        ends.reserve(crates.size());
        // Copies the positions out, because the next Restart ends the crates these pointers refer
        // to.
        for (const RigidBody* crate : crates) ends.push_back(crate->Object().Position());
        return ends;
    };
    const std::vector<Vec3> first = tumble();
    EXPECT_EQ(tumble(), first);
}

TEST_F(PhysicsTest, RaysAndSpheresHeedShapesLayersAndTriggers) {
    BoxCollider& wall = AddBox({0, 0, 9}, {20, 20, 2}, kShellLayer);
    auto& ball = Make<SphereCollider>();
    ball.center = {0, 0, 4};
    AddTrigger({0, 0, 2}, Vec3(1));
    AddBox({}, Vec3(1));
    const Ray ray{{}, {0, 0, 3}};

    std::vector<RayHit> hits;
    Physics::AllHits(ray, INFINITY, hits);
    // Near hits come first. Missing from the list are the trigger, left out by default, and the
    // box at the origin, since a ray does not hit a shape it starts in.
    ASSERT_EQ(hits.size(), 2u);
    // Distances are in world units although the direction has length 3: the ball's near side is at
    // 4 - 0.5.
    EXPECT_NEAR(hits[0].distance, 3.5f, 0.01f);
    EXPECT_EQ(hits[1].collider, &wall);
    EXPECT_THAT(hits[1].point, IsNear(Vec3(0, 0, 8)));
    EXPECT_THAT(hits[1].normal, IsNear(-kForward));
    EXPECT_EQ(Physics::FirstHit(ray, 20, LayerMask::Of({kShellLayer}))->collider, &wall);
    EXPECT_EQ(Physics::FirstHit(ray, 20, LayerMask::All(), Triggers::Include)->distance, 1.5f);
    EXPECT_FALSE(Physics::FirstHit(ray, 3.4f));
    EXPECT_FALSE(Physics::FirstHit({{0, 0, 4}, kUp}, 20));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::FirstHit({{0, 0, 3}, {}}, 20));

    EXPECT_FALSE(Physics::SphereOverlaps({0, 0, 2}, 1));
    // The query sphere ends at z = 3. With radius 0.5 the ball begins at 3.5, with 1.1 it begins
    // at 2.9 and overlaps.
    ball.radius = 1.1f;
    std::vector<Ref<Collider>> found;
    Physics::SphereOverlaps({0, 0, 2}, 1, found);
    EXPECT_THAT(found, ElementsAre(Ref<Collider>(ball)));
}

TEST_F(PhysicsTest, AMeshColliderIsItsRenderersTriangles) {
    auto ramp = std::make_shared<Mesh>();
    ramp->points = {{{-2, 0, 0}, {}}, {{0, 2, 2}, {}}, {{2, 0, 0}, {}}};
    ramp->indices = {0, 1, 2};
    ramp->bounds = {{-2, 0, 0}, {2, 2, 2}};
    auto& renderer = Make<MeshRenderer>();
    renderer.Object().Add<MeshCollider>();
    // Without a mesh the collider has no shape; it must pick up the mesh and the scale that are
    // set afterwards.
    EXPECT_FALSE(Physics::SphereOverlaps({}, 1));
    renderer.SetMesh(ramp);
    renderer.Object().SetLocalScale(2);

    EXPECT_THAT(Physics::FirstHit({{0, 9, 3}, -kUp}, 20).value().point, IsNear(Vec3(0, 3, 3)));
    // Scaled by 2, the triangle is just 1 wide to either side at z = 3, so x = 3 misses it
    // although it lies within the bounds.
    EXPECT_FALSE(Physics::FirstHit({{3, 9, 3}, -kUp}, 20));
    const SceneObject& flyer = Fly({0, 3, 1}, {0, -4, 4}).Object();
    Run(1s);
    // The flyer heads straight for {0, 2, 2} and stops one radius short along the slope's normal,
    // shared equally by y and z.
    EXPECT_THAT(flyer.Position(), IsNear(Vec3(0, 2.085f, 1.915f), 0.02f));
}

TEST_F(PhysicsTest, ACharacterStandsOnSlopesAndStopsAtWalls) {
    AddBox({0, -0.5f, 0}, {20, 1, 20}).Object().SetEuler({0, 0, 20});
    AddBox({5.5f, 0, 0}, {1, 20, 20});
    auto& character = Make<CharacterController>();
    character.Object().SetPosition({0, 2, 0});
    for (int i = 0; i < 60; ++i) character.Move({0, -0.1f, 0});
    // Pressing down on a slope of 20 degrees must not turn into sliding downhill.
    EXPECT_NEAR(character.Object().Position().x, 0, 1e-3f);
    for (int i = 0; i < 100; ++i) character.Move({0.1f, -0.03f, 0.02f});
    // The wall's face is at x = 5 and stops the character half a unit before it, while z still
    // gets its full 100 * 0.02 = 2.
    EXPECT_THAT(character.Object().Position(), IsNear(Vec3(4.5f, 2.7f, 2), 0.03f));
}

TEST_F(PhysicsTest, ACircleCastFindsTheNearestCircleAtAnyDepth) {
    auto& left = Make<CircleCollider>();
    auto& right = Make<CircleCollider>();
    right.Object().SetPosition({1.2f, 0, 50});
    right.Object().layer = 11;
    // Circles are compared in x and y alone, so the depth of 50 is ignored. Both are touched; the
    // right centre is 0.5 away, the left one 0.7.
    EXPECT_EQ(Physics::CircleCast({0.7f, 0}, 0.3f, {}, INFINITY), &right);
    EXPECT_EQ(Physics::CircleCast({0.7f, 0}, 0.3f, {}, INFINITY, LayerMask::Of({0})), &left);
    EXPECT_EQ(Physics::CircleCast({-3, 0}, 0.3f, {}, INFINITY), nullptr);
    // The cast ends just short of the left circle; with length 9 it reaches it.
    EXPECT_EQ(Physics::CircleCast({-3, 0}, 0.3f, {1, 0}, 2.1f), nullptr);
    EXPECT_EQ(Physics::CircleCast({-3, 0}, 0.3f, {1, 0}, 9), &left);
    left.SetEnabled(false);
    EXPECT_EQ(Physics::CircleCast({-3, 0}, 0.3f, {1, 0}, 9), &right);
}

}  // namespace
