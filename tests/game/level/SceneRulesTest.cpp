/*
 * Opens levels 1 to 7 in turn and checks the layout rules that the game's logic depends on, from
 * missions and their markers to the human's walk. Most rules come down to geometry: the reach of a
 * prop is the bounds of its collider, and a sphere of that size lists the tagged triggers it
 * touches. Some tests turn cameras or switch zones off, which is harmless to the others because
 * the fixture opens the level again for each test.
 */
#include <set>

#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "game/data/IDs.h"
#include "game/humans/NPCAction.h"
#include "game/level/MissionManager.h"
#include "game/level/VeltManager.h"
#include "game/player/EnemyDetection.h"
#include "game/props/CCTV.h"
#include "game/props/Coin.h"
#include "game/props/Fan.h"
#include "game/props/MisionLineElectric.h"
#include "tests/game/GameTest.h"
#include "tests/support/Boxes.h"

using namespace Engine;
using namespace Velt;
using Tiv::Mosquito::CCTV;

namespace {

using Kind = ItemInteract::TypeItemInteract;

/// A human notices the mosquito within this distance of its feet.
constexpr float kMosquitoRadius = 0.14f;
// Clearance checks with this mask see furniture and the room's shell, not what lies on other
// layers.
const LayerMask kRoom = LayerMask::Of({kFurnitureLayer, kShellLayer});

/// What the game's logic takes for granted in a level; see docs/levels.md.
class SceneRules : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OpenLevel(GetParam());
    }

    template <class T>
    static std::vector<T*> All() {
        return Service<World>().FindAll<T>();
    }
    static std::vector<SceneObject*> Tagged(std::string_view tag) {
        return Service<World>().FindTagged(tag);
    }
    // Leaves out the kind for sucking blood, so the rules on tags, reach and counts below speak of
    // the other kinds only.
    static std::vector<ItemInteract*> Props() {
        std::vector<ItemInteract*> props = All<ItemInteract>();
        std::erase_if(props, [](auto* prop) { return prop->typeItemInteract == Kind::BLOOD_SUCK; });
        return props;
    }
    static size_t Count(Kind kind) {
        return static_cast<size_t>(
            std::ranges::count(Props(), kind, &ItemInteract::typeItemInteract));
    }
    static Bounds ReachOf(const ItemInteract& prop) {
        return prop.Object().Require<Collider>().WorldBounds();
    }
    /// The objects of the tagged triggers that a sphere touches.
    static std::set<std::string> ZonesAt(const Vec3& center, float radius) {
        std::vector<Ref<Collider>> found;
        // Triggers have to be asked for here, since the zones being looked for are triggers
        // themselves.
        Physics::SphereOverlaps(center, radius, found, LayerMask::All(), Triggers::Include);
        std::set<std::string> zones;
        for (const auto& each : found) {
            // Untagged triggers are ignored, and since paths are kept in a set, an object with
            // several colliders appears once.
            if (each->isTrigger && !each->Object().tag.empty()) zones.insert(each->Object().Path());
        }
        return zones;
    }
    static std::set<std::string> ZonesAt(const ItemInteract& prop) {
        // Half the width of the bounds is the radius of a spherical trigger, whichever way the
        // object is turned.
        return ZonesAt(ReachOf(prop).Center(), ReachOf(prop).Size().x / 2);
    }
};

TEST_P(SceneRules, EveryMissionHasItsPropAndItsIndicator) {
    const MissionManager& manager = *MissionManager::ins;
    // Missions and markers are matched by index, so the lists have to be equally long before the
    // loop may read both.
    ASSERT_EQ(manager.listTargetIndicator.size(), manager.dataMisions.size());
    std::set<int> ids;
    std::set<SceneObject*> targets;
    for (size_t i = 0; i < manager.dataMisions.size(); ++i) {
        const auto& mission = manager.dataMisions[i];
        SceneObject& target = *manager.listTargetIndicator[i];
        SCOPED_TRACE(mission.des);
        // Inserting into a set reports false for a value already there, which is how a repeated
        // id, and below it a shared marker, is caught.
        EXPECT_TRUE(ids.insert(mission.id).second);
        EXPECT_TRUE(targets.insert(&target).second);
        // The marker may be the prop itself or sit somewhere below it. With no prop above it the
        // kind becomes None, so a wrong marker fails a check instead of reading through a null
        // pointer.
        const ItemInteract* prop = target.GetInParents<ItemInteract>();
        const Kind kind = prop ? prop->typeItemInteract : Kind::None;
        switch (mission.id) {
            case IDs::MISSION_FILL_BLOOD: EXPECT_EQ(kind, Kind::BLOOD_CONTAIN); break;
            case IDs::MISSION_HACK_PC: EXPECT_EQ(kind, Kind::HACK_COMPUTER); break;
            case IDs::MISSION_ELECTRIC:
                EXPECT_EQ(prop, &*VeltManager::ins->MisionLineElectric);
                break;
            case IDs::MISSION_RESCUE:
                EXPECT_EQ(kind, Kind::MISiON_CAGE);
                // The mission can be completed only if the level holds as many cages as it asks
                // for: a target of 3 needs three.
                EXPECT_EQ(static_cast<float>(Count(kind)), mission.valTargget);
                break;
            // Every other mission has to point at the level's one human.
            default: EXPECT_EQ(target.GetInParents<NPCBase>(), &Human());
        }
    }
    EXPECT_EQ(All<NPCBase>().size(), 1u);
    EXPECT_EQ(Count(Kind::BLOOD_CONTAIN), 1u);
    // A full mosquito has to find the jar, and only a mission's marker shows the way.
    EXPECT_TRUE(ids.contains(IDs::MISSION_FILL_BLOOD));
    for (const Kind kind : {Kind::MISION_ELECTRIC, Kind::HACK_COMPUTER, Kind::MISION_WIRETAP}) {
        EXPECT_LE(Count(kind), 1u);
    }
}

TEST_P(SceneRules, TheStartIsCalmAndTheCoinsCanBeReached) {
    const SceneObject& mosquito = Player().Object();
    EXPECT_EQ(mosquito.Parent(), nullptr);
    EXPECT_THAT(mosquito.Forward(), IsNear(kForward));
    EXPECT_THAT(ZonesAt(mosquito.Position(), 1), testing::IsEmpty());
    EXPECT_EQ(All<VirtualCamera>().size(), 1u);
    // Rays along all six axes must meet the shell within 25 units, so the room is closed around
    // the start.
    for (const Vec3& way : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        EXPECT_TRUE(
            Physics::FirstHit({mosquito.Position(), way}, 25, LayerMask::Of({kShellLayer})));
    }

    EXPECT_THAT(All<Coin>().size(), testing::AllOf(testing::Ge(5u), testing::Le(10u)));
    for (const Coin* coin : All<Coin>()) {
        // A sphere the size of the mosquito has to fit at the coin, or the coin could not be
        // collected.
        EXPECT_FALSE(Physics::SphereOverlaps(coin->Object().Position(), kMosquitoRadius))
            << coin->Object().Path();
    }
}

TEST_P(SceneRules, EachPropHasAReachOfItsOwn) {
    for (const ItemInteract* prop : Props()) {
        const SceneObject& object = prop->Object();
        SCOPED_TRACE(object.Path());
        EXPECT_EQ(object.tag, "Interact");
        // The tiny sphere stands for a point: the place where the mosquito acts has to lie inside
        // the prop's own trigger.
        EXPECT_THAT(ZonesAt(prop->posAction->Position(), 0.01f), testing::Contains(object.Path()));
        EXPECT_FALSE(Physics::SphereOverlaps(prop->posAction->Position(), 0.1f, kRoom));
        // Only a cage is quick enough to be used in a camera's view.
        if (prop->typeItemInteract == Kind::MISiON_CAGE) {
            // With the camera zones off, a cage may stand in a camera's view and still pass the
            // check for a single zone. They are switched on again at the end of the pass, so the
            // next prop is tested against them.
            for (SceneObject* zone : Tagged("CCTV")) zone->SetActive(false);
        }
        EXPECT_THAT(ZonesAt(*prop), testing::ElementsAre(object.Path()));
        for (const CCTV* camera : All<CCTV>()) camera->windy->SetActive(true);
    }
}

TEST_P(SceneRules, NoSweepReachesTheStartOrAPropThatTakesTime) {
    for (const CCTV* camera : All<CCTV>()) {
        if (camera->canCrash) continue;
        const auto outOfView = testing::Not(testing::Contains(camera->windy->Path()));
        // Steps of ten from -50 to 50 give 11 angles each way, 121 poses for a camera. Assertions
        // stop at the first bad pose instead of repeating the failure for all that follow.
        for (float yaw = -50; yaw <= 50; yaw += 10) {
            for (float tilt = -50; tilt <= 50; tilt += 10) {
                camera->viewRotY->SetLocalEuler(kUp * yaw);
                camera->viewRotZ->SetLocalEuler(kForward * tilt);
                ASSERT_THAT(ZonesAt(Player().Object().Position(), 1), outOfView);
                for (const ItemInteract* prop : Props()) {
                    if (prop->typeItemInteract == Kind::MISiON_CAGE) continue;
                    ASSERT_THAT(ZonesAt(*prop), outOfView) << prop->Object().Path();
                }
            }
        }
    }
}

TEST_P(SceneRules, EachDangerHasWhatItNeeds) {
    const GameManager& director = *GameManager::instance;
    for (const CCTV* camera : All<CCTV>()) {
        // Cameras need a human who fights back and drain lights need one who does not, so no level
        // can hold both.
        EXPECT_TRUE(Human().FightsBack());
        if (!camera->canCrash) continue;
        EXPECT_EQ(Count(Kind::HACK_COMPUTER), 1u);
        // The rig has one nearest camera above it, so this also limits a level to a single camera
        // that can crash. The fan's rig does the same for fans.
        EXPECT_EQ(director.pipeRig->GetInParents<CCTV>(), camera);
    }
    for (const Fan* fan : All<Fan>()) {
        EXPECT_EQ(Count(Kind::MISION_ELECTRIC), 1u);
        EXPECT_EQ(director.fanRig->GetInParents<Fan>(), fan);
    }
    for (const SceneObject* light : Tagged("DrainLight")) {
        EXPECT_FALSE(Human().FightsBack());
        EXPECT_GT(glm::length(Flat(light->Position() - Human().Object().Position())), 5.5f);
    }
}

TEST_P(SceneRules, TheHumanKeepsClearOfFurniturePropsAndTheStart) {
    const NPCAction& action = *Human().npcAction;
    // Nearer, the mosquito would have the human in reach at the start or at a prop.
    const float sight = Player().enemyDetection->maxRange;
    const SceneObject& human = Human().Object();
    // The bounds are taken before any time runs, while the mosquito is still at its start.
    std::vector<Bounds> calmBalls{Player().playerCollider->WorldBounds()};
    for (const ItemInteract* prop : Props()) calmBalls.push_back(ReachOf(*prop));
    const auto walk = [&](Duration time) {
        Run(time);
        const Vec3 feet = human.Position();
        EXPECT_NEAR(feet.y, 0, 0.01f);
        // Spheres of radius 0.6 at these heights reach from 0.1 to 4.1 above his feet, so the
        // lowest one does not touch the floor he stands on.
        for (const float height : {0.7f, 2.0f, 3.5f}) {
            EXPECT_FALSE(Physics::SphereOverlaps(feet + kUp * height, 0.6f, kRoom));
        }
        for (const Bounds& ball : calmBalls) {
            // The gap is measured from the edge of the ball: with a ball 2 wide and a sight of 5,
            // his feet must stay more than 6 from its center.
            EXPECT_GT(glm::distance(feet, ball.Center()) - ball.Size().x / 2, sight)
                << testing::PrintToString(ball.Center());
        }
    };

    walk(0.2s);
    for (const auto& step : action.listActionNpcDefinite) {
        SCOPED_TRACE(step.nameAnim);
        // He gets at most 150 walks of 0.2 s, or 30 s, to reach each step, and clearance is
        // checked after every one. A failure ends the wait early.
        for (int i = 0; i < 150 && !action.CheckAnim(step.nameAnim) && !HasFailure(); ++i) {
            walk(0.2s);
        }
        ASSERT_THAT(human.Position(), IsNear(step.pos->Position(), 0.2f));
        ASSERT_LT(Angle(human.Forward(), step.pos->Forward()), 5);
    }
}

// The upper end is excluded, so this covers levels 1 to 7, and each test is named by its level
// number.
INSTANTIATE_TEST_SUITE_P(Levels, SceneRules, testing::Range(1, 8),
                         testing::PrintToStringParamName());

}  // namespace
