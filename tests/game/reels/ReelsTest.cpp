/*
 * Tests the slot reel, the bouncing strip and the grid arithmetic without opening a game level.
 * The reel and the strip are built from small JSON scenes and run on engine time, while the grid
 * functions are called directly.
 */
#include "game/GameTypes.h"
#include "game/reels/GridIndex.h"
#include "game/reels/SlotMachineColumnUI.h"
#include "game/reels/SlotReelScroller.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Zendric;

struct ReelsTest : EngineTest {
    // The scenes name their components by type, so the game's types must be registered before
    // anything is loaded.
    void Register(TypeRegistry& types) override { Velt::RegisterTypes(types); }
    SlotMachineColumnUI& LoadReel() {
        LoadObjects(R"({"name": "Reel", "components": [{"type": "SlotMachineColumnUI",
            "dataItems": [{"id": 10, "icon": "sprites/slot/symbol_0.svg"},
                          {"id": 11, "icon": "sprites/slot/symbol_1.svg"},
                          {"id": 12, "icon": "sprites/slot/symbol_2.svg"}],
            "visualSlots": [{"renderer": "Low", "transform": "Low"}, {"renderer": "Mid", "transform": "Mid"}],
            "movementDatas": [{"durationMove": 1, "curve": [[0, 0], [0.2, -0.5], [1, 4, "OutQuad"]]}],
            "limitBottomY": -2, "scaleBySpace": 1, "limitScale": [0.5, 1.2]}],
          "children": [{"name": "Low", "components": [{"type": "Image"}]},
                       {"name": "Mid", "components": [{"type": "Image"}]}]})");
        return Find<SlotMachineColumnUI>("Reel");
    }
};

TEST_F(ReelsTest, AReelWindsBackSpinsAndStopsOnItsSymbol) {
    SlotMachineColumnUI& reel = LoadReel();
    // An id that no item has, 99, falls back to the first item. Low shows the item before Mid's,
    // wrapping round: for index 0 it is (0 + 2) % 3 = 2.
    for (const auto& [id, index] : {std::pair{12, 2}, {11, 1}, {99, 0}}) {
        reel.SetItemDestination(id);
        reel.StartMove();
        Run(0.6s);
        // At 0.6 s the stretch from 0.2 to 1 is half done. OutQuad makes that 0.75, so -0.5 + 4.5
        // * 0.75 = 2.875; a straight line would reach only 1.75.
        EXPECT_GT(reel.tParam, 2);
        Run(0.5s);
        EXPECT_EQ(Find<Image>("Mid").sprite, reel.dataItems[index].icon);
        EXPECT_EQ(Find<Image>("Low").sprite, reel.dataItems[(index + 2) % 3].icon);
        EXPECT_EQ(Find("Mid").LocalPosition(), Vec3());
        EXPECT_EQ(Find("Mid").LocalScale().x, 1.2f);
    }
    // Set directly, without the curve: a position below zero must still pick an item that exists.
    reel.UpdateScrollByTParam(-1.5f);
    EXPECT_EQ(Find<Image>("Mid").sprite, reel.dataItems[1].icon);
    EXPECT_FALSE(Find("Low").IsActive());
}

TEST_F(ReelsTest, AReelWithoutSymbolsOrStylesSaysSo) {
    SlotMachineColumnUI& reel = LoadReel();
    reel.dataItems.clear();
    reel.movementDatas.clear();
    // Plain frames must get by with both lists empty; only the calls below throw.
    Step(5);
    ExpectError("no symbols");
    EXPECT_THROW(reel.SetItemDestination(1), std::logic_error);
    EXPECT_THROW(reel.StartMove(), std::logic_error);
}

TEST_F(ReelsTest, AScrollerBouncesAndComesHomeAlsoWhenItIsRestarted) {
    LoadObjects(R"({"name": "Strip", "rect": {"position": [5, 10]},
                    "components": [{"type": "SlotReelScroller", "content": "."}]})");
    const RectTransform& strip = RectOf(Find("Strip"));
    Run(0.6s);
    EXPECT_NEAR(strip.AnchoredPosition().y, 50, 8);
    // Restarted away from home, with y near 50. The strip must still return to its first place,
    // not to where the restart caught it.
    Find<SlotReelScroller>("Strip").StartScrolling();
    Run(2.1s);
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(5, 10));
}

TEST(GridIndexTest, NeighboursGoClockwiseAndStopAtTheEdges) {
    // Three rows of four.
    const std::pair<int, std::vector<int>> cases[] = {
        {5, {1, 2, 6, 10, 9, 8, 4, 0}}, {0, {1, 5, 4}},   {3, {7, 6, 2}},
        {4, {0, 1, 5, 9, 8}},           {11, {7, 10, 6}}, {-1, {}},
    };
    for (const auto& [cell, neighbours] : cases) {
        std::array<int, 8> around{};
        // Around has to set the count even for a cell off the grid, as -1 would make the range
        // below invalid.
        int count = -1;
        GridIndex::Around(cell, 3, 4, around, count);
        EXPECT_EQ(std::vector(around.begin(), around.begin() + count), neighbours) << cell;
    }
    // No columns is refused, since a row is the cell divided by their number.
    EXPECT_THROW(GridIndex::GetRow(1, 3, 0), std::invalid_argument);
}

}  // namespace
