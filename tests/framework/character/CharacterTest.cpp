/*
 * Puts a controllable character into a room and checks how it walks, runs, jumps and pushes
 * things. Enter builds the scene: a camera, a hero with controller, motor and contact components,
 * and a child whose animator receives values from the motor. The tests set the motor's input
 * fields, let time pass and read back position, velocity and animator values. Enter has to come
 * first, since the reference it returns belongs to the objects it loads.
 */
#include "framework/character/CharacterContact.h"
#include "framework/character/CharacterMotor.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/Boxes.h"

namespace {

using namespace Engine;
using namespace Kavo;

struct CharacterTest : FrameworkTest {
    CharacterMotor& Enter() {
        WriteAsset("machine.json",
                   R"({"layers": [{"default": "Idle", "states": [{"name": "Idle"}]}],
                                       "clips": {"Idle": {":scale": [[0, 1], [1, 1]]}}})");
        // The camera is turned 90 degrees about y and so looks along +x; that is why forward input
        // moves the hero along x in these tests.
        LoadObjects(R"({"name": "Eye", "rotation": [0, 90, 0], "components": [{"type": "Camera"}]},
          {"name": "Hero", "components": [{"type": "CharacterController", "center": [0, 1, 0]},
             {"type": "CharacterMotor", "GroundLayers": [10]},
             {"type": "CharacterContact", "ContactLayer": [8]}],
           "children": [{"name": "Look", "components": [{"type": "Animator", "machine": "machine.json"}]}]})");
        AddRoom();
        Step(5);
        return Find<CharacterMotor>("Hero");
    }
};

TEST_F(CharacterTest, ItWalksAndRunsWhereTheCameraLooksUntilAWallStopsIt) {
    CharacterMotor& motor = Enter();
    const SceneObject& hero = motor.Object();
    motor.vMove = {0, 1};
    Run(1s);
    EXPECT_THAT(hero.Position(), IsNear(Vec3(2.75f, 0, 0), 0.05f));
    EXPECT_THAT(hero.Forward(), IsNear(kRight, 0.01f));
    motor.IsRunning = true;
    Run(0.6s);
    // The velocity and the animator's Speed are read before the wall is reached, as both belong to
    // free running.
    EXPECT_THAT(hero.Require<CharacterController>().Velocity(), IsNear(Vec3(6, 0, 0), 0.01f));
    EXPECT_NEAR(Find<Animator>("Look").GetFloat("Speed"), 6, 0.05f);
    Run(3s);
    EXPECT_THAT(hero.Position(), IsNear(Vec3(9.5f, 0, 0), 0.02f));
}

TEST_F(CharacterTest, ItJumpsOnceToItsHeightAndLands) {
    CharacterMotor& motor = Enter();
    // The flag is set once and never taken back here. A hero that kept jumping would not be sure
    // to stand on the floor after the 70 frames.
    motor.IsJumping = true;
    float apex = 0;
    bool fell = false;
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        apex = std::max(apex, motor.Object().Position().y);
        // Falling lasts for just a part of the flight, so it is gathered over the frames instead
        // of being read at the end.
        fell = fell || Find<Animator>("Look").GetFloat("FreeFall") == 1;
    }
    EXPECT_NEAR(apex, 1.2f, 0.06f);
    EXPECT_TRUE(fell);
    EXPECT_TRUE(motor.Grounded);
    EXPECT_NEAR(motor.Object().Position().y, 0, 0.01f);
}

TEST_F(CharacterTest, ItPushesACrateOnlyWhenItMay) {
    CharacterMotor& motor = Enter();
    // A crate of size 1 with its centre at 0.5 stands on the floor, in the way of the hero walking
    // along x.
    SceneObject& crate = AddBox({3, 0.5f, 0}, Vec3(1)).Object();
    crate.Add<RigidBody>();
    motor.vMove = {0, 1};
    Run(2s);
    // The hero covers about 2.75 in the first second, so two seconds are enough to reach the
    // crate; it must hold until CanContact is set, although the input stays on.
    EXPECT_NEAR(crate.Position().x, 3, 0.05f);
    Find<CharacterContact>("Hero").CanContact = true;
    Run(2s);
    EXPECT_GT(crate.Position().x, 4);
}

}  // namespace
