/*
 * Plays through the props that the mosquito uses with the action button, and checks what each
 * leaves behind: mission progress, the marker's target, hidden or shown objects, and whether the
 * button is offered again. A test approaches a prop, taps, and then looks at set moments of the
 * action that follows. Approach has to come before the tap, since the button answers to where the
 * mosquito is.
 */
#include "game/data/IDs.h"
#include "game/level/MissionManager.h"
#include "game/props/MisionCage.h"
#include "game/props/MisionWiretap.h"
#include "game/props/MosquitoBot.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr int kStudy = 2;
constexpr int kBedroom = 6;

class Errands : public GameTest {
protected:
    // The place is in the prop's own space, 1.1 in front and 0.6 up, so it follows however the
    // prop is turned in the level. The steps give the button time to answer.
    void Approach(const Component& prop) {
        PlaceMosquito(prop.Object().PointToWorld({0, 0.6f, 1.1f}), prop.Object().Position());
        Step(3);
    }
    void Leave() {
        PlaceMosquito(Find("spot_player").Position(), {});
        Step(3);
    }
    static float Rescues() {
        return MissionManager::ins->GetDataMisionById(IDs::MISSION_RESCUE)->valCurrent;
    }
};

TEST_F(Errands, ACageOpensOnceAndItsCaptivesFlyAway) {
    OpenLevel(kBedroom);
    const auto& cage = Find<MisionCage>("Cage2");
    Approach(cage);
    const Vec3 start = Player().Object().Position();
    Tap(*Hud().btnAction);
    Run(1s);
    EXPECT_EQ(Rescues(), 1);
    EXPECT_THAT(Player().Object().Position(), IsNear(start, 0.01f));
    // The action camera has its own span: still off 1 s after the tap, on at 1.5 s and off again
    // by 3.5 s.
    EXPECT_FALSE(Shown(cage.camAction));
    Run(0.5s);
    EXPECT_TRUE(Shown(cage.camAction));
    Run(2s);
    EXPECT_FALSE(Shown(cage.camAction));

    Leave();
    Approach(cage);
    EXPECT_FALSE(Shown(Hud().btnAction));
    Run(7s);
    for (const auto& captive : cage.mosquitoBots) {
        EXPECT_FALSE(Shown(captive));
        EXPECT_THAT(captive->Object().Position(), IsNear(cage.posHide->Position()));
    }
}

TEST_F(Errands, TheIndicatorLeadsToTheCageThatIsStillShut) {
    // Both orders are played, so a marker that kept to one fixed cage would fail in one of them.
    // Opening the level anew shuts the cages again.
    for (const auto& [first, second] : {std::pair{"Cage1", "Cage2"}, {"Cage2", "Cage1"}}) {
        OpenLevel(kBedroom);
        Approach(Find<MisionCage>(first));
        Tap(*Hud().btnAction);
        Run(1s);
        const Vec3 target = MissionManager::ins->listTargetIndicator.back()->Position();
        EXPECT_THAT(Flat(target), IsNear(Flat(Find(second).Position()))) << first;
    }
}

TEST_F(Errands, TheRecorderStaysAtTheTelephone) {
    for (const int level : {kStudy, kBedroom}) {
        SCOPED_TRACE(level);
        OpenLevel(level);
        const auto& spot = Find<MisionWiretap>("Wiretap");
        Approach(spot);
        Tap(*Hud().btnAction);
        Run(2s);
        EXPECT_FALSE(Shown(spot.visual));
        EXPECT_FALSE(Shown(Hud().joyStick));
        EXPECT_LT(Angle(Player().Object().Forward(), spot.posAction->Forward()), 1);
        Run(3s);
        EXPECT_TRUE(Shown(Hud().joyStick));
        EXPECT_TRUE(Player().CanBeChallenged());

        Leave();
        EXPECT_TRUE(Shown(Player().wiretap));
        // The recorder belongs to the player, yet must not follow: the mosquito is back at its
        // start by now.
        EXPECT_THAT(Player().wiretap->Position(), IsNear(spot.posAction->Position()));
        Approach(spot);
        EXPECT_FALSE(Shown(Hud().btnAction));
    }
}

TEST_F(Errands, AHumanWhoStaysInViewIsOfferedAgainAfterAProp) {
    OpenLevel(kStudy);
    FaceTheHuman();
    SceneObject& jar = Find("Jar");
    const Vec3 home = jar.Position();
    jar.SetPosition(Player().Object().Position() - kUp * 1.3f);
    Step(3);
    // The jar has to take the offer away first, or the last tap would not show that it came back.
    // Neither the human nor the mosquito is moved in between.
    ASSERT_FALSE(Shown(Hud().btnAction));
    jar.SetPosition(home);
    Step(3);
    Tap(*Hud().btnAction);
    EXPECT_TRUE(Player().isAttached);
}

}  // namespace
