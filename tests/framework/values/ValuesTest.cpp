/*
 * Checks chances that are corrected by their own past results, and a number changed by keyed
 * modifiers. The random parts are tested by bounds that hold in every run or by a wide tolerance,
 * and the modifiers by exact products while time passes.
 */
#include "framework/values/BalanceRatio.h"
#include "framework/values/MODableValue.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using namespace Kavo;
using ValuesTest = FrameworkTest;

TEST_F(ValuesTest, ABalancedChanceNeitherRunsAheadNorDriesUp) {
    BalanceRatio ratio(0.25f);
    // Four losses use up what a chance of a quarter allows, so the next result is a certain win.
    for (int i = 0; i < 4; ++i) ratio.Lose();
    EXPECT_TRUE(ratio.Calculate());
    EXPECT_EQ(ratio.total, 6);

    for (int i = 0; i < 1000; ++i) {
        ratio.Calculate();
        ASSERT_LE(ratio.win, ratio.total / 4 + 1);
        ASSERT_LE(ratio.lose, 4);
    }
    BalanceRatio never(0);
    EXPECT_FALSE(never.Calculate());
    EXPECT_EQ(never.total, 0);
}

TEST_F(ValuesTest, AListTriesItsChancesInOrderAndFallsBackOnTheLast) {
    BalanceListRatio list;
    // The chances are sorted upwards to 0, 0.3 and 0.5, and the picks count places in that order.
    // The first never wins, the second takes about a third, and the last gets the rest without
    // being tried, so its total stays 0.
    list.Init(std::array{0.5f, 0.0f, 0.3f});
    std::array<int, 3> picks{};
    for (int i = 0; i < 300; ++i) ++picks.at(list.Calculate());
    EXPECT_EQ(picks[0], 0);
    EXPECT_NEAR(picks[1], 95, 15);
    EXPECT_EQ(list.ListRatio[2].total, 0);

    list.Init(std::array{0.1f, 0.5f, 0.3f}, true);
    EXPECT_EQ(list.ListRatio[0].chance, 0.5f);
}

TEST_F(ValuesTest, ModifiersMergeByKeyAndExpireTogether) {
    MODableValue value(10);
    value.SetValue("a", 5, MODableValue::kForever, false);
    value.SetValue("a", 0.2f);
    value.SetValue("c", -0.2f);
    value.SetValue("a", 0.5f, 3);
    Run(2s);
    value.SetValue("a", 0.5f, 3);
    Run(2.9s);
    // Under one key the larger share counts, 0.5 over 0.2, and setting it again at 2 seconds moved
    // its end to 5. At 4.9 seconds that gives 0.8 * 1.5 * 15 = 18, and at 5.1 seconds 0.8 * 1.2 *
    // 15 = 14.4.
    EXPECT_FLOAT_EQ(value.CurrentValue, 0.8f * 1.5f * 15);
    Run(0.2s);
    EXPECT_FLOAT_EQ(value.CurrentValue, 0.8f * 1.2f * 15);
    value.RemoveValue("a50");
    EXPECT_FLOAT_EQ(value.CurrentValue, 0.8f * 1.2f * 10);
    value.RemoveValue();
    EXPECT_EQ(value.Value(), 10);

    // Its timer outlives it.
    MODableValue(1).SetValue("gone", 1, 0.1f);
    Run(1s);
}

}  // namespace
