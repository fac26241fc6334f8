/*
 * Checks the mission list and the on-screen mission markers by playing real levels and reading
 * back what is drawn. The fixture opens level 1 before each test; two tests then open another
 * level or switch the human off. The helpers look the scene up afresh on each call, so they still
 * fit after a level change. Tests place the mosquito, let the game run until the markers settle,
 * then compare screen positions in pixels. Mission 0 of level 1 is the blood to suck and mission 1
 * the jar, and the tests rely on that order.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/IDs.h"
#include "game/hud/ExpandableList.h"
#include "game/hud/IndicatorBadge.h"
#include "game/hud/MissionGamePlay.h"
#include "game/hud/TargetIndicator.h"
#include "game/level/MissionManager.h"
#include "game/props/ItemInteract.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;
using testing::ElementsAre;

namespace {

class MissionDisplay : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OpenLevel(1);
    }

    static ExpandableList& List() { return Find<ExpandableList>("Hud/Missions/List"); }
    /// From the top down.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto* row : List().Object().GetAllInChildren<MissionGamePlay>()) {
            rows.push_back(row->txtSign->GetText() + " " + row->txtDes->GetText());
        }
        return rows;
    }

    // Uses at(), so a mission without an indicator throws instead of reading past the list.
    static TargetIndicator& Indicator(size_t mission) {
        return *UIGamePlay::ins->listIndicator.at(mission);
    }
    static SceneObject& Badge(size_t mission) {
        return Indicator(mission).Object().GetInChildren<IndicatorBadge>()->Object();
    }
    static Vec2 OnScreen(const SceneObject& object) {
        return Hud().GetMainCamera().WorldToScreen(object.Position());
    }

    /// Looks past the jar by some degrees to the right, from the middle of the room.
    void LookPastTheJar(float degrees) {
        const Vec3 place{0, 2.5f, 0};
        const Vec3 toJar = Indicator(1).target->Position() - place;
        // The direction to the jar is turned about the vertical axis before it is added back to
        // the place. The look keeps its slope and changes its heading alone: 0 faces the target of
        // mission 1, 180 faces away from it.
        PlaceMosquito(place, place + FromEuler({0, degrees, 0}) * toJar);
        Run(1s);
    }
};

// The comparisons are strict, so two rectangles that merely share an edge do not count as
// overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

TEST_F(MissionDisplay, TheListUnfoldsAndAFinishedMissionMakesWayForTheNext) {
    EXPECT_THAT(Rows(), ElementsAre("A Suck blood 0/100"));
    Tap(*List().arrowButton);
    EXPECT_THAT(Rows(), ElementsAre("A Suck blood 0/100", "B Fill the jar 0/100"));
    Tap(*List().arrowButton);

    // Progress goes to the second mission while the list is folded. Its 40 must still be there
    // when the first mission is finished and the second takes the top row.
    ReportProgress(IDs::MISSION_FILL_BLOOD, 40);
    ReportProgress(IDs::MISSION_SUCK_BLOOD, 100);
    Run(1s);
    EXPECT_THAT(Rows(), ElementsAre("B Fill the jar 40/100"));
    Tap(*List().arrowButton);
    // Unfolded again, the list still holds the finished mission, now below the open one.
    EXPECT_THAT(Rows(), ElementsAre("B Fill the jar 40/100", "A Suck blood 100/100"));
    EXPECT_FALSE(Shown(Indicator(0)));
    EXPECT_TRUE(Shown(Indicator(1)));
    EXPECT_EQ(Indicator(1).txtNameMision->GetText(), "B");
}

TEST_F(MissionDisplay, TheCarriedBloodDrainsAsItIsPoured) {
    Player().currentBlood = PlayerControl::kLoad;
    const Vec3 spout = Find<ItemInteract>("Jar").posAction->Position();
    PlaceMosquito(spout, spout + kForward);
    Step(3);
    Tap(*Hud().btnAction);
    // Waits for 50 or less, not for exactly 50, because one step may pour several units. The label
    // is then compared with the live amount, whatever that has become.
    ASSERT_TRUE(RunUntil([] { return Player().currentBlood <= 50; }));
    EXPECT_EQ(Hud().txtBlood->GetText(), std::to_string(Player().currentBlood));
}

TEST_F(MissionDisplay, AnIndicatorSitsOnItsTargetOrPointsToItFromTheEdge) {
    const TargetIndicator& jar = Indicator(1);
    LookPastTheJar(20);
    EXPECT_THAT(Vec2(jar.Object().Position()), IsNear(OnScreen(*jar.target), 1));
    EXPECT_FALSE(Shown(jar.OffScreenTargetIndicator));

    const float middle = Service<Screen>().Size().x / 2;
    for (const float side : {-1.0f, 1.0f}) {
        // Looking left puts the jar on the right and the other way round, hence the minus sign.
        // With side 1 the look turns 75 degrees left and the marker is expected at the right edge.
        LookPastTheJar(-75 * side);
        ASSERT_TRUE(Shown(jar.OffScreenTargetIndicator));
        // Multiplying by side folds both edges into one check. On a screen 1280 wide the middle is
        // 640, so the marker must lie beyond 960 on the right or below 320 on the left.
        EXPECT_GT((jar.Object().Position().x - middle) * side, middle / 2);
        // The arrow's own up direction must point outwards; 0.9 allows it to lean about 25 degrees
        // from the horizontal.
        EXPECT_GT((jar.OffScreenTargetIndicator->Object().Rotation() * kUp).x * side, 0.9f);
        EXPECT_THAT(jar.txtDis->GetText(), testing::MatchesRegex("[5-9]m"));
    }
}

TEST_F(MissionDisplay, WhereverOneLooksTheBadgesAreInPlainSight) {
    OpenLevel(7);
    // So that no fight begins and the markers hold still.
    Human().Object().SetActive(false);
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
        Service<Screen>().width = width;
        Service<Screen>().height = height;
        const Rect screen{{}, Service<Screen>().Size()};
        // Takes 24 headings for each of the three screen shapes. As they make a full turn, it does
        // not matter where the target of mission 1 lies in this level.
        for (float degrees = 0; degrees < 360; degrees += 15) {
            SCOPED_TRACE(fmt::format("{}x{}, {} degrees", width, height, degrees));
            LookPastTheJar(degrees);
            for (size_t mission = 0; mission < 5; ++mission) {
                ASSERT_TRUE(Shown(Indicator(mission)));
                const Rect badge = RectOf(Badge(mission)).ScreenRect();
                EXPECT_TRUE(screen.Contains(badge.min) && screen.Contains(badge.max));
                EXPECT_FALSE(badge.Contains(OnScreen(Player().Object())));
                for (const char* control :
                     {"Hud/Stick/Base", "Hud/Missions/List", "Hud/Boosters"}) {
                    EXPECT_FALSE(Overlap(badge, RectOf(Find(control)).ScreenRect())) << control;
                }
                // Compares with the earlier missions alone, so each of the ten pairs is measured
                // once and no badge is measured against itself. Centres must be more than one
                // badge width apart.
                for (size_t other = 0; other < mission; ++other)
                    EXPECT_GT(glm::distance(badge.Center(), CenterOf(Badge(other))),
                              badge.Size().x);
            }
        }
    }
}

TEST_F(MissionDisplay, AMarkerOutOfSightStepsAsideAlongTheEdgeNotUpOverTheMosquito) {
    // So that no fight begins and the markers hold still.
    Human().Object().SetActive(false);
    const Vec3 jar = Indicator(1).target->Position();
    // Flying away from the jar: its marker comes down to the bottom edge, under the mosquito, and
    // must not come up over it, where it would read as a target in sight.
    for (const float aside : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) {
        SCOPED_TRACE(aside);
        const Vec3 place = jar + Vec3(6, 1, 0);
        // The place is 6 units from the jar along x and the look goes on along x, so the jar stays
        // behind. An aside of 0.6 turns the look by about 31 degrees to one side.
        PlaceMosquito(place, place + Vec3(1, 0, aside));
        Run(1s);
        ASSERT_TRUE(Indicator(1).isOutSight);
        const Vec2 mosquito = OnScreen(Player().Object());
        const Vec2 badge = CenterOf(Badge(1));
        const float width = RectOf(Badge(1)).ScreenRect().Size().x;
        // Fails only when both hold: the badge is less than its own width from the mosquito
        // sideways, and it is higher on the screen. Being below it or well to the side is fine.
        EXPECT_FALSE(std::abs(badge.x - mosquito.x) < width && badge.y > mosquito.y)
            << testing::PrintToString(badge);
    }
}

}  // namespace
