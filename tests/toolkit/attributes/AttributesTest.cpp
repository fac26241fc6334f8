/*
 * Checks how attributes grow with a level, first alone, then as rows of a table read from JSON,
 * and last as a container that sums them by id.
 */
#include <gmock/gmock.h>

#include "toolkit/attributes/AttributesCollection.h"
#include "toolkit/attributes/AttributesContainer.h"

using namespace Utilities::Pattern::Data;

namespace {

TEST(Attributes, GrowFromTheirUnlockLevelUpToTheirCap) {
    // At level 4, two levels past the unlocking, the value is 10 + 2 * 5 = 20. The cap of 7 limits
    // the growth and not the total, hence 17. With an unlock level of 0, growth counts from level
    // 1: 1 + 2 * 2 = 5 at level 3.
    const std::tuple<BaseAttribute, int, float> cases[] = {
        {{1, 10, 2, 5}, 1, 0},     {{1, 10, 2, 5}, 2, 10}, {{1, 10, 2, 5}, 4, 20},
        {{1, 10, 2, 5, 7}, 4, 17}, {{1, 1, 0, 2}, 0, 0},   {{1, 1, 0, 2}, 3, 5},
    };
    for (const auto& [stat, level, value] : cases) EXPECT_EQ(stat.GetValue(level), value);
    EXPECT_EQ(BaseAttribute(1, 10, 0, 5.126f).GetDescription(1, 2), "10 (+5.13)");
    EXPECT_EQ(BaseAttribute(1, 12.5f, 0, -1).GetDescription(1, 2), "12.5");
}

TEST(Attributes, ARowsArraysStandInOnlyForZeros) {
    const auto table = Engine::FromJson<AttributesCollection<AttributeParse>>(R"({"Attributes": [
        {"id": 1, "value": 2.5, "increases": [1, 4]},
        {"id": 2, "value": 1, "increase": 2, "increases": [1, 4]}]})");
    // The row has no increase of its own, so entry 1 of the array serves: 2.5 + 2 * 4 = 10.5.
    EXPECT_EQ(table.GetAtt(1)->GetValue(3, {.increaseIndex = 1}), 10.5f);
    // Its own increase of 2 wins over the array: 1 + 2 * 2 = 5.
    EXPECT_EQ(table.GetAtt(2)->GetValue(3, {.increaseIndex = 1}), 5);
    EXPECT_THROW(table.GetAtt(1)->GetValue(3, {.increaseIndex = 2}), std::out_of_range);
    EXPECT_EQ(table.GetAtt(2)->GetDescription(1, 2), "1 (<color=#299110>+2</color>)");
    EXPECT_EQ(table.GetAttIntValue(1, -1), 2);
    EXPECT_EQ(table.GetAttValue(9, -1), -1);
    EXPECT_EQ(AttributeParseExtenstion::LogValues(table.Attributes),
              "Id:1, Value:2.5, Increase:0, Max:0\nId:2, Value:1, Increase:2, Max:0");
}

TEST(Attributes, AContainerSumsStatsOfOneId) {
    AttributesContainer<BaseAttribute> stats;
    stats.Add({{4, 1, 0, 1}, {5, 0.5f}, {4, 10}});
    // At level 3 the two stats of id 4 give 1 + 2 * 1 = 3 and 10, together 13.
    EXPECT_EQ(stats.AssembleAtts(3), (std::map<int, float>{{4, 13}, {5, 0.5f}}));
    EXPECT_EQ(stats.LogValues(), "Id:4, Value:1/Id:5, Value:0.5/Id:4, Value:10");
    // The first stat of the id alone, not the sum.
    EXPECT_EQ(stats.GetAttIntValue(4, 3, -1), 3);
    EXPECT_FALSE(stats.GetAttBoolValue(5, true));
    EXPECT_EQ(stats.GetAttByIndex(3), nullptr);
}

}  // namespace
