/*
 * Plays the fight with the human from the first stare to a win, a defeat or a revive: tests place
 * the mosquito, tap buttons and let game time run, then read poses, health and panels. The fixture
 * opens level 1 before each test, and loops over several cases open it again, so that no damage or
 * added furniture is carried over. Many tests enter the fight through Begin and sting through
 * Attack; others stop at the warning, the wait or the countdown to disturb it there. Player() and
 * Human() are asked afresh after a level opens, as opening one replaces the objects behind them.
 */
#include "engine/audio/Mixer.h"
#include "engine/cameras/FreeLookRig.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/combat/CombatPanel.h"
#include "game/combat/Weapon.h"
#include "game/hud/ActionItem.h"
#include "game/hud/ActionPanel.h"
#include "game/humans/AttackSpray.h"
#include "game/humans/CheckMosquitoInRange.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCAction.h"
#include "game/level/Definite.h"
#include "game/screens/PopUpLose.h"
#include "game/screens/PopUpWin.h"
#include "game/sound/SoundManager.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Engine;
using namespace Velt;
using testing::AllOf, testing::Contains, testing::Gt, testing::HasSubstr, testing::Lt;

class Fight : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OpenLevel(1);
    }
    /// A fight with the mosquito brought to where the case wants it, as the fight itself begins
    /// out of the human's reach.
    void Begin(float height, float distance) {
        // The first call puts the mosquito where the human can be provoked. The opening of the
        // fight then draws it back beyond rangeAttack + 1, so the second call restores the place
        // the case asked for; without it a case at distance 2 would start out of the human's
        // reach.
        FaceTheHuman(height, distance);
        ProvokeFight();
        FaceTheHuman(height, distance);
    }
    // Measured along the floor: a mosquito 3 above the human and 4 away from it counts as 4 away,
    // not 5.
    static float FromHuman() {
        return glm::length(Flat(Player().Object().Position() - Human().Object().Position()));
    }
    /// A cupboard behind the mosquito, square to the way back from the human, as the TV was; and
    /// where its face is.
    static Vec3 StandBehind(float gap) {
        const SceneObject& mosquito = Player().Object();
        const Vec3 back = Normalized(Flat(mosquito.Position() - Human().Object().Position()));
        SceneObject& cupboard = SceneObject::Create("Cupboard");
        cupboard.layer = 8;
        // The box is 1 deep, so its centre lies half of that beyond the gap: a gap of 0.6 puts the
        // centre 1.1 behind the mosquito and the near face at 0.6, the point that is returned.
        // Turning the cupboard along the way back lines its depth, the z of its size, up with that
        // way.
        cupboard.SetPosition(mosquito.Position() + back * (gap + 0.5f));
        cupboard.LookAt(cupboard.Position() + back);
        cupboard.Add<BoxCollider>().size = {3, 3, 1};
        return mosquito.Position() + back * gap;
    }
    /// How far the mosquito is beyond a place on the way back from the human that started there.
    static float BehindFace(const Vec3& face, const Vec3& start) {
        // The direction comes from where the mosquito started, since the move under test has
        // shifted it by now. The result is signed: -0.1 means 0.1 short of the face, and a value
        // above 0 means the mosquito has gone into the cupboard.
        const Vec3 back = Normalized(Flat(start - Human().Object().Position()));
        return glm::dot(Flat(Player().Object().Position() - face), back);
    }
    static const std::string& Pose() { return Human().npcAction->currentAnim; }
    static ActionItem& Slot(size_t index) { return *ActionPanel::Instance->listItems.at(index); }
    static PopUpLose& Lose() { return *UIGamePlay::ins->popUpLose; }

    // Taps the place on the screen where the button's centre is, rather than handing over the
    // button itself.
    void Attack() { Tap(CenterOf(CombatPanel::instance->btnAttack->Object())); }
};

TEST_F(Fight, TheHumanWalksItsRoutineAndStopsWhileWatched) {
    std::vector<std::string> poses;
    for (int frame = 0; frame < 90 * 60; ++frame) {
        Step();
        // Walks between two actions are left out, and a pose held for many frames is noted once,
        // so the list gives the order of the actions. The same action done twice with only a walk
        // in between would also be noted once.
        if (Pose() != "Walk" && (poses.empty() || poses.back() != Pose())) poses.push_back(Pose());
    }
    // Keeps the first six actions. A shorter list is padded with empty strings, so a human that
    // got stuck fails the comparison instead of passing on a partial match.
    poses.resize(6);
    EXPECT_THAT(poses, testing::ElementsAre("Take_book", "Warm_hands", "Look_out", "Idle_1",
                                            "Think", "Take_book"));

    // The human has to be walking when the mosquito comes into view; caught during a standing
    // action, it would keep its position anyway and the check would prove nothing.
    ASSERT_TRUE(RunUntil([] { return Pose() == "Walk"; }));
    FaceTheHuman();
    const Vec3 stoppedAt = Human().Object().Position();
    Run(2s);
    EXPECT_EQ(Human().Object().Position(), stoppedAt);
    EXPECT_EQ(Pose(), "Idle");
}

// The waits add up from the start of the stare: no warning at 2.8 s, the warning by 3.2 s, the
// wait with the joystick gone by 5.2 s, the angry pose at 6.8 s, combat by 8.8 s, and the combat
// panel between 11.3 s and 11.8 s. Other tests in this file rely on that order when they step in
// between two stages.
TEST_F(Fight, StaringStartsItStepByStep) {
    FaceTheHuman();
    Run(2.8s);
    EXPECT_FALSE(Shown(Hud().warningCombat));
    Run(0.4s);
    EXPECT_TRUE(Shown(Hud().warningCombat));
    Run(2s);
    EXPECT_TRUE(Player().waitingCombat);
    EXPECT_FALSE(Shown(Hud().joyStick));
    Run(1.6s);
    EXPECT_EQ(Pose(), "Angry");
    Run(2s);
    EXPECT_TRUE(Player().isInCombat);
    Run(2.5s);
    EXPECT_FALSE(Shown(Hud().combatPanel));
    Run(0.5s);
    EXPECT_TRUE(Shown(Hud().combatPanel));
    EXPECT_TRUE(Shown(Hud().joyStick));
}

// Wherever the stare took place, the opening has to leave the mosquito at its own height, more
// than 1 beyond the human's reach and less than 7.5 away. Full health, 4, shows that no blow
// landed while the fight was opening.
TEST_F(Fight, ItBeginsOutOfReachWithTheHeadInReachOfTheAttack) {
    const float reach = Human().npcAction->rangeAttack;
    for (const float distance : {2.0f, 3.5f, 4.5f}) {
        OpenLevel(1);
        FaceTheHuman(2.5f, distance);
        ProvokeFight();
        EXPECT_NEAR(Player().Object().Position().y, 2.5f, 0.01f) << distance;
        EXPECT_GT(FromHuman(), reach + 1) << distance;
        EXPECT_LT(FromHuman(), 7.5f) << distance;
        EXPECT_TRUE(Shown(CombatPanel::instance->btnAttack)) << distance;
        EXPECT_EQ(Player().currentHealth, 4) << distance;
    }
}

// The stun is tried at two moments: as soon as the human may not start another attack, and once
// the spraying pose itself is showing. Height 2 at distance 3.5 is the place that draws
// Attack_1_Low.
TEST_F(Fight, AStunnedHumanDropsTheAttackItWasMaking) {
    for (const bool spraying : {false, true}) {
        OpenLevel(1);
        Begin(2, 3.5f);
        Player().Invisible(true, 30);
        NPCAction& human = *Human().npcAction;
        ASSERT_TRUE(
            RunUntil([&] { return spraying ? Pose() == "Attack_1_Low" : !human.canAttack; }));
        Attack();
        ASSERT_TRUE(RunUntil([] { return Pose() == "Stun"; }));
        // What was thrown before the hit has landed by then.
        Run(1.2s);
        // Looks at each of 40 frames, as a cloud released late could be gone again by the end. A
        // cloud that is active but still has a parent is allowed; one that is active without a
        // parent has been thrown.
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            ASSERT_EQ(Pose(), "Stun") << spraying;
            for (const Ref<SceneObject>& cloud : human.attackSpray->sprayPool) {
                ASSERT_FALSE(cloud->IsActive() && !cloud->Parent()) << spraying << " threw a cloud";
            }
        }
    }
}

// By 4 s the warning is up, as it appears before 3.2 s of staring. Twice the position minus the
// human's is the point mirrored through the mosquito: from x = 3 with the human at x = 1 it looks
// towards x = 5, straight away from the human, without moving.
TEST_F(Fight, LookingAwayCallsItOff) {
    FaceTheHuman();
    Run(4s);
    const Vec3 position = Player().Object().Position();
    PlaceMosquito(position, position * 2.0f - Human().Object().Position());
    Run(2s);
    EXPECT_FALSE(Shown(Hud().warningCombat));
    EXPECT_FALSE(Player().waitingCombat);
    EXPECT_EQ(Human().stateNPC, STATE_NPC::MOVE);
}

// Distance picks the kind of attack, a swat at 2 and a spray at 3.5, and height picks its high or
// low form. The poses are compared letter for letter, and their names differ in case:
// Attack_3_high but Attack_1_High. One hit takes health from 4 to 3.
TEST_F(Fight, TheAttackFitsWhereTheMosquitoIsAndHurts) {
    const std::tuple<float, float, const char*> cases[] = {
        {3.6f, 2, "Attack_3_high"},
        {1.5f, 2, "Attack_3_low"},
        {3.3f, 3.5f, "Attack_1_High"},
        {2, 3.5f, "Attack_1_Low"},
    };
    for (const auto& [height, distance, pose] : cases) {
        OpenLevel(1);
        Begin(height, distance);
        ASSERT_TRUE(RunUntil([] { return Pose().starts_with("Attack"); }));
        EXPECT_EQ(Pose(), pose);
        Run(1.6s);
        EXPECT_EQ(Player().currentHealth, 3) << pose;
    }
}

TEST_F(Fight, LeavingTheZoneDuringTheSwatDodgesItAndTheHumanGivesChase) {
    Begin(3.6f, 2);
    ASSERT_TRUE(RunUntil([] { return Pose() == "Attack_3_high"; }));
    // The mosquito leaves 0.3 s into the swat, before the blow lands, so being out of the zone by
    // then is what saves its health. The last check has the human close the distance of 7 on its
    // own, as nothing moves the mosquito after this.
    Run(0.3s);
    FaceTheHuman(3.6f, 7);
    ASSERT_TRUE(RunUntil([] { return Pose() == "Chase"; }));
    EXPECT_EQ(Player().currentHealth, 4);
    EXPECT_TRUE(RunUntil([] { return Human().npcAction->EnemyInRangeAttack(); }));
}

// A plain sting takes 10 of the human's 20. The second press comes 1 s after the first and must be
// ignored, not queued, so 4.1 s later the human still has 10. Only the third press, after the
// button has rested, brings it to 0.
TEST_F(Fight, TwoStingsWinItAndTheButtonRestsInBetween) {
    Begin(2.5f, 3.5f);
    const Vec3 start = Player().Object().Position();
    Tap(*Hud().btnInvisible);
    Attack();
    Run(1s);
    EXPECT_EQ(Human().hpCurrent, 10);
    EXPECT_EQ(Pose(), "Stun");
    EXPECT_THAT(Player().Object().Position(), IsNear(start));
    Attack();
    Run(4.1s);
    EXPECT_EQ(Human().hpCurrent, 10);

    Attack();
    Run(4s);
    EXPECT_EQ(Pose(), "Dead");
    EXPECT_FALSE(Player().isInCombat);
    EXPECT_FALSE(Shown(Hud().combatPanel));
    Suck();
    EXPECT_FALSE(Player().waitingCombat) << "a beaten human can be sucked in peace";
}

// The first item takes 15, so 20 falls to 5, where a plain sting would leave 10. The purchase
// comes 0.6 s into the throw: it must neither change the damage of the item in flight nor be used
// up with it. Its price shows in the stored blood, 50 down to 30.
TEST_F(Fight, AnItemBoughtDuringAThrowSparesTheOneInFlightAndIsKept) {
    Saved().storedBlood = 50;
    Begin(2.5f, 3.5f);
    Tap(*Slot(0).btnUse);
    EXPECT_EQ(Saved().FindItem(1)->amount, 0);
    Attack();
    Tap(*ActionPanel::Instance->btnShow);
    Run(0.6s);
    Slot(1).Buy();
    Run(1s);
    EXPECT_EQ(Human().hpCurrent, 5);
    EXPECT_EQ(Player().currentWeapon->id, 2);
    EXPECT_EQ(Saved().storedBlood, 30);
}

// Death comes 0.4 s into the sting, before it lands, and a further attack is called on the panel
// directly, so it is the code behind the button that has to refuse it. The human keeps its full
// 20.
TEST_F(Fight, ADeadMosquitoCannotAttackAndItsStingIsCalledOff) {
    Begin(2.5f, 3.5f);
    Attack();
    Run(0.4s);
    Die();
    CombatPanel::instance->Attack();
    Run(1s);
    EXPECT_EQ(Human().hpCurrent, 20);

    Saved().shieldAmount = 3;
    Revive();
    // A second revive in the same frame stands for a double tap: the shields go from 3 to 2, not
    // to 1.
    Lose().Revive();
    EXPECT_EQ(Saved().shieldAmount, 2) << "the revive acts once";
    Run(0.5s);
    EXPECT_EQ(Player().currentHealth, 3);
    EXPECT_TRUE(Player().isHavingShield);
    EXPECT_TRUE(Shown(Hud().combatPanel));
    EXPECT_FALSE(Player().isAttacking);
    EXPECT_FALSE(Shown(UIGamePlay::ins->popUpLose));

    Die();
    EXPECT_TRUE(Shown(Lose().nLose)) << "there is one revive in a level";
}

// Ten seconds are longer than the stare needs to lead to combat, which is under 8.8 s, so a stare
// that went on counting after death would show up here.
TEST_F(Fight, DyingOutsideItStartsNoneAndTheReviveOpensNone) {
    FaceTheHuman();
    Die();
    Run(10s);
    EXPECT_FALSE(Player().waitingCombat || Player().isInCombat);
    Revive();
    Run(0.5s);
    EXPECT_FALSE(Shown(Hud().combatPanel));
    EXPECT_TRUE(Shown(Hud().joyStick));
}

// The action button attaches the mosquito to the human, which makes it a child of another object.
// The revive has to undo that and bring it back to where it was, or it would move along with the
// human. Three steps later the wait for combat is on, and the fight can be provoked from there.
TEST_F(Fight, TheReviveFreesAMosquitoThatDiedAttached) {
    FaceTheHuman();
    const Vec3 start = Player().Object().Position();
    Tap(*Hud().btnAction);
    Die();
    Revive();
    EXPECT_EQ(Player().Object().Parent(), nullptr);
    EXPECT_THAT(Player().Object().Position(), IsNear(start));
    Step(3);
    EXPECT_TRUE(Player().waitingCombat);
    EXPECT_FALSE(Shown(Hud().btnAction));
    ProvokeFight();
}

// With 10 left, one plain sting kills the human while its countdown to combat is still under way.
// The 5 s that follow give the countdown time to run out, and it must open neither combat nor the
// panel for a dead human.
TEST_F(Fight, AHumanBeatenDuringTheCountdownStaysDown) {
    FaceTheHuman();
    ASSERT_TRUE(RunUntil([] { return Pose() == "Angry"; }));
    Die();
    Revive();
    Run(0.4s);
    Human().hpCurrent = 10;
    Attack();
    Run(5s);
    EXPECT_TRUE(Human().IsDead());
    EXPECT_FALSE(Player().isInCombat);
    EXPECT_FALSE(Shown(Hud().combatPanel));
}

// The human is first turned to the point mirrored through itself, so its back is to the mosquito.
// Once its camera is on it has 0.3 s to come round, and the height difference is left out of the
// angle.
TEST_F(Fight, TheHumanTurnsRoundForItsCloseUp) {
    FaceTheHuman();
    Human().RotateNPC(Human().Object().Position() * 2.0f - Player().Object().Position());
    ASSERT_TRUE(RunUntil([] { return Shown(Human().cam); }));
    Run(0.3s);
    const Vec3 toMosquito = Flat(Player().Object().Position() - Human().Object().Position());
    EXPECT_LT(Angle(Human().Object().Forward(), toMosquito), 1);
}

// Combat is on a few seconds before the panel opens, and the hit falls into that gap. The hearts
// must then be drawn from the health at opening: of the four, index 2 is lit and index 3 is not.
TEST_F(Fight, AHitBeforeTheCombatPanelFirstOpensCostsAHeart) {
    FaceTheHuman();
    ASSERT_TRUE(RunUntil([] { return Player().isInCombat; }));
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    ProvokeFight();
    EXPECT_TRUE(Shown(CombatPanel::instance->listImageHeart.at(2)));
    EXPECT_FALSE(Shown(CombatPanel::instance->listImageHeart.at(3)));
}

TEST_F(Fight, AHitIsHeard) {
    Mixer& mixer = Service<Mixer>();
    FaceTheHuman();
    ASSERT_TRUE(RunUntil([] { return Player().isInCombat; }));
    const AudioClip& slap = *SoundManager::instance->slapSound;
    // The clip must be silent first, or its sounding afterwards could not be put down to the hit.
    // No frame passes between the event and the checks, so both the stun and the sound have to
    // start at once.
    EXPECT_FALSE(mixer.Sounds(slap));
    ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
    EXPECT_TRUE(Player().inStunState);
    EXPECT_TRUE(mixer.Sounds(slap));
}

// The mosquito goes from 2 to 7 away while its collider is off, so the zone cannot count on seeing
// the collider cross its edge. The range has to be clear once the collider is back.
TEST_F(Fight, ASwatZoneForgetsAMosquitoThatLeftWithItsColliderOff) {
    FaceTheHuman(1.5f, 2);
    ASSERT_TRUE(Human().npcAction->checkBot->isInRange);
    Player().playerCollider->SetEnabled(false);
    FaceTheHuman(1.5f, 7);
    Player().playerCollider->SetEnabled(true);
    Step(3);
    EXPECT_FALSE(Human().npcAction->checkBot->isInRange);
}

TEST_F(Fight, TheRunUpToAStingStopsAtTheWall) {
    Begin(2.5f, 3.5f);
    const auto wall = Physics::FirstHit({{0, 5, 0}, -kForward}, 30);
    ASSERT_TRUE(wall);
    // The mosquito hovers 0.5 off the wall and looks at the middle of the room, so the run-up,
    // which goes backwards, leads into the wall. After 0.3 s it must be less than 0.4 off, which
    // proves it moved, and more than 0, which proves it did not go through.
    PlaceMosquito(wall->point + kForward * 0.5f, {});
    CombatPanel::instance->Attack();
    Run(0.3s);
    EXPECT_THAT(Player().Object().Position().z - wall->point.z, AllOf(Gt(0), Lt(0.4f)));
}

TEST_F(Fight, ItsMovesStopShortOfFurnitureBehindTheMosquito) {
    // Set up only once the human has turned on the mosquito, as it must see the mosquito first.
    FaceTheHuman(2.5f, 2);
    ASSERT_TRUE(RunUntil([] { return Player().waitingCombat; }, 15s));
    Vec3 start = Player().Object().Position();
    Vec3 face = StandBehind(0.5f);
    // Provoked at distance 2, the mosquito is drawn back further than the 0.5 up to the cupboard,
    // so only the cupboard can stop it. The start was taken beforehand, because this call moves
    // the mosquito.
    ProvokeFight();
    EXPECT_LT(BehindFace(face, start), -0.1f) << "the fight began in the cupboard";

    OpenLevel(1);
    Begin(2.5f, 3.5f);
    start = Player().Object().Position();
    face = StandBehind(0.6f);
    CombatPanel::instance->Attack();
    Run(0.3s);
    EXPECT_LT(BehindFace(face, start), -0.1f) << "the run-up went into the cupboard";
}

TEST_F(Fight, AStingGoesOverOrPastFurnitureBetweenTheMosquitoAndTheHead) {
    // Between the mosquito and the head: a crate at the height of the head, as a car on its ramps;
    // a post up to the ceiling; one that is only drawn, as the binders on a shelf, whose colliders
    // are its boards; and a wall with no way past, where the sting stops short.
    struct Case {
        std::string_view name;
        float height;
        bool hasCollider;
        float width = 0.6f;
    };
    // A width that is not given is 0.6, so only the wall, 40 wide and 20 high, leaves no way
    // round.
    for (const Case& test : {Case{"a crate", 0.6f, true}, Case{"a post", 20, true},
                             Case{"a drawn post", 20, false}, Case{"a wall", 20, true, 40}}) {
        SCOPED_TRACE(test.name);
        OpenLevel(1);
        Begin(3.6f, 3.5f);
        const Vec3 start = Player().Object().Position();
        const Vec3 head = Human().enemy->posHead->Position();
        // The obstacle is kept square to the axes, so the line to the head is put down to the axis
        // it mostly follows: the box is 0.6 thick along that one and as wide as the case says
        // along the other. It sits 45% of the way to the head.
        const bool alongX = std::abs(head.x - start.x) > std::abs(head.z - start.z);
        const Vec3 size =
            alongX ? Vec3(0.6f, test.height, test.width) : Vec3(test.width, test.height, 0.6f);
        const Bounds box{Lerp(start, head, 0.45f) - size / 2.0f,
                         Lerp(start, head, 0.45f) + size / 2.0f};
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        obstacle.layer = 8;
        obstacle.SetPosition(box.Center());
        if (test.hasCollider) {
            obstacle.Add<BoxCollider>().size = size;
        } else {
            auto& drawn = obstacle.Add<MeshRenderer>();
            drawn.materials.emplace_back("Lit");
            auto mesh = std::make_shared<Mesh>();
            const Bounds local{-size / 2.0f, size / 2.0f};
            for (const Vec3& corner : local.Corners()) mesh->points.push_back({corner, {}});
            // Twelve triangles, two to a side. They count on Corners() numbering the corners so
            // that each binary digit of the index stands for one axis: 0 to 3 share one side, and
            // 0, 2, 4 and 6 another. The points are centred on zero, as the object already stands
            // at the middle of the box.
            mesh->indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                             2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
            mesh->bounds = local;
            drawn.SetMesh(mesh);
        }
        const int before = Human().hpCurrent;
        Attack();
        for (int step = 0; step < 60; ++step) {
            Step();
            const Vec3 at = Player().Object().Position();
            // For a point inside the box the closest point is the point itself, so being unequal
            // means the mosquito is outside. It is checked at each step, since it is back at its
            // start by the end.
            ASSERT_NE(box.ClosestPoint(at), at) << step;
        }
        EXPECT_LT(Human().hpCurrent, before) << "it still stings";
        EXPECT_THAT(Player().Object().Position(), IsNear(start, 0.05f));
    }
}

TEST_F(Fight, AHitKnocksTheMosquitoBackAtItsHeightAlongTheFurniture) {
    for (const bool sprayed : {false, true}) {
        OpenLevel(1);
        Begin(2.5f, 3.5f);
        // Looking up at the head, as it comes at it from below.
        const Vec3 start = Player().Object().Position();
        const Vec3 above = Human().enemy->posHead->Position() + kUp * 2.0f;
        PlaceMosquito(start, above);
        // With the mosquito tilted upwards, a knock along its own backward direction would also
        // push it down; the height check after the knock rules that out.
        Player().Object().LookAt(above);
        const Vec3 face = StandBehind(1);
        if (sprayed) {
            SceneObject& cloud = SceneObject::Create("Cloud");
            cloud.tag = "Obstacle";
            cloud.SetPosition(start + kUp * 0.3f);
            cloud.Add<SphereCollider>().isTrigger = true;
            // The cloud acts by touching the mosquito, which takes a step to be noticed, while the
            // raised event stuns within the call.
            Step();
        } else {
            ManagerEvent::RaiseEvent(EventCMD::HIT_PLAYER);
        }
        ASSERT_TRUE(Player().inStunState) << sprayed;
        Run(0.45s);
        const Vec3 end = Player().Object().Position();
        EXPECT_NEAR(end.y, start.y, 0.05f) << sprayed;
        // The face is 1 behind the start, so the mosquito has to be knocked back by between 0.7
        // and 0.9: far enough to count as a knock, and still short of the cupboard.
        EXPECT_THAT(BehindFace(face, start), AllOf(Gt(-0.3f), Lt(-0.1f))) << sprayed;
    }
}

// The table is spoiled after the level opens but before the item is first used. Without its row
// the item takes 10, the same as a plain sting, instead of 15, and the attack must still come to
// an end.
TEST_F(Fight, AnItemWhoseTableIsUnreadableStillFliesAndStings) {
    WriteAsset("tables/DataItem.json", "[{");
    Begin(2.5f, 3.5f);
    Tap(*Slot(0).btnUse);
    Attack();
    Run(1.5s);
    EXPECT_EQ(Human().hpCurrent, 10);
    EXPECT_FALSE(Player().isAttacking);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("DataItem")));
}

TEST_F(Fight, GivingUpOffersAnotherTry) {
    // The new try loads the scene of the same name, so arriving there proves little; this
    // reference turning empty shows that the old player is gone and the health of 4 belongs to a
    // new one.
    const Ref<PlayerControl> first = Player();
    Die();
    Tap(*Lose().btnGiveUp);
    Run(0.5s);
    Tap(*Lose().btnTryAgain);
    ASSERT_TRUE(ArriveIn("Living_Room_09_old"));
    EXPECT_FALSE(first);
    EXPECT_EQ(Player().currentHealth, 4);
}

TEST_F(Fight, AWinCannotBeLostAndPaysOnce) {
    ReportProgress(1, 100);
    ReportProgress(9, 100);
    Run(3s);
    ReportProgress(2, 250);
    Die();
    // The losing screen is still a template, so the death after the win has not opened it.
    EXPECT_TRUE(UIGamePlay::ins->popUpLose->Object().IsTemplate());
    EXPECT_EQ(Saved().level, 2);

    PopUpWin& win = *UIGamePlay::ins->popUpWin;
    // The reward is asked for three times, by the button, by its handler and by the plain way on.
    // The restart then drops what was only in memory, so the level, coins and blood that are
    // checked were saved, and paid once.
    Tap(*win.btnClaimx2);
    win.Claimx2();
    win.LoadGamePlay();
    ASSERT_TRUE(ArriveIn("Mosquito_Base"));
    Restart();
    EXPECT_EQ(Saved().level, 2);
    EXPECT_EQ(Saved().currentCoin, 100);
    EXPECT_EQ(Saved().storedBlood, 40);
}

// One round is set, so a single Complete wins it. The win carries one sting, 20 down to 10, and
// the mosquito keeps all 4 of its health although it is left alone for 3 s more.
TEST_F(Fight, AWonRoundStingsAndStopsTheClock) {
    Begin(2.5f, 3.5f);
    Player().Invisible(true, 10);
    CombatPanel::instance->totalRound = 1;
    CombatPanel::instance->StartCountDown();
    Run(4s);
    CombatPanel::instance->Complete();
    Run(3s);
    EXPECT_EQ(Human().hpCurrent, 10);
    EXPECT_EQ(Player().currentHealth, 4);

    Player().BackToNormalAfterParry();
    EXPECT_FALSE(Player().isInCombat || Shown(Hud().combatPanel));
}

// Nobody completes the round here, and within 9 s the whole health of 4 is gone. It is the first
// death in the level, so the screen offers the revive.
TEST_F(Fight, ALostRoundEndsInAFall) {
    Begin(2.5f, 3.5f);
    Tap(*Hud().btnInvisible);
    CombatPanel::instance->StartCountDown();
    Run(9s);
    EXPECT_EQ(Player().currentHealth, 0);
    EXPECT_THAT(Player().Object().Position(), IsNear(Player().deadTargetPos->Position()));
    EXPECT_TRUE(Shown(Lose().nRevive));
}

// The tilt is noted before the fight, as this is the value the view has to return to.
TEST_F(Fight, AfterItTheMosquitoFliesLevelWhereverTheViewWasTilted) {
    const float level = GameManager::instance->freeLookRig->yAxis;
    Begin(2.5f, 3.5f);
    // Kept on the human through the fight, the view has come to look steeply down, as at a human
    // lying on the floor: flying on from there dives into it.
    CameraSwipeController::instance->targetYAxis = 1;
    Press(Vec2(900, 500));
    Drag(Vec2(0, -5));
    Run(0.5s);
    Lift();
    while (!Human().IsDead()) ManagerEvent::RaiseEvent(EventCMD::HIT_HEAD_NPC);
    Run(4s);
    ASSERT_FALSE(Player().isInCombat);
    EXPECT_NEAR(GameManager::instance->freeLookRig->yAxis, level, 0.05f);
    const float height = Player().Object().Position().y;
    // Flying on follows the view, so any tilt left over would show as a change of height within
    // half a second.
    Service<Input>().PressKey(Key::W);
    Run(0.5s);
    Service<Input>().ReleaseKey(Key::W);
    EXPECT_NEAR(Player().Object().Position().y, height, 0.2f);
}

}  // namespace
