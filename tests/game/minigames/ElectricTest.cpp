/*
 * Plays the two electrical minigames, cutting wires in a panel and joining coloured lines in a
 * view of their own, through taps and drags on the screen. Both fixtures open the shared test room
 * and use the prop, and the tests then compare what was reported for the electric mission with
 * what is shown. Timing, repeated or crossed fingers and a small screen are covered because each
 * could count a result twice or not at all.
 */
#include "app/Options.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/data/IDs.h"
#include "game/minigames/ElectricPanel.h"
#include "game/minigames/LineElectricPiece.h"
#include "game/props/MisionLineElectric.h"
#include "tests/game/minigames/MiniGameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

class Wires : public MiniGameTest {
protected:
    void OpenPanel() {
        OpenRoom("computer", "FuseBox");
        Use("/FuseBox");
    }
    static ElectricPanel& Panel() { return *Hud().electricPanel; }
};

TEST_F(Wires, TheFourthCutStopsTheFansAndPlaysTheirScene) {
    OpenPanel();
    int cuts = 0;
    ManagerEvent::RegEvent(EventCMD::CUT_ELECTRIC, {kUnowned, [&] { ++cuts; }});
    SceneObject& fanRig = SceneObject::Create("FanRig");
    // It starts out inactive, so finding it active later proves that the last cut switched it on.
    fanRig.SetActive(false);
    GameManager::instance->fanRig = fanRig;

    // The wires are cut out of order and the panel is closed before the last one. The single tap
    // after reopening finishes the job only if the earlier three cuts were kept.
    for (const size_t wire : {2, 0, 3}) {
        Tap(*Panel().btnCut[wire]);
        EXPECT_TRUE(Shown(Panel().spotLeft[wire]) && Shown(Panel().spotRight[wire]));
    }
    Tap(Find("/WirePanel/Close"));
    EXPECT_EQ(cuts, 0);
    Use("/FuseBox");
    Tap(*Panel().btnCut[1]);

    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(progress[IDs::MISSION_ELECTRIC], 1);
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_TRUE(fanRig.IsActive());
    EXPECT_TRUE(Player().isDoingCinematic);
    EXPECT_TRUE(RunUntil(CanFly, 4s));
    EXPECT_FALSE(Shown(Hud().btnAction));
}

TEST_F(Wires, SkippingFinishesItUncut) {
    OpenPanel();
    Tap(*Panel().btnSkip);
    EXPECT_EQ(progress[IDs::MISSION_ELECTRIC], 1);
    EXPECT_TRUE(CanFly());
}

TEST_F(Wires, TheHintReturnsToAWholeWireThreeSecondsAfterTheLatestCut) {
    OpenPanel();
    // The second cut comes 2.8 s after the first and starts the wait afresh. The hint is still
    // hidden 5.6 s after the first cut and returns by 3.1 s after the second.
    for (const size_t wire : {0, 1}) {
        Tap(*Panel().btnCut[wire]);
        Run(2.8s);
        EXPECT_FALSE(Shown(Panel().hand) || Shown(Panel().text));
    }
    Run(0.3s);
    EXPECT_TRUE(Shown(Panel().hand) && Shown(Panel().text));
    // Wires 0 and 1 are cut, so the hand has to point at 2, the first that is still whole.
    EXPECT_THAT(CenterOf(*Panel().hand), IsNear(CenterOf(Panel().btnCut[2]->Object()), 1));
}

class Lines : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        OpenRoom();
        Use("/LineBox");
    }
    static LineElectricPiece& Piece(const std::string& name) {
        return Find<LineElectricPiece>("/LineView/" + name + "/End");
    }
    static Vec2 At(const std::string& name) {
        return Find<Camera>("/LineCamera").WorldToScreen(Piece(name).Object().Position());
    }
    static bool IsAtRest(const std::string& name) {
        return Vec2(Piece(name).LooseEnd()) == Piece(name).posInit;
    }
    // Leaves the finger down, so a test can look at the line in mid-drag or add a second finger;
    // Join is the same with the finger lifted.
    void Pull(const std::string& from, const std::string& to) {
        Press(At(from));
        Drag(At(to) - At(from));
    }
    void Join(const std::string& from, const std::string& to) {
        Pull(from, to);
        Lift();
    }
};

TEST_F(Lines, FourMatchesFromEitherSideCompleteTheMissionAndCloseTheView) {
    Join("RedPlug", "RedSocket");
    EXPECT_EQ(Piece("RedPlug").LooseEnd(), Piece("RedSocket").LooseEnd());
    EXPECT_TRUE(Shown(Piece("RedSocket").tickV));
    EXPECT_FALSE(Shown(Piece("RedPlug").objTut));
    // Red is already joined, so this must not count again. After four joins only three colours are
    // done, and the mission still waits for yellow.
    Join("RedSocket", "RedPlug");
    Join("BlueSocket", "BluePlug");
    Join("GreenPlug", "GreenSocket");
    EXPECT_EQ(progress[IDs::MISSION_ELECTRIC], 0);

    Join("YellowPlug", "YellowSocket");
    EXPECT_EQ(progress[IDs::MISSION_ELECTRIC], 1);
    EXPECT_TRUE(RunUntil(CanFly, 2s));
    EXPECT_FALSE(Shown(Hud().btnAction));
}

TEST_F(Lines, OnTheSmallestScreenAMouseStillJoinsEveryLine) {
    Service<Screen>().width = Options::kSmallestWidth;
    Service<Screen>().height = Options::kSmallestHeight;
    // The steps let the new size take effect before screen positions are worked out from it.
    Step(2);
    // A mouse points at whole pixels.
    const auto pixel = [](const std::string& name) { return glm::round(At(name)); };
    for (const std::string colour : {"Red", "Yellow", "Green", "Blue"}) {
        Press(pixel(colour + "Plug"));
        Drag(pixel(colour + "Socket") - pixel(colour + "Plug"));
        Lift();
    }
    EXPECT_EQ(progress[IDs::MISSION_ELECTRIC], 1);
}

TEST_F(Lines, ALineSpringsBackFromAnythingButItsMatch) {
    // The drops are a socket of another colour, a point ten pixels from the plug itself on both
    // axes, and a spot near the screen's corner.
    for (const Vec2& drop : {At("BlueSocket"), At("RedPlug") + 10.0f, Vec2(5, 5)}) {
        Press(At("RedPlug"));
        Drag(drop - At("RedPlug"));
        EXPECT_FALSE(IsAtRest("RedPlug"));
        Lift();
        EXPECT_TRUE(IsAtRest("RedPlug"));
    }
    EXPECT_EQ(Find<MisionLineElectric>("/LineBox").pointCurrent, 0);
}

TEST_F(Lines, WithASecondFingerEveryLineReturnsToItsOwnStart) {
    // The first finger carries the red line onto the blue plug, which the second press then takes.
    Pull("RedPlug", "BluePlug");
    Press(At("BluePlug"), 1);
    Lift(1);
    // The second finger has already lifted, so this ends the red drag. Each line must go back to
    // its own start, not to where the other one was.
    Lift();
    EXPECT_TRUE(IsAtRest("RedPlug"));
    EXPECT_TRUE(IsAtRest("BluePlug"));
}

TEST_F(Lines, SkippingReportsTheMissionOnce) {
    Tap(Find("/LineView/Skip"));
    // The second tap comes while the view may still be closing and must add nothing to the
    // progress.
    Tap(Find("/LineView/Skip"));
    EXPECT_EQ(progress[IDs::MISSION_ELECTRIC], 1);
    EXPECT_TRUE(RunUntil(CanFly, 2s));
}

}  // namespace
