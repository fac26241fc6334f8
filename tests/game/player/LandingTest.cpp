#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/player/EnemyDetection.h"
#include "game/tutorial/FirstLevelHints.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Engine;
using namespace Velt;

/// Where a player has the human on screen, and how the button answers.
class Landing : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Open(1);
    }
    void Open(int level) {
        OpenLevel(level);
        // The human stands still, so that each place is where the case says.
        Human().Object().Require<NavAgent>().SetEnabled(false);
    }

    /// Hovers at a place round the human, in its own space, with the human `offCentre` degrees
    /// right of the middle of the screen, and the body turned sideways to the view, as it is after
    /// flying to one side.
    void HoverRound(const Vec3& local, float offCentre) {
        // Nothing is seen while the view is aimed.
        EnemyDetection& detection = *Player().enemyDetection;
        detection.SetEnabled(false);
        HoverSeeing(Human().Object().PointToWorld(local), Human().Object().Position(), offCentre);
        Player().Object().SetEuler({0, Heading(Eye().Forward()) + 90, 0});
        detection.SetEnabled(true);
    }

    static const SceneObject& Eye() { return Hud().GetMainCamera().Object(); }
    static float OffCentre() { return GameTest::OffCentre(Human().Object().Position()); }

    static FirstLevelHints& Hints() { return Find<FirstLevelHints>("Hud/Hints"); }
    static std::string Hint() { return Shown(Hints().caption) ? Hints().label->GetText() : ""; }
};

TEST_F(Landing, TheButtonComesWithTheHumanNearTheMiddleOfTheScreenFromAnySide) {
    // The human's own space: forward is where the human faces, its feet at the origin.
    struct Case {
        const char* name;
        Vec3 local;
    };
    const Case cases[]{
        {"behind, at the back", {0, 2.5f, -2}},
        {"beside, at the shoulder", {2, 3.5f, 0}},
        {"in front, low", {-0.5f, 1.2f, 2}},
        {"above the head", {1, 5, -1.5f}},
    };
    // Gus, then Nora at her shelf; only the first level has hints.
    for (const int level : {1, 2}) {
        if (level > 1) Open(level);
        for (const Case& place : cases) {
            for (const float offCentre : {-20.0f, 20.0f}) {
                SCOPED_TRACE(testing::Message() << "level " << level << ", " << place.name << ", "
                                                << offCentre << " off centre");
                HoverRound(place.local, offCentre);
                ASSERT_NEAR(OffCentre(), offCentre, 2);
                EXPECT_TRUE(RunUntil([] { return Shown(Hud().btnAction); }, 1s));
                if (level == 1) EXPECT_EQ(Hint(), Hints().land);
                // Away again, so that the next case comes into view afresh.
                PlaceMosquito(Human().Object().Position() + Vec3(0, 9, 0), {});
                Step(5);
            }
        }
    }
}

TEST_F(Landing, AHumanInReachButAsideIsPointedOutAndNotOffered) {
    HoverRound({2, 2.5f, 0}, 70);
    Run(0.5s);
    EXPECT_FALSE(Shown(Hud().btnAction));
    EXPECT_EQ(Hint(), Hints().turnToHuman);

    // Out of reach, the hint goes back to finding him.
    HoverRound({0, 2.5f, -9}, 70);
    Run(0.5s);
    EXPECT_EQ(Hint(), Hints().findHuman);
}

TEST_F(Landing, AHoveringMosquitoTurnsLevelToWhereTheCameraLooks) {
    HoverRound({0, 2.5f, -3}, 0);
    Player().Object().SetEuler({30, Heading(Eye().Forward()) - 120, 0});
    Run(1s);
    const Vec3 body = Player().Object().Forward();
    EXPECT_NEAR(DeltaAngle(Heading(Eye().Forward()), Heading(body)), 0, 3);
    EXPECT_NEAR(body.y, 0, 0.02f);
}

}  // namespace
