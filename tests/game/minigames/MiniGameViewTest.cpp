/*
 * Runs three checks against the four mini-games listed at the end, as pairs of a prop in the room
 * and the view it opens. The fixture opens the room, uses the prop and insists that the view is
 * up, so a test body starts inside the mini-game. The checks cover the view's hold on all input,
 * the place of its buttons and its giving way to a fight, a death or the win.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/minigames/MiniGameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

struct Game {
    std::string prop;
    std::string view;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure names the view instead
// of dumping the bytes of the struct.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.view;
}

class EveryMiniGame : public MiniGameTest, public testing::WithParamInterface<Game> {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        OpenRoom();
        Use(GetParam().prop);
        ASSERT_TRUE(View().IsActiveInHierarchy());
    }
    // Looked up on every call rather than kept, so that it still holds after a test has opened the
    // room again.
    static SceneObject& View() { return Find(GetParam().view); }
};

TEST_P(EveryMiniGame, TakesAllInputUntilClosedAndCanBeOpenedAgain) {
    const Vec2 screen = Service<Screen>().Size();
    const Canvas* own = View().GetInChildren<Canvas>();
    const Rect covered = RectOf(own ? *own : *View().GetInParents<Canvas>()).ScreenRect();
    EXPECT_THAT(covered.min, IsNear(Vec2(0)));
    EXPECT_THAT(covered.max, IsNear(screen));
    // One unit inside two opposite corners, a touch may hit nothing or a part of this view, but
    // not a part of another one.
    for (const Vec2& corner : {Vec2(1), screen - 1.0f}) {
        const SceneObject* target = Pointers::TargetAt(corner);
        EXPECT_TRUE(!target || target->IsBelow(View()));
    }
    const Vec3 place = Player().Object().Position();
    Service<Input>().PressKey(Key::S);
    Run(0.5s);
    Service<Input>().ReleaseKey(Key::S);
    EXPECT_THAT(Player().Object().Position(), IsNear(place));

    Tap(*View().Find("Close"));
    EXPECT_FALSE(View().IsActive());
    EXPECT_TRUE(CanFly());
    // The mosquito has not left the prop, so the button opens the view again without another
    // flight.
    Tap(*Hud().btnAction);
    EXPECT_TRUE(View().IsActive());
    EXPECT_TRUE(progress.empty());
}

TEST_P(EveryMiniGame, NoButtonLiesUnderTheActionButton) {
    // A second tap on the action button, late or doubled, must not play the game for the player.
    Rect action = RectOf(*Hud().btnAction).ScreenRect();
    // A tenth comes off every side, so that rims which barely touch do not count: of a button 100
    // wide, the middle 80 is checked.
    const Vec2 inset = action.Size() * 0.1f;
    action = {action.min + inset, action.max - inset};
    for (const Button* button : View().GetAllInChildren<Button>()) {
        if (!button->Object().IsActiveInHierarchy()) continue;
        EXPECT_TRUE(RectOf(*button).ScreenRect().Overlap(action).IsEmpty())
            << button->Object().Path();
    }
}

TEST_P(EveryMiniGame, MakesWayForAFightADeathAndTheWin) {
    const std::function<void()> interruptions[]{
        [] {
            Player().currentEnemy = Human().enemy;
            GameManager::instance->SetUpBeforeCombat();
        },
        [] { Player().Die(); },
        [] { ManagerEvent::RaiseEvent(EventCMD::EVENT_SHOW_POP_UP_WIN); },
    };
    for (const auto& interrupt : interruptions) {
        interrupt();
        Step();
        EXPECT_FALSE(View().IsActive());
        EXPECT_TRUE(Hud().GetCanvas().IsEnabled());
        EXPECT_FALSE(Player().isDoingCinematic);
        if (!Player().CanBeChallenged()) EXPECT_FALSE(Shown(Hud().btnAction));
        // A fresh room for the next pass, so that an enemy, a death or a win does not carry over
        // into it.
        OpenRoom();
        Use(GetParam().prop);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryMiniGame,
                         testing::Values(Game{"/FuseBox", "/WirePanel"},
                                         Game{"/Computer", "/PipePanel"},
                                         Game{"/LineBox", "/LineView"},
                                         Game{"/PhotoSpot", "/PhotoView"}));

}  // namespace
