/*
 * Checks that what threatens the mosquito in a level acts at the right place and time, and stops
 * when it should. A test opens a level, puts the mosquito at a point in the space of a named
 * object, lets game time run, and then reads the player, the HUD or the object itself. The two
 * sweep tests need no level and turn a bare part directly. Waits sit close to the limits they
 * test, such as 1.7 s and 2.1 s round a limit of two seconds, so lengthening one can change what
 * its test proves.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/props/CCTV.h"
#include "game/props/MisionLineElectric.h"
#include "game/screens/PopUpLose.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;
using Tiv::Mosquito::CCTV;

namespace {

// Numbers for OpenLevel. Objects are found by name in the opened level, so a test's number and its
// names belong together.
constexpr int kStudy = 2;
constexpr int kRoseBathroom = 3;
constexpr int kKitchen = 4;
constexpr int kWorkshop = 7;

class Dangers : public GameTest {
protected:
    void EnterView(const std::string& camera) { HoverAt(camera + "/Zone", {0, 0, 3}); }
    void Retreat() { HoverAt("spot_player", {}); }
    static Vec3 Aim(const std::string& camera) { return Find(camera + "/Zone").Forward(); }
};

TEST_F(Dangers, TwoSecondsInACamerasViewStartAFight) {
    OpenLevel(kStudy);
    EnterView("Cctv1");
    Run(1.7s);
    EXPECT_TRUE(Shown(Hud().warningCombat));
    Retreat();
    Run(3s);
    EXPECT_FALSE(Shown(Hud().warningCombat));
    ASSERT_FALSE(Player().waitingCombat);

    EnterView("Cctv1");
    // Read before the fight begins, to show that being caught leaves the mosquito where it hovers.
    const Vec3 caughtAt = Player().Object().Position();
    Run(2.1s);
    EXPECT_TRUE(Player().waitingCombat);
    ProvokeFight();
    EXPECT_EQ(Human().stateNPC, STATE_NPC::COMBAT);
    EXPECT_THAT(Player().Object().Position(), IsNear(caughtAt, 0.1f));
}

TEST_F(Dangers, ACameraSeesItsConeAndNothingElse) {
    OpenLevel(kStudy);
    // The view widens with distance, so the offset counts against the depth: 0.9 / 4 = 0.225 is
    // seen and 1.2 / 4 = 0.3 is not, while 0.6 is already outside at depth 1.
    const std::pair<Vec3, bool> places[]{
        {{0, 0, 1}, true},     {{0, 0, 4}, true},     {{0.9f, 0, 4}, true},
        {{0.6f, 0, 1}, false}, {{1.2f, 0, 4}, false}, {{0, 1.2f, 4}, false},
    };
    for (const auto& [place, seen] : places) {
        HoverAt("Cctv1/Zone", place);
        EXPECT_EQ(Shown(Hud().warningCombat), seen) << testing::PrintToString(place);
    }
}

TEST_F(Dangers, EveryCameraHoldsStillWhileOneSeesTheMosquito) {
    OpenLevel(kWorkshop);
    EnterView("Cctv1");
    // Read only once Cctv1 sees the mosquito; an earlier reading would include the last of Cctv2's
    // own sweep.
    const Vec3 held = Aim("Cctv2");
    Run(1.5s);
    EXPECT_THAT(Aim("Cctv2"), IsNear(held));
    Retreat();
    Run(1.5s);
    EXPECT_GT(Angle(Aim("Cctv2"), held), 3);
}

TEST_F(Dangers, TheShortCircuitPutsOutOnlyTheStillCamera) {
    OpenLevel(kWorkshop);
    const Vec3 aim = Aim("Cctv1");
    Run(2s);
    EXPECT_THAT(Aim("Cctv1"), IsNear(aim));

    ManagerEvent::RaiseEvent(EventCMD::PIPE_COMPLETED);
    GameManager::instance->DelayPipe();
    Run(1.4s);
    // The camera that shows it short stays as it is, though it stands before the mosquito.
    ASSERT_TRUE(Shown(Find("Cctv1/PipeCam")));
    const Vec3 head = Find("Cctv1/Head").Position();
    // One unit beyond the head, on the line from the flight camera, so that the head is right
    // between the two.
    Player().Object().SetPosition(head + Normalized(head - Find("Flight/Camera").Position()));
    Step();
    EXPECT_TRUE(Find<MeshRenderer>("Cctv1/Head").GetMaterial().GetBlending().writesDepth);
    const CCTV& camera = Find<CCTV>("Cctv1");
    EXPECT_GT(camera.parElec->ParticleCount(), 0);
    EXPECT_TRUE(Shown(Find("Cctv1/Zone")));
    Run(0.2s);
    EXPECT_FALSE(camera.parElec->IsEmitting());
    EXPECT_TRUE(Shown(Find("Cctv2/Zone")));
    EnterView("Cctv1");
    // Longer than the two seconds that start a fight with a working camera.
    Run(3s);
    EXPECT_TRUE(Player().CanBeChallenged());
}

TEST_F(Dangers, ASweepStartsWhereThePartIsAndTurnsTenDegreesASecond) {
    SceneObject& part = SceneObject::Create("Part");
    for (const bool aboutZ : {false, true}) {
        const Vec3 axis = aboutZ ? kForward : kUp;
        for (const float start : {-50.0f, -30.0f, 20.0f, 100.0f}) {
            part.SetLocalEuler(axis * start);
            EXPECT_NEAR(CCTV::RotationView(part, aboutZ).startR, start, 0.01f);
        }
        // From 100 the sweep goes down: 4 s at ten degrees a second is 40, which leaves 60. The
        // angle is written to the part, so it outlasts the temporary sweep.
        part.SetLocalEuler(axis * 100.0f);
        CCTV::RotationView(part, aboutZ).Advance(4);
        EXPECT_THAT(part.LocalEuler(), IsNear(axis * 60.0f, 0.01f));
    }
}

TEST_F(Dangers, ASweepOfNoLengthSurvivesAPause) {
    SceneObject& part = SceneObject::Create("Part");
    CCTV::RotationView sweep(part, false);
    // No time over no duration must not turn into 0 / 0, as a NaN angle would spoil the part's
    // direction.
    sweep.endR = sweep.duration = 0;
    sweep.Advance(0);
    EXPECT_THAT(part.Forward(), IsNear(kForward));
}

TEST_F(Dangers, ALightDrainsToDeathAndTheReviveGivesTimeToLeave) {
    OpenLevel(kRoseBathroom);
    HoverAt("DrainLight1", {1, 0, 0});
    Run(4.5s);
    Retreat();
    Run(2s);
    EXPECT_EQ(Player().currentHealth, 4);

    HoverAt("DrainLight1", {1, 0, 0});
    Run(5.1s);
    EXPECT_EQ(Player().currentHealth, 3);
    EXPECT_TRUE(Shown(Hud().warningImg));
    // One health goes for every 5 s in the light: 5.1 s took 4 to 3, and 15 more make 20.1, just
    // past the 20 that use up all four.
    Run(15s);
    ASSERT_TRUE(Player().isDead);

    ASSERT_TRUE(RunUntil([] { return Service<World>().Find<PopUpLose>() != nullptr; }));
    Run(2s);
    Tap(*Service<World>().Find<PopUpLose>()->btnRevive);
    Run(4s);
    EXPECT_FALSE(Player().isDead);
    EXPECT_EQ(Player().currentHealth, 3);

    Retreat();
    Run(6s);
    HoverAt("DrainLight1", {1, 0, 0});
    Run(5.1s);
    EXPECT_EQ(Player().currentHealth, 2);
}

TEST_F(Dangers, TheFanStunsUntilThePowerIsCut) {
    OpenLevel(kKitchen);
    const SceneObject& wind = Find("Fan/Wind");
    HoverAt("Fan/Wind", {0, 0, 2});
    EXPECT_TRUE(Player().inStunState);
    Run(0.4s);
    // In the wind's own space the mosquito began at z = 2, so a larger z means that it was blown
    // along the stream.
    EXPECT_GT(wind.PointToLocal(Player().Object().Position()).z, 2.1f);
    EXPECT_EQ(Player().currentHealth, 4);
    Retreat();
    Run(3s);

    Find<MisionLineElectric>("FuseBox").Done();
    const Vec3 blade = Find("Fan/Blades").Up();
    HoverAt("Fan/Wind", {0, 0, 2});
    EXPECT_FALSE(Player().inStunState);
    EXPECT_THAT(Find("Fan/Blades").Up(), IsNear(blade));
    EXPECT_GT(Find<ParticleSystem>("Fan/Sparks").ParticleCount(), 0);
}

}  // namespace
