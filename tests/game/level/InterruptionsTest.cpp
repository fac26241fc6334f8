/*
 * Breaks off one activity in a level with another, such as a death, a fight, a cut scene, a pause
 * or a second finger, and checks that the game recovers. The tests open a level through the shared
 * fixture, bring about the first activity by hovering, tapping or raising events, start the
 * second, and let game time run before they look at controls, missions and popups. Fights are won
 * by raising head hits until the human is dead, so a fight has to be under way wherever the test
 * is about one.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/data/Flags.h"
#include "game/data/IDs.h"
#include "game/hud/ExpandableList.h"
#include "game/hud/MissionGamePlay.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCAction.h"
#include "game/humans/PosSuck.h"
#include "game/level/MissionManager.h"
#include "game/minigames/ElectricPanel.h"
#include "game/props/MisionLineElectric.h"
#include "game/screens/PopUpLose.h"
#include "game/screens/PopUpWin.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr int kStudy = 2;
constexpr int kRoseBathroom = 3;
constexpr int kKitchen = 4;
constexpr int kBedroom = 6;
constexpr int kWorkshop = 7;

/// One thing happens in the middle of another.
using Interruptions = GameTest;

// Four errands, three moments and two endings make 24 runs, each in a freshly opened level so that
// nothing carries over from the run before.
TEST_F(Interruptions, AfterADeathOrAFightAtAnyMomentOfAnErrandTheMosquitoFliesAgain) {
    const std::pair<int, const char*> errands[]{
        {kBedroom, "Jar"}, {kBedroom, "Wiretap"}, {kBedroom, "Cage2"}, {kKitchen, "FuseBox"}};
    const auto dieAndRevive = [this] {
        Die();
        Revive();
    };
    // The enemy is named first, then the human is detached and combat prepared before the fight is
    // provoked. The loop has no limit of its own: it ends only because the hits kill him.
    const auto fightAndWin = [this] {
        Player().currentEnemy = Human().enemy;
        ManagerEvent::RaiseEvent(EventCMD::ENVENT_DETACH_NPC);
        GameManager::instance->SetUpBeforeCombat();
        ProvokeFight();
        while (!Human().IsDead()) ManagerEvent::RaiseEvent(EventCMD::HIT_HEAD_NPC);
    };
    // At this frame length the earliest moment, 0.1 s, is two frames into the errand, and the
    // closing wait of 4 s takes about 80.
    frameTime = 0.05f;
    for (const auto& [level, prop] : errands) {
        for (const float moment : {0.1f, 0.5f, 2.5f}) {
            for (const bool dies : {true, false}) {
                SCOPED_TRACE(
                    fmt::format("{}, {} after {} s", prop, dies ? "death" : "fight", moment));
                OpenLevel(level);
                // The jar needs blood to take; the other errands simply start with the same load.
                Player().currentBlood = PlayerControl::kLoad;
                // The offset is given in the prop's own space, so the world position of its action
                // point is converted first.
                HoverAt(prop,
                        Find(prop).PointToLocal(Find<ItemInteract>(prop).posAction->Position()));
                Tap(*Hud().btnAction);
                // Skipping the wires lets the fuse box errand go on, so the interruption meets
                // what follows the panel. The pointer is tested first because a level may have no
                // panel.
                if (Hud().electricPanel && Shown(Hud().electricPanel)) Hud().electricPanel->Skip();
                Run(Duration(moment));
                dies ? dieAndRevive() : fightAndWin();
                Run(4s);

                EXPECT_TRUE(Shown(GameManager::instance->normalRig));
                EXPECT_TRUE(CanPress(*Hud().swipeArea));
                EXPECT_TRUE(CanPress(UIGamePlay::ins->btnSetting->Object()));
                EXPECT_TRUE(Player().playerCollider->IsEnabled());
                // Back at the start the mosquito is out of the prop's reach, so a container flag
                // that is still set here was left over from the errand.
                HoverAt("spot_player", {});
                EXPECT_FALSE(Player().isAtContainer);
                const Vec3 start = Player().Object().Position();
                Service<Input>().PressKey(Key::W);
                Run(0.5s);
                Service<Input>().ReleaseKey(Key::W);
                // Visible controls prove little by themselves: half a second of flying forward has
                // to carry the mosquito more than half a unit.
                EXPECT_GT(glm::distance(Player().Object().Position(), start), 0.5f);
            }
        }
    }
}

TEST_F(Interruptions, AJarReachedDuringAFightIsOfferedOnceItIsOver) {
    OpenLevel(1);
    Player().currentEnemy = Human().enemy;
    ManagerEvent::RaiseEvent(EventCMD::ENVENT_DETACH_NPC);
    GameManager::instance->SetUpBeforeCombat();
    ProvokeFight();
    Player().currentBlood = PlayerControl::kLoad;
    HoverAt("Jar", {0, 1, 0.8f});
    // Without this the jar might have been reached after the fight, and the checks below would
    // pass for the wrong reason.
    ASSERT_TRUE(Player().isInCombat);
    while (!Human().IsDead()) ManagerEvent::RaiseEvent(EventCMD::HIT_HEAD_NPC);
    Run(4s);
    EXPECT_TRUE(Player().isAtContainer);
    EXPECT_TRUE(Shown(Hud().btnAction));
}

TEST_F(Interruptions, ABeatenHumanFallsWhereThereIsRoomAndEachOfHisSpotsCanBeBitten) {
    // His back to the beanbag, as a fight may leave him: falling straight back, his arm went into
    // it, and the bite's view through it was nothing but see-through cushion.
    // Or so close to a crate that his body is in it where he stands, which a cast starting there
    // does not see.
    const Vec3 beanbag{-4.2f, 0, -3.4f};
    // An empty furniture name means the beanbag's place above; any other names a box collider
    // whose center is taken down to the floor. The human stands at that point plus the offset.
    struct Case {
        int level;
        std::string_view furniture;
        Vec3 apart;
    };
    for (const Case& test : {Case{kBedroom, "", {1.8f, 0, 0}}, Case{kBedroom, "", {2.6f, 0, 0}},
                             Case{kWorkshop, "/Room/Crate", {0, 0, 1.3f}}}) {
        // One of the two is zero in each case, so the sum is the distance: 1.8, 2.6 or 1.3.
        SCOPED_TRACE(test.apart.x + test.apart.z);
        OpenLevel(test.level);
        SceneObject& human = Human().Object();
        const Vec3 behind = test.furniture.empty()
                                ? beanbag
                                : Flat(Find<BoxCollider>(test.furniture).WorldBounds().Center());
        human.SetPosition(behind + test.apart);
        // Looking on along the offset turns his back to the furniture. In the first case he stands
        // at x = -4.2 + 1.8 = -2.4 and faces away from the beanbag.
        human.LookAt(human.Position() + test.apart);
        Step();
        while (!Human().IsDead()) ManagerEvent::RaiseEvent(EventCMD::HIT_HEAD_NPC);
        Run(3s);
        // A spot counts as free when a small sphere around it touches nothing on the listed
        // layers; one buried spot is enough to fail the case.
        for (const auto& spot : Human().posSucks) {
            EXPECT_FALSE(
                Physics::SphereOverlaps(spot->Object().Position(), 0.1f, LayerMask::Of({0, 8, 9})))
                << spot->Object().Path();
        }
    }
}

TEST_F(Interruptions, ADeathOnTheWayToACageStillOpensIt) {
    OpenLevel(kRoseBathroom);
    HoverAt("Cage1", {0, 0.6f, 1.1f});
    Tap(*Hud().btnAction);
    // No time is run between the tap and the death, so the mosquito has not finished its way to
    // the cage. The rescue must still count, exactly once.
    Die();
    Revive();
    Run(3s);
    EXPECT_EQ(MissionManager::ins->GetDataMisionById(IDs::MISSION_RESCUE)->valCurrent, 1);
    EXPECT_FALSE(Player().isAtContainer);
}

TEST_F(Interruptions, TheDeadAreNeitherDrainedNorRousedByTheEndOfAStun) {
    OpenLevel(kRoseBathroom);
    HoverAt("DrainLight1", {1, 0, 0});
    // A kinematic body is not moved by forces, so the dead mosquito stays beside the light for the
    // whole ten seconds.
    Find<RigidBody>("/Mosquito").isKinematic = true;
    // The hit comes before the death so that a stun is pending when the mosquito dies; its end
    // must not take the animator out of the dead state.
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    Die();
    Run(10s);
    EXPECT_EQ(Player().currentHealth, 0);
    EXPECT_EQ(Player().animator->CurrentState(0), "Dead");
}

TEST_F(Interruptions, ACutSceneHoldsTheMosquitoAndItsControlsUntilItEnds) {
    OpenLevel(kKitchen);
    auto& box = Find<MisionLineElectric>("FuseBox");
    box.SetInteractable(true);
    box.Done();
    EXPECT_EQ(box.Object().Children().front()->layer, 0) << "the outline goes with the trigger";

    Player().currentEnemy = Human().enemy;
    // The stick is held and dragged before the cut scene begins, so the scene has to stop a
    // movement already in progress, not just refuse a new one.
    Press(*Hud().joyStick);
    Drag({-50, 0});
    Step(2);
    GameManager::instance->AfterCut();
    const Vec3 place = Player().Object().Position();
    // The scene lasts about three seconds: at 2.9 s the stick is still hidden, at 3.1 s it is
    // back.
    Run(2.9s);
    EXPECT_THAT(Player().Object().Position(), IsNear(place));
    EXPECT_FALSE(Shown(Hud().joyStick));
    Run(0.2s);
    EXPECT_TRUE(Shown(Hud().joyStick));
}

TEST_F(Interruptions, AHumanInViewAllThroughACutSceneFightsWhenItsTimeComes) {
    OpenLevel(kKitchen);
    FaceTheHuman();
    // One second in view plus about three of cut scene leaves one of the five, so 1.2 s is enough
    // only if the count went on during the scene.
    Run(1s);
    GameManager::instance->AfterCut();
    ASSERT_TRUE(RunUntil([] { return !Player().isDoingCinematic; }));
    // Five seconds from first sight, not from the end of the cut scene.
    EXPECT_TRUE(RunUntil([] { return Player().waitingCombat; }, 1.2s));
}

TEST_F(Interruptions, ACamerasWarningOutlastsLosingSightOfTheHuman) {
    OpenLevel(kStudy);
    Player().currentEnemy = Human().enemy;
    HoverAt("Cctv1/Zone", {0, 0, 3});
    Run(1s);
    EXPECT_TRUE(Shown(Hud().warningCombat));
}

TEST_F(Interruptions, ACameraCallsNoIdleHumanAndNoneToADeadMosquito) {
    // Each excuse looks up the human or the player when it is called, after the level is opened,
    // since every pass opens the level anew.
    const std::function<void()> excuses[]{
        [] { Human().npcAction->type = NPCAction::NPC_Type::Idle; },
        [] { Player().Die(); },
    };
    for (const auto& excuse : excuses) {
        OpenLevel(kStudy);
        excuse();
        HoverAt("Cctv1/Zone", {0, 0, 3});
        Run(5s);
        EXPECT_FALSE(Player().waitingCombat || Player().isInCombat);
    }
}

TEST_F(Interruptions, APopupThatFallsDueInThePauseLetsTimeRunAgain) {
    for (const EventCMD due :
         {EventCMD::ENVENT_SHOW_POP_UP_LOSE, EventCMD::EVENT_SHOW_POP_UP_WIN}) {
        OpenLevel(1);
        UIGamePlay& screen = *UIGamePlay::ins;
        Tap(*screen.btnSetting);
        ManagerEvent::RaiseEvent(due);
        Run(2s);
        // Claiming and arriving home needs time to run after the pause. For a loss it is enough
        // that the button can be pressed.
        if (due == EventCMD::EVENT_SHOW_POP_UP_WIN) {
            Tap(*screen.popUpWin->btnClaim);
            EXPECT_TRUE(ArriveIn(Definite::nameSceneHome));
        } else {
            EXPECT_TRUE(CanPress(screen.popUpLose->btnGiveUp->Object()));
        }
    }
}

TEST_F(Interruptions, TwoFingersOnTheActionButtonPourOnce) {
    OpenLevel(1);
    Player().currentBlood = 100;
    HoverAt("Jar", {0, 1, 0.8f});
    const Vec2 button = CenterOf(Hud().btnAction->Object());
    // Both fingers are down before either lifts, so two complete taps overlap on one button. A
    // pour counted twice would store more than 100.
    Press(button, 0);
    Press(button, 1);
    Lift(0);
    Lift(1);
    Run(6s);
    EXPECT_EQ(Saved().storedBlood, 100);
}

TEST_F(Interruptions, AMissionListThatIsBuiltLateShowsTheProgressSoFar) {
    OpenLevel(1);
    ReportProgress(IDs::MISSION_SUCK_BLOOD, 40);
    // The list is set up after the progress was reported, so it has to read the current value
    // instead of waiting for the next update.
    Find<ExpandableList>("Hud/Missions/List").SetUpData();
    EXPECT_EQ(UIGamePlay::ins->listmissionGamePlay.at(0)->txtDes->GetText(), "Suck blood 40/100");
}

TEST_F(Interruptions, TheTutorialHandGoesWithItsButtonWhenAFightBegins) {
    // With moving and turning marked as learned, the hand that shows belongs to a later lesson.
    for (const auto lesson : {Flags::kTutMove, Flags::kTutRotate}) Flags::Set(lesson);
    Open(Definite::nameScenesGamePlay.front());
    FaceTheHuman();
    ASSERT_TRUE(Shown(Hud().imgTutHand));
    ASSERT_TRUE(RunUntil([] { return Player().waitingCombat; }));
    EXPECT_FALSE(Shown(Hud().imgTutHand));
}

}  // namespace
