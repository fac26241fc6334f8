/*
 * Plays the pipe puzzle on the computer through its panel, by tapping tiles and letting their
 * turns run out. Most tests open the panel, turn tiles and then compare which ones are lit, while
 * some write a tile's openings directly to test the joining rules alone. The rest follow a solved
 * puzzle through the cut scene to the mission's progress, also when the panel is closed early or
 * the mosquito dies.
 */
#include "engine/ui/Image.h"
#include "game/data/IDs.h"
#include "game/minigames/ItemPipe.h"
#include "game/minigames/PuzzlePipePanel.h"
#include "tests/game/minigames/MiniGameTest.h"

using namespace Engine;
using namespace Pirra;
using namespace Velt;
using testing::ElementsAre;

namespace {

/// The tiles to tap, in order.
const std::vector<size_t> kEasySolution{2, 6, 10, 10};
// A tile is turned once for each time it is listed, so tile 4 gets three turns in a row.
const std::vector<size_t> kHardSolution{1, 1, 2, 2, 3, 4, 4, 4, 5, 6, 6, 7, 7, 8, 9, 9, 11, 11};

class Pipes : public MiniGameTest {
protected:
    void OpenPanel(std::string_view computer = "computer") {
        OpenRoom(computer);
        completions = 0;
        // Registered after the room has been opened and the count reset, so that the count belongs
        // to this room.
        ManagerEvent::RegEvent(EventCMD::PIPE_COMPLETED, {kUnowned, [this] { ++completions; }});
        Use("/Computer");
    }
    static PuzzlePipePanel& Panel() { return *Hud().pipePanel; }
    static ItemPipe& Tile(size_t index) { return *Panel().listItemPipe.at(index); }
    void Turn(const std::vector<size_t>& tiles) {
        for (const size_t index : tiles) {
            // Checked before every tap, so a layout that is solved before its last listed turn
            // fails here.
            EXPECT_FALSE(Panel().isCompleted);
            Tap(Tile(index));
            // A tap during a turn is ignored, so a tile listed twice in a row needs its first turn
            // finished.
            Run(0.35s);
        }
    }
    static std::vector<int> Lit() {
        std::vector<int> lit;
        for (const auto& tile : Panel().listItemPipe) {
            // Goes by the sprite on show, not by the tile's state, since a tile lights up some
            // time after it is joined.
            if (tile->btnRotate->img->sprite == tile->sprOn) lit.push_back(tile->index);
        }
        return lit;
    }

    int completions = 0;
};

TEST_F(Pipes, EachLayoutIsSolvedByTurningAndCountsOnce) {
    for (const auto& [computer, solution] :
         {std::pair{"computer", kEasySolution}, std::pair{"computer_hard", kHardSolution}}) {
        SCOPED_TRACE(computer);
        OpenPanel(computer);
        EXPECT_TRUE(Find("/Computer/Screen").IsActiveInHierarchy());
        EXPECT_FALSE(Find("/Computer/ScreenHacked").IsActiveInHierarchy());
        Turn(solution);
        ASSERT_TRUE(Panel().isCompleted);
        for (const auto& tile : Panel().listItemPipe) {
            // The picture's first opening points where the logic has it.
            const float heading = -90.0f * static_cast<float>(tile->listPortalFinal.front());
            // Each step in the direction's value is a further -90 degrees about z, so an opening
            // of value 2 expects the picture at -180.
            EXPECT_THAT(tile->Object().Up(), IsNear(FromEuler({0, 0, heading}) * kUp));
        }
        // A turn off the path checks the solved pipes again.
        Tap(Tile(computer == std::string_view("computer") ? 8 : 10));

        EXPECT_TRUE(RunUntil([] { return !Shown(Panel()); }, 2s));
        EXPECT_TRUE(RunUntil(CanFly, 5s));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(progress[IDs::MISSION_HACK_PC], 1);
        EXPECT_FALSE(Shown(Hud().btnAction));
        EXPECT_FALSE(Find("/Computer/Screen").IsActiveInHierarchy()) << "the lock is open";
        EXPECT_TRUE(Find("/Computer/ScreenHacked").IsActiveInHierarchy());
    }
}

TEST_F(Pipes, OnlyWhatIsStillJoinedToAnEndLightsUp) {
    OpenPanel();
    EXPECT_THAT(Lit(), ElementsAre(0, 1));
    Turn({2});
    EXPECT_THAT(Lit(), ElementsAre(0, 1, 2));

    // Joined, and cut off again before it has lit up.
    Tap(Tile(6));
    Tap(Tile(1));
    Run(1s);
    // With tile 1 turned away, even tile 0, which was lit from the start, goes dark.
    EXPECT_THAT(Lit(), ElementsAre());
}

TEST_F(Pipes, TheRecursiveCheckGoesOnlyOneTileDownwards) {
    using enum ItemPipe::Direction;
    OpenPanel();
    for (const auto& tile : Panel().listItemPipe) {
        // Clears the layout's own openings and lights, so that just the four tiles set below can
        // join.
        tile->listPortalFinal.clear();
        tile->SetState(false);
    }
    // The path runs right from 0 to 1, down to 5 and right to 6; rows are four wide, so 5 lies
    // under 1. Tile 6 is joined to 5 and still stays dark, because the check ends after its step
    // down.
    Tile(0).listPortalFinal = {Right};
    Tile(1).listPortalFinal = {Left, Down};
    Tile(5).listPortalFinal = {Up, Right};
    Tile(6).listPortalFinal = {Left};
    Tile(0).CheckConnect();
    Run(0.4s);
    EXPECT_THAT(Lit(), ElementsAre(0, 1, 5));
}

TEST_F(Pipes, PipesDoNotWrapRoundTheEdge) {
    OpenPanel();
    // Tile 3 ends the first row and tile 4 begins the second: their numbers are neighbours, the
    // tiles are not.
    Tile(3).listPortalFinal = {ItemPipe::Up, ItemPipe::Right};
    Tile(4).listPortalFinal = {ItemPipe::Left};
    EXPECT_EQ(Tile(3).JoinedTo(ItemPipe::Up), nullptr);
    EXPECT_EQ(Tile(3).JoinedTo(ItemPipe::Right), nullptr);
    EXPECT_EQ(Tile(4).JoinedTo(ItemPipe::Left), nullptr);
}

TEST_F(Pipes, ADoubleTapTurnsOnceAndTheTurnOutlastsClosing) {
    OpenPanel();
    Tap(Tile(2));
    // The first turn is still running, so this tap must not add a second one, and closing the
    // panel must not undo the first.
    Tap(Tile(2));
    Tap(*Panel().btnBack);
    Use("/Computer");
    EXPECT_THAT(Tile(2).listPortalFinal, ElementsAre(ItemPipe::Down, ItemPipe::Left));
}

TEST_F(Pipes, ASolutionCountsAlsoWhenThePanelIsClosedOnIt) {
    OpenPanel();
    Turn(kEasySolution);
    Tap(*Panel().btnBack);
    EXPECT_TRUE(RunUntil(CanFly, 7s));
    EXPECT_EQ(progress[IDs::MISSION_HACK_PC], 1);
    EXPECT_FALSE(Shown(Hud().btnAction));
}

TEST_F(Pipes, TheCutSceneGivesNoControlsToADeadMosquito) {
    OpenPanel();
    Turn(kEasySolution);
    Player().Die();
    // Longer than the cut scene needs to hand back the controls, so a joystick that comes late
    // would be caught as well.
    Run(8s);
    EXPECT_EQ(progress[IDs::MISSION_HACK_PC], 1);
    EXPECT_FALSE(Shown(Hud().joyStick));
}

}  // namespace
