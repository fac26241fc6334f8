/*
 * Plays the first level's lessons and hints through real touches. Swipes starting on the left fly
 * and swipes near the middle turn the view; the hand picture shows where to tap next. The tests
 * follow the hints from finding the human to the bite and the throw, and then check how little a
 * more advanced player is told. Hint reads the caption as the player sees it, so a hidden one
 * counts as no hint.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatPanel.h"
#include "game/level/Definite.h"
#include "game/tutorial/FirstLevelHints.h"
#include "game/tutorial/TutorialPanel.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

class Tutorial : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Open(Definite::nameScenesGamePlay.front());
    }

    static Pirra::TutorialPanel& Panel() { return Find<Pirra::TutorialPanel>("Hud/Tutorial"); }
    static FirstLevelHints& Hints() { return Find<FirstLevelHints>("Hud/Hints"); }
    static std::string Hint() { return Shown(Hints().caption) ? Hints().label->GetText() : ""; }

    /// From a point given as parts of the screen.
    void Swipe(const Vec2& from, const Vec2& pixels) {
        Press(from * Service<Screen>().Size());
        Drag(pixels);
        Run(0.2s);
        Lift();
    }
    void Fly() { Swipe({0.2f, 0.3f}, {0, 60}); }
    void Look() { Swipe({0.6f, 0.5f}, {20, 0}); }

    // Taps the hand's own position instead of a known button, so a hand pointing to the wrong
    // place makes the following checks fail.
    void TapWhereTheHandPoints() {
        ASSERT_TRUE(RunUntil([] { return Shown(Hud().imgTutHand); }, 2s));
        Step();
        Tap(Vec2(Hud().imgTutHand->Position()));
    }
};

TEST_F(Tutorial, EachLessonEndsWhenItIsDoneAndStaysDone) {
    Look();
    EXPECT_FALSE(Shown(Panel().nRotate));
    EXPECT_TRUE(Shown(Panel().nTutMove));
    // One lesson is done and one is left, so the info area must still be hidden; it appears once
    // both are done.
    EXPECT_FALSE(Shown(Hud().infoArea));

    Restart();
    Open(Definite::nameScenesGamePlay.front());
    EXPECT_FALSE(Shown(Panel().nRotate));
    Fly();
    Step(5);
    EXPECT_FALSE(Shown(Panel().nTutMove));
    EXPECT_FALSE(Shown(Panel().imgBG));
    EXPECT_EQ(Panel().nHandle->color.a, 1);
    EXPECT_TRUE(Shown(Hud().infoArea));
    EXPECT_TRUE(Shown(Find("Hud/Missions/Row")));
}

TEST_F(Tutorial, TheHandAndTheHintsLeadThroughTheBiteAndTheThrow) {
    // An item that is not owned is offered by another of the slot's buttons.
    Saved().listItemHave.clear();
    Fly();
    Look();
    EXPECT_EQ(Hint(), Hints().findHuman);

    FaceTheHuman();
    EXPECT_EQ(Hint(), Hints().land);
    TapWhereTheHandPoints();
    ASSERT_TRUE(Player().isAttached);
    EXPECT_EQ(Hint(), "");
    // The count keeps a bite that never ends from looping forever; normally the loop stops when
    // the mosquito lets go.
    for (int tap = 0; tap < 40 && Player().isAttached; ++tap) Tap(Service<Screen>().Size() * 0.9f);
    ASSERT_EQ(Player().currentBlood, PlayerControl::kLoad) << "a tap counts anywhere";

    ProvokeFight();
    EXPECT_EQ(Hint(), Hints().pickItem);
    // The hand leads twice here: the first tap picks a weapon and the second throws it.
    TapWhereTheHandPoints();
    ASSERT_TRUE(Player().currentWeapon);
    TapWhereTheHandPoints();
    EXPECT_TRUE(Player().isAttacking);
    EXPECT_FALSE(Shown(Hud().imgTutHand));
    EXPECT_EQ(Hint(), Hints().dodge);
}

TEST_F(Tutorial, APlayerWhoHasWonALevelIsOnlyToldToTakeAFullBellyToTheJar) {
    OpenLevel(3);
    FaceTheHuman();
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(Shown(Hud().imgTutHand));

    // The jar here wants more than a belly holds, so the bite is refused once it is full.
    Tap(*Hud().btnAction);
    for (int tap = 0; tap < 60 && Player().isAttached; ++tap) Tap(Service<Screen>().Size() * 0.9f);
    ASSERT_TRUE(Player().isFullBlood);
    // An empty text would equal what Hint gives for a hidden caption, and the wait below would
    // then prove nothing.
    ASSERT_FALSE(Hints().findJarLater.empty());
    ASSERT_TRUE(RunUntil([] { return Hint() == Hints().findJarLater; }, 5s));
}

}  // namespace
