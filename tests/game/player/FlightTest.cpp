/*
 * Plays the mosquito's part of a level: flying, the camera, furniture that turns see-through,
 * boosters, swats, sucking, cut scenes and pouring into the jar. The fixture opens level 1; some
 * tests then open another level or set up a few objects from JSON where exact positions matter.
 * Input goes in as presses, drags and taps, time moves on by steps and timed runs, and results are
 * read from scene objects, mission progress and saved data. Many waits sit just before or just
 * after a time limit, so changing one can change what its test proves.
 */
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/RigBrain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/JoystickFree.h"
#include "game/controls/TriggerButton.h"
#include "game/hud/UIController.h"
#include "game/hud/WarningHand.h"
#include "game/level/GameManager.h"
#include "game/level/MissionManager.h"
#include "game/player/EnemyDetection.h"
#include "game/player/SuckPanel.h"
#include "game/props/BloodContain.h"
#include "game/sound/SoundManager.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Engine;
using namespace Velt;

class Flight : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OpenLevel(1);
    }
    static Vec3 Position() { return Player().Object().Position(); }
    static Vec3 Velocity() { return Player().rigidbody->velocity; }
    static float Progress(int id) { return MissionManager::ins->GetDataMisionById(id)->valCurrent; }

    /// Holds the stick with the first finger.
    void Push(const Vec2& direction) {
        Press(Vec2(200, 200));
        Drag(direction * 10.0f);
        Step(2);
    }
    void GoToTheJar() {
        const Vec3 jar = Find("Jar").Position();
        // Flat(-jar) points from the jar towards the room's origin, so the mosquito hovers beside
        // the jar on the room's side, above its foot and facing it. The steps after it let the jar
        // notice.
        PlaceMosquito(jar + Normalized(Flat(-jar)) * 0.8f + kUp, jar);
        Step(3);
    }
};

TEST_F(Flight, ABarelyTouchedStickFliesAtFullSpeedWhereTheCameraLooksAndStopsAtOnce) {
    Push({1, 0});
    EXPECT_THAT(Velocity(), IsNear(Vec3(2, 0, 0)));
    Lift();
    Step();
    EXPECT_EQ(Velocity(), Vec3());

    // A tenth of the screen to the right, and far enough down to look down.
    Push({0, 1});
    // A second finger turns the view while the first still holds the stick, so the flight has to
    // follow the new view without a new push.
    Press(Vec2(800, 500), 1);
    Drag({128, -200}, 1);
    Run(0.5s);
    EXPECT_NEAR(Heading(Velocity()), 9.6f, 0.1f);
    EXPECT_LT(Velocity().y, -0.3f);
    // The speed is that of the whole vector: flying downwards takes from the level part instead of
    // adding to it.
    EXPECT_NEAR(glm::length(Velocity()), 2, 1e-3);
}

TEST_F(Flight, OnlyTheFingerThatHasTheStickSendsItHome) {
    const SceneObject& base = Hud().joyStick->Require<JoystickFree>().joyStick->Object();
    const Vec2 home = base.Position();
    const Vec2 thumb{120, 260};
    Press(Vec2(200, 200), 0);
    // The later finger takes the stick over from the first. Lifting the first must then leave the
    // stick under the thumb, and lifting the second sends it home.
    Press(thumb, 1);
    Lift(0);
    Run(0.3s);
    EXPECT_THAT(Vec2(base.Position()), IsNear(thumb, 1));
    Lift(1);
    Run(0.3s);
    EXPECT_THAT(Vec2(base.Position()), IsNear(home, 1));
}

TEST_F(Flight, ACoinCountsOnceAndIsSaved) {
    PlaceMosquito(Find("Coin1").Position(), {});
    Run(1s);
    EXPECT_FALSE(Find("Coin1").IsActive());
    // Starting again before the count is read shows that the coin was saved and not just held in
    // memory.
    Restart();
    EXPECT_EQ(Saved().currentCoin, 1);
}

TEST_F(Flight, FurnitureIsSeeThroughOnlyWhileItHidesTheMosquito) {
    LoadObjects(R"({"name": "Mosquito", "position": [0, 0.4, 3]},
        {"name": "Jar", "model": "models/props/container.glb", "children": [
            {"node": "Trim", "layer": 8, "components": [{"type": "BoxCollider"}]},
            {"node": "Glass", "layer": 8, "components": [{"type": "BoxCollider"}]}]},
        {"name": "Eye", "position": [0, 0.4, -3], "components": [
            {"type": "CameraObstacleHider", "mosquito": "/Mosquito", "obstacleLayers": [8]}]})");
    const Material& solid = Find<MeshRenderer>("Trim").GetMaterial();
    const Material& glass = Find<MeshRenderer>("Glass").GetMaterial();
    Step();
    EXPECT_FALSE(solid.GetBlending().writesDepth);
    // The eye is at z -3 and the jar at 0, so moving the mosquito from 3 to -2 brings it in front
    // of the jar.
    Find("Mosquito").SetPosition({0, 0.4, -2});
    Step();
    EXPECT_TRUE(solid.GetBlending().writesDepth);
    EXPECT_EQ(solid.color.a, 1);
    // Glass is see-through by itself, so clearing the way must give back the material's own
    // blending and not make everything opaque.
    EXPECT_FALSE(glass.GetBlending().writesDepth);
}

/// A box of furniture that is drawn, on the furniture's layer, with no collider.
MeshRenderer& Slab(const Bounds& box, const Vec3& at = {}) {
    auto& slab = SceneObject::Create("Slab").Add<MeshRenderer>();
    slab.Object().layer = 8;
    slab.Object().SetPosition(at);
    slab.materials.emplace_back("Lit");
    auto mesh = std::make_shared<Mesh>();
    // The indices below rely on the order in which Corners() gives the points: 36 of them, for two
    // triangles on each of the six sides. Another order would tear the box apart.
    for (const Vec3& corner : box.Corners()) mesh->points.push_back({corner, {}});
    mesh->indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                     2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    mesh->bounds = box;
    slab.SetMesh(mesh);
    return slab;
}

TEST_F(Flight, FurnitureIsSeeThroughOnlyWhereItIsDrawnInTheWayNotWhereItsColliderIs) {
    LoadObjects(R"({"name": "Mosquito", "position": [0, 0, 3]},
        {"name": "Eye", "position": [0, 0, -3], "components": [
            {"type": "CameraObstacleHider", "mosquito": "/Mosquito", "obstacleLayers": [8]}]})");
    // A slab far smaller than its collider, as a round beanbag in the boxes round it.
    MeshRenderer& slab = Slab({{-0.5f, -0.5f, -0.1f}, {0.5f, 0.5f, 0.1f}});
    // The second place below tells the two shapes apart. From the eye at z -3 to (1.5, 0, 0.3),
    // the line passes z 0 at x 1.5 * 3 / 3.3, about 1.36: inside the collider, which reaches 2,
    // but well outside the slab, which reaches 0.5. The third place lies in front of both.
    slab.Object().Add<BoxCollider>().size = {4, 4, 1};
    const Material& material = slab.GetMaterial();
    for (const auto& [mosquito, inTheWay] :
         {std::pair{Vec3(0, 0, 3), true}, {Vec3(1.5f, 0, 0.3f), false}, {Vec3(0, 0, -2), false}}) {
        Find("Mosquito").SetPosition(mosquito);
        Step();
        EXPECT_EQ(!material.GetBlending().writesDepth, inTheWay) << mosquito.x << " " << mosquito.z;
    }
}

TEST_F(Flight, FurnitureIsSeeThroughByWhereTheCameraStandsInTheFrameNotWhereItStoodBefore) {
    LoadObjects(R"({"name": "Mosquito", "position": [0, 0, 1.5]},
        {"name": "Eye", "components": [{"type": "Camera"}, {"type": "RigBrain"},
            {"type": "CameraObstacleHider", "mosquito": "/Mosquito", "obstacleLayers": [8]}]},
        {"name": "Behind", "components": [{"type": "VirtualCamera", "priority": 30,
            "follow": "/Mosquito", "followOffset": [0, 0, -3], "lookAt": "/Mosquito"}]})");
    const Bounds box{{-0.5f, -0.5f, -0.1f}, {0.7f, 0.5f, 0.1f}};
    MeshRenderer& slab = Slab(box, box.Center());
    slab.Object().Add<BoxCollider>().size = box.Size();
    const Material& material = slab.GetMaterial();
    Step();
    EXPECT_FALSE(material.GetBlending().writesDepth) << "the slab hides the mosquito";
    // The mosquito is put beside it, as at the start of a fight: the camera follows in the same
    // frame, and from where it stood the slab would still be in the way.
    Find("Mosquito").SetPosition({1, 0, 1.5f});
    Step();
    // Seen from where the camera stood, at (0, 0, -1.5), the line to the mosquito would cross the
    // slab at x 0.5. From here it runs along x 1, past the slab's end.
    EXPECT_THAT(Find("Eye").Position(), IsNear(Vec3(1, 0, -1.5f), 0.01f));
    EXPECT_TRUE(material.GetBlending().writesDepth);
}

TEST_F(Flight, AViewOfSomethingElseClearsTheWayToItNotToTheMosquito) {
    // As a cage's view while the mosquito is still across the room behind a rack.
    LoadObjects(
        R"({"name": "Mosquito", "position": [3, 0, 0]}, {"name": "Cage", "position": [0, 0, 3]},
        {"name": "Eye", "components": [{"type": "Camera"}, {"type": "RigBrain"},
            {"type": "CameraObstacleHider", "mosquito": "/Mosquito", "obstacleLayers": [8]}]},
        {"name": "CageCam", "position": [0, 0, -3], "components": [
            {"type": "VirtualCamera", "priority": 30, "lookAt": "/Cage"}]})");
    const auto slab = [](const Vec3& at) -> const Material& {
        MeshRenderer& renderer = Slab({Vec3(-0.3f), Vec3(0.3f)}, at);
        renderer.Object().Add<BoxCollider>().size = Vec3(0.6f);
        return renderer.GetMaterial();
    };
    // Halfway between the camera at (0, 0, -3) and the mosquito at (3, 0, 0), so it would turn
    // see-through if the way to the mosquito were cleared. The other slab is halfway to the cage.
    const Material& besideTheMosquito = slab({1.5f, 0, -1.5f});
    const Material& beforeTheCage = slab({0, 0, 0});
    Step();
    EXPECT_TRUE(besideTheMosquito.GetBlending().writesDepth);
    EXPECT_FALSE(beforeTheCage.GetBlending().writesDepth);
}

TEST_F(Flight, PropsAndFurnitureRoundTheCameraAreSeeThroughWhileInTheWay) {
    // The drawing camera stays where it is put.
    SceneObject& camera = Find("Flight/Camera");
    camera.Require<RigBrain>().SetEnabled(false);
    const auto middle = [](std::string_view piece) {
        const auto& box = Find<BoxCollider>(piece);
        return box.Object().PointToWorld(box.center);
    };
    const auto seeThrough = [](std::string_view mesh) {
        const Material& material = Find<MeshRenderer>(mesh).GetMaterial();
        // Both signs are asked for, since material that writes no depth but keeps full alpha would
        // still hide what is behind it.
        return !material.GetBlending().writesDepth && material.color.a < 1;
    };
    struct Places {
        Vec3 camera;
        Vec3 mosquito;
    };
    struct Case {
        std::string_view name;
        std::string_view mesh;
        Places inTheWay;
        Places clear;
    };
    const Vec3 jar = middle("Jar/Solid");
    const Vec3 basket = middle("LogBasket");
    const Vec3 across = Normalized(Flat(jar)) * 1.2f;
    // For the jar, the camera stays put and the mosquito moves from the far side to the camera's
    // own side. For the basket, the camera starts in the middle of its collider and then rises
    // above it, while the mosquito stays overhead.
    for (const Case& scene : {
             Case{"a prop, whose collider is a child without a mesh",
                  "Jar/Trim",
                  {jar + across, jar - across},
                  {jar + across, jar + across * 2.0f}},
             Case{"furniture round the camera",
                  "LogBasket",
                  {basket, basket + kUp * 2.0f},
                  {basket + kUp * 1.5f, basket + kUp * 2.0f}},
         }) {
        SCOPED_TRACE(scene.name);
        for (const auto& [places, inTheWay] :
             {std::pair{scene.inTheWay, true}, {scene.clear, false}}) {
            camera.SetPosition(places.camera);
            Player().Object().SetPosition(places.mosquito);
            Step();
            EXPECT_EQ(seeThrough(scene.mesh), inTheWay);
        }
    }
}

TEST_F(Flight, AHumansCloseUpComesInFrontOfTheCarBesideItOrSeesThroughIt) {
    OpenLevel(7);
    // Watched, the human stands still; then it is put where its routine has it work on the car.
    FaceTheHuman();
    Human().Object().SetPosition(Find("spot_walk_4").Position());
    // Over the car's boot: the human turns to it, and its camera's spot, ahead of it, is in the
    // car.
    PlaceMosquito({3.2f, 3.7f, 5.4f}, Human().Object().Position());
    ASSERT_TRUE(RunUntil([] { return Shown(Human().cam); }));
    Run(1s);
    ASSERT_TRUE(Shown(Human().cam));

    const auto& closeUp = Human().cam->Require<VirtualCamera>();
    const auto carInTheWay = [&] {
        const Vec3 camera = Find("Flight/Camera").Position();
        const Vec3 human = closeUp.lookAt->Position() + closeUp.lookOffset;
        // Cast from the human to the camera and not the other way, so the ray meets the car's near
        // side even when the camera stands inside the car.
        const auto hit = Physics::FirstHit({human, camera - human}, glm::distance(camera, human));
        return hit && &hit->collider->Object() == &Find("Room/Car");
    };
    const auto seeThrough = [](MeshRenderer& mesh) {
        return !mesh.GetMaterial().GetBlending().writesDepth;
    };
    EXPECT_FALSE(carInTheWay());
    EXPECT_FALSE(seeThrough(Find<MeshRenderer>("Room/Car")));

    // The mosquito beyond the car, as after a sting over it: the close-up shows the human, and
    // the car between the camera and the mosquito stays as it is.
    const Vec3 eye = Find("Flight/Camera").Position();
    const Vec3 car = Find<MeshRenderer>("Room/Car").WorldBounds().Center();
    // Three units beyond the car's centre, on the level line from the camera through it.
    Player().Object().SetPosition(car + Normalized(Flat(car - eye)) * 3.0f);
    Step();
    const auto hidesMosquito =
        Physics::FirstHit({eye, Position() - eye}, glm::distance(eye, Position()));
    // Makes sure that the car really hides the mosquito; otherwise the next check would pass
    // without proving anything.
    ASSERT_TRUE(hidesMosquito && &hidesMosquito->collider->Object() == &Find("Room/Car"));
    EXPECT_FALSE(seeThrough(Find<MeshRenderer>("Room/Car")));

    // A camera that heeds no obstacles stands in the car, which then gives way.
    Find<RigBrain>("Flight/Camera").obstacleLayers = {};
    Step();
    ASSERT_TRUE(carInTheWay());
    EXPECT_TRUE(seeThrough(Find<MeshRenderer>("Room/Car")));
    // The close-up's own subject must stay solid, whatever gives way in front of it.
    EXPECT_FALSE(seeThrough(Human().Object().Find("Rig/Body")->Require<MeshRenderer>()));
}

TEST_F(Flight, BackedAgainstAWallTheViewSwingsToTheOpenSideAndTheHeadingFollowsWhenLeftAlone) {
    // A hand's breadth from a wall, facing away from it: the rig's own place is behind the wall.
    const Vec3 start = Position();
    const std::optional<RayHit> wall = Physics::FirstHit({start, -kRight}, 30);
    ASSERT_TRUE(wall);
    ASSERT_EQ(wall->collider->Object().layer, 10) << wall->collider->Object().Path();
    const Vec3 place = wall->point + wall->normal * 0.25f;
    PlaceMosquito(place, place + wall->normal);
    const float heading = GameManager::instance->freeLookRig->xAxis;
    const RigBrain& brain = *GameManager::instance->rigBrain;
    const SceneObject& eye = Hud().GetMainCamera().Object();
    // The view must keep its distance, look neither steeply up nor down, and hold the mosquito
    // near the middle. The y part of a unit direction is the sine of its pitch, so 65 degrees
    // becomes a limit of about 0.91.
    const auto expectASaneView = [&](const char* when) {
        EXPECT_GT(glm::distance(eye.Position(), Position()), 0.9f) << when;
        EXPECT_LT(std::abs(eye.Forward().y), std::sin(glm::radians(65.0f))) << when;
        const Vec3 seen = Hud().GetMainCamera().WorldToViewport(Position());
        EXPECT_THAT(Vec2(seen), IsNear(Vec2(0.5f), 0.25f)) << when;
    };

    // While a finger rests on the view, the heading stays the player's.
    Press(Vec2(800, 500), 1);
    Run(1s);
    EXPECT_EQ(GameManager::instance->freeLookRig->xAxis, heading);
    // The rig's heading has not moved, so this turn comes wholly from the brain, which swings the
    // view away from the wall.
    EXPECT_GT(std::abs(brain.Swing()), 20);
    expectASaneView("swung");

    // Left alone, the heading turns after the view, so that the mosquito flies where it looks.
    Lift(1);
    Run(2s);
    // DeltaAngle measures across the wrap at 360, where a plain difference of 350 and 10 would
    // give 340 instead of 20.
    EXPECT_GT(std::abs(DeltaAngle(heading, GameManager::instance->freeLookRig->xAxis)), 20);
    // Once the heading has caught up with the view, no swing may be left over, or the two would
    // add up to a turn past the open side.
    EXPECT_NEAR(brain.Swing(), 0, 1);
    EXPECT_NEAR(
        DeltaAngle(Heading(Player().Object().Forward()), GameManager::instance->freeLookRig->xAxis),
        0, 10);
    expectASaneView("followed");
}

TEST_F(Flight, OnTheFloorByTheWallTheViewKeepsItsNearPlaneOffWhatIsDrawnThere) {
    // The workshop's skirting is drawn on the wall deeper than the gap that the mosquito's
    // collider keeps, and has no collider of its own: on the floor by the wall it flies half in it.
    // The view's start, taken off the wall and the skirting, is not taken twice as far, into the
    // tyres stacked in front of the wall.
    OpenLevel(7);
    const LayerMask shell = GameManager::instance->rigBrain->shellLayers;
    const float radius = Player().playerCollider->WorldBounds().Size().x / 2;
    const Camera& camera = Hud().GetMainCamera();
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2));
    // The distance from the eye to a corner of the near plane, the plane's farthest point. With a
    // field of view of 60 degrees, an aspect of 16 to 9 and a near clip of 0.1, it is about 1.54 *
    // 0.1 = 0.154. Whatever is farther away than this cannot be cut open by the plane.
    const float nearPlane =
        glm::length(Vec3(halfHeight * camera.Aspect(), halfHeight, 1)) * camera.nearClip;
    struct Case {
        std::string_view mesh;
        Vec3 inRoom;
        Vec3 toWall;
    };
    for (const Case& test : {Case{"Room/Decor_east", {0, 0.3f, -6.9f}, kRight},
                             Case{"Room/Tyres", {9.6f, 0.3f, 6}, kForward}}) {
        SCOPED_TRACE(test.mesh);
        // Both rays heed the shell layers alone, so the furniture in front of the wall does not
        // stop them.
        const std::optional<RayHit> wall = Physics::FirstHit({test.inRoom, test.toWall}, 30, shell);
        const std::optional<RayHit> floor = Physics::FirstHit({test.inRoom, -kUp}, 30, shell);
        ASSERT_TRUE(wall && floor);
        // One collider radius off the wall and off the floor, which is as far into the corner as
        // the mosquito can get.
        Vec3 corner = wall->point - test.toWall * radius;
        corner.y = floor->point.y + radius;
        const auto& drawn = Find<MeshRenderer>(test.mesh);
        for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
            PlaceMosquito(corner, corner + FromEuler({0, heading, 0}) * kForward);
            Run(1s);
            const Vec3 eye = camera.Object().Position();
            // The boxes of the pieces are in the mesh's own space, so the eye is taken there to
            // find the closest point, and that point is brought back to measure the distance in
            // the world.
            const Vec3 local = glm::inverse(drawn.Object().WorldMatrix()) * Vec4(eye, 1);
            for (const Mesh::Piece& piece : drawn.GetMesh()->Pieces()) {
                const Vec3 nearest =
                    drawn.Object().WorldMatrix() * Vec4(piece.box.ClosestPoint(local), 1);
                ASSERT_GT(glm::distance(nearest, eye), nearPlane)
                    << heading << " " << eye.x << " " << eye.y << " " << eye.z;
            }
            // A viewport z above 0 means that the mosquito is in front of the camera and not
            // behind it.
            EXPECT_GT(camera.WorldToViewport(Position()).z, 0) << heading;
        }
    }
}

TEST_F(Flight, ASwatOnTheSkinCutsToTheFallWhichFramesTheMosquito) {
    FaceTheHuman();
    Tap(*Hud().btnAction);
    Run(1s);
    ASSERT_TRUE(Player().isAttached);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_HIT);
    ASSERT_TRUE(RunUntil([] { return GameManager::instance->deadCam->IsActive(); }, 2s));
    const Camera& camera = Hud().GetMainCamera();
    // Checked in every one of 30 frames after the cut, since a view that drifts into place would
    // pass a single late check.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vec3 seen = camera.WorldToViewport(Position());
        EXPECT_THAT(Vec2(seen), IsNear(Vec2(0.5f), 0.2f)) << frame;
        // Near enough to be seen whole, not a speck across the room.
        EXPECT_LT(seen.z, 3) << frame;
    }
}

TEST_F(Flight, TheSpeedBoosterDoublesOnceAlsoAcrossARelease) {
    Player().currentBlood = 100;
    GoToTheJar();
    Tap(*Hud().btnAction);
    Run(2s);
    Tap(*Hud().btnSpeedUp);
    EXPECT_EQ(Player().speed, 4);
    EXPECT_EQ(Saved().speedAmount, 0);
    // The pouring began two seconds before the booster and ends within these four. Letting go of
    // the jar must neither double the speed again nor put it back to 2 while the booster runs.
    Run(4s);
    EXPECT_EQ(Progress(2), 100);
    EXPECT_EQ(Player().speed, 4);
    Run(2s);
    EXPECT_EQ(Player().speed, 2);

    Tap(*Hud().btnSpeedUp);
    EXPECT_EQ(Player().speed, 4) << "with no stock it is free";
    EXPECT_EQ(Saved().speedAmount, 0);
}

TEST_F(Flight, InvisibilityIgnoresSwatsUntilItWearsOff) {
    // Reads the shader off the mosquito's own belly, so the test sees the change of looks and not
    // just a flag.
    const auto shader = [] { return Player().listBelly.at(0)->GetMaterial().shader->Name(); };
    Tap(*Hud().btnInvisible);
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    EXPECT_EQ(shader(), "Ghost");
    EXPECT_EQ(Player().currentHealth, 4);
    // Just past the booster's time: the swat before this leaves the health at 4, the one after
    // takes it to 3.
    Run(5.1s);
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    EXPECT_EQ(shader(), "Lit");
    EXPECT_EQ(Player().currentHealth, 3);
}

TEST_F(Flight, AShieldTakesOneSwatAndOneTakenDuringTheCooldownStillProtects) {
    Tap(*Hud().btnShield);
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    EXPECT_EQ(Player().currentHealth, 4);
    EXPECT_FALSE(Shown(Player().shieldContainer));

    // Still within the cooldown that the first shield started, so the second tap comes while it
    // runs.
    Run(3s);
    Hud().HideSelectedUI(false);
    Tap(*Hud().btnShield);
    // Hidden on purpose after the tap. The shield still has to last past 4 seconds and be gone by
    // 5.1, so its clock cannot depend on the button being shown.
    Hud().boosterContainer->SetActive(false);
    Run(4s);
    EXPECT_TRUE(Player().isHavingShield);
    Run(1.1s);
    EXPECT_FALSE(Player().isHavingShield) << "the cooldown runs out while the button is hidden";
}

TEST_F(Flight, AStunKnocksBackAndProtectsForAWhile) {
    const Vec3 start = Position();
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    // The second swat falls within the protection and the third, at 2.1 seconds, after it. The
    // place is compared after the second, so a second knock would show there as well as in the
    // health.
    Run(1.9s);
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    EXPECT_THAT(Position(), IsNear(start - kForward * 2.0f, 0.15f));
    EXPECT_EQ(Player().currentHealth, 3);
    Run(0.2s);
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    EXPECT_EQ(Player().currentHealth, 2);
}

TEST_F(Flight, SuckingTakes34TapsAndWaitsForTheFirst) {
    FaceTheHuman();
    const Vec3 start = Position();
    Tap(*Hud().btnAction);
    // Far longer than a started suck may last, yet nothing fails, because the clock starts with
    // the first tap.
    Run(20s);
    // A tap fills about 0.03 of the bar, so 33 taps come to 0.99 and leave the mosquito attached;
    // the next one completes it.
    for (int tap = 0; tap < 33; ++tap) Tap(*Hud().suckPanel->btnTap);
    EXPECT_TRUE(Player().isAttached);
    EXPECT_GT(Human().Object().Find("Body")->Require<Renderer>().GetMaterial().GetFloat("_Float_1"),
              0.9f);

    Tap(*Hud().suckPanel->btnTap);
    EXPECT_THAT(Position(), IsNear(start));
    EXPECT_EQ(Progress(1), 100);
    EXPECT_TRUE(Player().isFullBlood);
    EXPECT_EQ(Player().listBelly.at(0)->BlendShapeWeight(0), 200);
    EXPECT_TRUE(Player().waitingCombat);
}

TEST_F(Flight, APauseInTheTappingBringsBackTheHandDropsThePoseOnceAndDrainsTheBar) {
    const SuckPanel& panel = *Hud().suckPanel;
    SoundManager& sound = *SoundManager::instance;
    FaceTheHuman();
    Tap(*Hud().btnAction);
    Step();
    for (int tap = 0; tap < 10; ++tap) Tap(*panel.btnTap);
    // Together with the next wait this straddles two seconds without a tap: at 1.9 the pose still
    // holds, at 2.1 the hand is back.
    Run(1.9s);
    EXPECT_FALSE(Shown(panel.tapHand));
    EXPECT_EQ(Player().animator->CurrentState(0), "Suck");
    EXPECT_NEAR(panel.imgBloodFill->FillAmount(), 0.3f, 0.05f);

    Run(0.2s);
    EXPECT_TRUE(Shown(panel.tapHand));
    // The landing puts the level's music on again, which must happen once, not in every frame.
    sound.musicSource->clip = sound.combatSound;
    Run(1s);
    EXPECT_EQ(Player().animator->CurrentState(0), "Sting_Start");
    EXPECT_EQ(sound.musicSource->clip, sound.combatSound);
    EXPECT_EQ(panel.imgBloodFill->FillAmount(), 0);

    Tap(*panel.btnTap);
    Step();
    EXPECT_FALSE(Shown(panel.tapHand));
    EXPECT_EQ(Player().animator->CurrentState(0), "Suck");
    // The bar had drained to 0, yet one tap brings it to 0.33 and not 0.03. The drain is for show,
    // and the ten earlier taps still count.
    EXPECT_NEAR(panel.imgBloodFill->FillAmount(), 0.33f, 0.02f);
    EXPECT_TRUE(Player().isAttached);
}

TEST_F(Flight, AFailedSuckLosesAllBloodAndBringsBackTheBuzz) {
    const SoundManager& sound = *SoundManager::instance;
    // Blood from an earlier suck, which the failure must take away as well.
    Player().currentBlood = 50;
    FaceTheHuman();
    Tap(*Hud().btnAction);
    Step();
    Tap(*Hud().suckPanel->btnTap);
    // The limit of about eight seconds runs from the first tap: at 7.8 the sucking sound still
    // plays, and at 8.2 the mosquito has been thrown off.
    Run(7.8s);
    EXPECT_EQ(sound.soundSource->clip, sound.suckSound);
    Run(0.4s);
    EXPECT_FALSE(Player().isAttached);
    EXPECT_EQ(Player().currentBlood, 0);
    EXPECT_EQ(Progress(1), 0);
    EXPECT_EQ(sound.soundSource->clip, sound.mosquitoSound);
    ProvokeFight();
}

TEST_F(Flight, TheHandWarnsOnceInALevelAndAnIdleHumanCanBeSuckedAgainAtOnce) {
    OpenLevel(3);
    const Ref<SceneObject> hand = Service<World>().Find<WarningHand>()->model;
    // Letting go leaves the mosquito facing this way, so the human never leaves its view.
    const Vec3 feet = Human().Object().Position();
    PlaceMosquito(feet + Vec3(0, 2.5f, -2), feet);
    Run(1s);
    // The hand is due between 5.2 and 5.5 seconds after the tap, and the third wait carries the
    // suck past its limit at about 8. The second pass starts straight away, with no flight back to
    // the human.
    for (const bool warns : {true, false}) {
        Tap(*Hud().btnAction);
        Step();
        Tap(*Hud().suckPanel->btnTap);
        Run(5.2s);
        EXPECT_FALSE(Shown(hand));
        Run(0.3s);
        EXPECT_EQ(Shown(hand), warns);
        Run(2.7s);
        EXPECT_TRUE(Shown(Hud().infoArea)) << "no fight follows that would bring it back";
    }
}

TEST_F(Flight, LandingRightAfterAStopKeepsTheStingingPose) {
    FaceTheHuman();
    Push({0, 1});
    Lift();
    // No time passes between letting go and this tap, so the end of the flying pose and the
    // landing meet. The landing has to win.
    Tap(*Hud().btnAction);
    Run(0.8s);
    EXPECT_EQ(Player().animator->CurrentState(0), "Sting_Start");
}

TEST_F(Flight, AFullMosquitoCannotAttach) {
    FaceTheHuman();
    // Set by hand while the action button is already on show, so the refusal has to come from the
    // press itself and not from a hidden button.
    Player().isFullBlood = true;
    Tap(*Hud().btnAction);
    EXPECT_FALSE(Player().isAttached);
    EXPECT_TRUE(Shown(Hud().joyStick));
}

TEST_F(Flight, ACutSceneEndsTheLockOnHasTheControlsToItselfAndGivesThemBack) {
    const auto buttons = Service<World>().FindAll<TriggerButton>();
    // Found by its type through a projection. The result is used unchecked, so the level must have
    // a lock-on button.
    SceneObject& lockOn =
        (*std::ranges::find(buttons, ButtonType::Target, &TriggerButton::type))->Object();
    const auto isLockedOn = [] {
        return Player().enemyDetection->isFollowingEnemy || Shown(Hud().aimBar);
    };
    SceneObject& fanRig = SceneObject::Create("FanRig");
    fanRig.SetActive(false);
    GameManager::instance->fanRig = fanRig;
    struct CutScene {
        const char* name;
        std::function<void()> start;
        // How long after its start the scene is checked; the human's warning needs longer, since
        // it comes after a stare.
        Duration into;
    };
    const CutScene scenes[]{
        {"the fan stops", [] { GameManager::instance->AfterCut(); }, 1s},
        {"the camera shorts out", [] { GameManager::instance->DelayPipe(); }, 1s},
        // Locked on, the mosquito stares until the human turns on it and shows its anger.
        {"the human warns", [this] { FaceTheHuman(); }, 5.5s},
    };
    for (const auto& [scene, start, into] : scenes) {
        SCOPED_TRACE(scene);
        Press(lockOn);
        Run(0.3s);
        // The lock-on hides the joystick too, so both are checked before the scene starts;
        // otherwise the checks after it would prove nothing.
        ASSERT_TRUE(isLockedOn() && !Shown(Hud().joyStick));
        start();
        Run(into);
        EXPECT_FALSE(isLockedOn());
        // The finger has held the button since before the scene. Letting go normally brings back
        // the joystick, which must wait here until the scene is over.
        Lift();
        Run(0.3s);
        EXPECT_FALSE(Shown(Hud().joyStick)) << "letting go gave back the controls too soon";
        // A scene may hide the button or leave it on show. Where it can still be pressed, pressing
        // it must not lock on.
        if (CanPress(lockOn)) {
            Press(lockOn);
            Run(0.3s);
            EXPECT_FALSE(isLockedOn());
            Lift();
        }
        EXPECT_TRUE(RunUntil([] { return Shown(Hud().joyStick); }, 8s));
        EXPECT_FALSE(Player().isDoingCinematic);
    }
}

TEST_F(Flight, TheJarTakesAFullLoadWhichIsSavedAtOnceAndReportedAtTheEnd) {
    const Vec3 start = Position();
    // One short of a full load of 100: the jar still marks its glass with layer 9 while the
    // mosquito is near, but offers no action.
    Player().currentBlood = 99;
    GoToTheJar();
    EXPECT_FALSE(Shown(Hud().btnAction));
    EXPECT_EQ(Find("Jar/Glass").layer, 9);
    PlaceMosquito(start, {});
    Step(3);
    EXPECT_EQ(Find("Jar/Glass").layer, 0);

    Player().currentBlood = 100;
    GoToTheJar();
    const Vec3 pressedAt = Position();
    Tap(*Hud().btnAction);
    // The pouring stays with the jar that it began with.
    Player().currentItem = nullptr;
    Run(3s);
    EXPECT_NEAR(Hud().imgBloodfill->FillAmount(), 0.5f, 0.05f);
    EXPECT_EQ(Saved().storedBlood, 100);
    // Halfway through, the whole load is already in the saved store, while the mission hears of it
    // when the pouring ends.
    EXPECT_EQ(Progress(2), 0);
    Run(2.2s);
    EXPECT_EQ(Progress(2), 100);
    EXPECT_EQ(Player().currentBlood, 0);
    // The pouring moves the mosquito to the jar's own spot and has to bring it back to where the
    // button was pressed.
    EXPECT_THAT(Position(), IsNear(pressedAt));
    EXPECT_NEAR(Find<MeshRenderer>("Jar/Blood").GetMaterial().GetFloat("_Fill"), 1, 0.02f);
}

TEST_F(Flight, FromBesideTheJarBelowItsRimItGoesOverTheRimNotThroughTheSide) {
    const SceneObject& jar = Find("Jar");
    const Bounds solid = Find("Jar/Solid").Require<BoxCollider>().WorldBounds();
    // Close beside it and low, as the camera's way from below brings it.
    PlaceMosquito(jar.Position() + Normalized(Flat(-jar.Position())) * 0.5f + kUp * 0.3f,
                  jar.Position());
    Player().currentBlood = 100;
    Step(3);
    ASSERT_TRUE(Shown(Hud().btnAction));
    Tap(*Hud().btnAction);
    for (int step = 0; step < 70; ++step) {
        Step();
        // The closest point of a box to a point inside it is that point itself, so being equal
        // would mean that the mosquito is in the jar's side.
        ASSERT_NE(solid.ClosestPoint(Position()), Position()) << step;
    }
    // Arriving at the pouring spot rules out that it stayed outside the jar just by not moving.
    EXPECT_THAT(Position(), IsNear(Find<BloodContain>("Jar").posAction->Position(), 0.01f));
}

TEST_F(Flight, WithNoBloodToSuckTheJarMeasuresAgainstTheBloodToFill) {
    // Written before the restart, so that the game loads this table. It has no mission to suck
    // blood, but mission 2 asks for three loads, and 3 * 100 gives the target of 300.
    WriteAsset("tables/DataLevel.json",
               R"([{"ID": 1, "ListMission": [4, 2], "ListValue": [1, 3], "BloodNPC": 20}])");
    Restart();
    OpenLevel(1);
    EXPECT_EQ(Find<BloodContain>("Jar").bloodTarget, 300);
}

}  // namespace
