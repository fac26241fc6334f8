/*
 * Checks small helpers, each on its own: colours and texts, the memory report, asset lists,
 * lifetime listeners and the frame rate benchmark. Those that are components run in the stepped
 * application, and errors that a helper is meant to log are taken by ExpectError.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/helpers/AssetsList.h"
#include "toolkit/helpers/Benchmark.h"
#include "toolkit/helpers/ColorHelper.h"
#include "toolkit/helpers/LifetimeTracker.h"
#include "toolkit/helpers/MiscHelper.h"
#include "toolkit/helpers/ObjectCopier.h"

using namespace Engine;
using namespace Utilities;

namespace {

using Helpers = ToolkitTest;

TEST_F(Helpers, ColoursGoBetweenTextAndNumbers) {
    using namespace ColorHelper;
    // Red sits in the highest byte and alpha in the lowest. The cast is needed because this value
    // is above the largest int.
    EXPECT_EQ(ColorToInt(HexToColor("0xF1020380")), static_cast<int>(0xF1020380));
    // The odd seventh digit is ignored, and alpha is full.
    EXPECT_EQ(ColorToInt(HexToColor("#0102034")), 0x010203FF);
    EXPECT_EQ(ToHex(IntToColor(ColorToInt(CGBlue))), "007AA5");
    // Channels are clamped to 0 to 1 before packing, so 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(ColorToInt({0, 2, -1, 0}), 0x00FF0000);
    for (const char* bad : {"#FFF", "GG0000"}) EXPECT_THROW(HexToColor(bad), std::invalid_argument);
}

TEST_F(Helpers, TakesTextsApartAndPutsThemTogether) {
    // Text, the first number in it, and the rest. The number is cut out wherever it occurs, so
    // "a12b12c3" loses both 12s but keeps the 3.
    const std::array<const char*, 3> cases[] = {
        {"a12b12c3", "12", "abc3"}, {"x-1.5e+3y", "-1.5e+3", "xy"}, {"+-.5e", "-.5", "+e"},
        {"v2.", "2", "v."},         {"none.", "", "none."},
    };
    for (const auto& [text, expectedNumber, expectedRest] : cases) {
        std::string number;
        std::string rest;
        MiscHelper::SeparateStringAndNum(text, number, rest);
        EXPECT_EQ(number, expectedNumber);
        EXPECT_EQ(rest, expectedRest);
    }
    // Empty parts get no separator, which gives "aé-€". Reversing goes by character, since
    // reversing bytes would break the UTF-8 of é and €.
    std::string text = MiscHelper::JoinString("-", {"", "aé", "", "€"});
    MiscHelper::Reverse(text);
    EXPECT_EQ(text, "€-éa");
    EXPECT_THROW(ObjectCopier::Clone(std::pair(1, 2)), std::invalid_argument);
}

TEST_F(Helpers, TheMemoryReportHasRealFigures) {
    // The first three figures must be above zero; the last two lines need only end in MB.
    EXPECT_THAT(MiscHelper::LogMemoryUsages(false),
                testing::MatchesRegex("([^\n]*: [1-9][0-9]* MB\n){3}[^\n]* MB\n[^\n]* MB"));
}

TEST_F(Helpers, AnAssetListFallsBackToItsDefault) {
    const auto list = FromJson<SpritesList>(
        R"({"source": [null, "sprites/ui/star.svg"], "defaultAsset": "sprites/ui/lock.svg"})");
    // Finding an asset ignores case and passes over the null entry, while finding its index does
    // not ignore case.
    EXPECT_EQ(list.GetAsset("STAR"), list[1]);
    EXPECT_EQ(list.GetAssetIndex("STAR"), -1);
    ExpectError("Not found Sprite with name STAR");
    // Index 2 is just past the end, so the default is given and an error logged.
    EXPECT_EQ(list[2], list.defaultAsset);
    ExpectError("Index 2 Sprite is invalid!");
}

TEST_F(Helpers, ATrackerTellsThoseWhoStillListen) {
    auto& tracker = Make<LifetimeTracker>();
    tracker.key = 7;
    int sum = 0;
    const auto add = [&](LifetimeTracker& ended) { sum += std::any_cast<int>(ended.key); };
    // Both listeners run the same function, so a sum of 7, not 14 or 0, shows that exactly one was
    // removed.
    const LifetimeTracker::Listener removed(kUnowned, add);
    tracker.AddListener(removed);
    tracker.AddListener({kUnowned, add});
    tracker.RemoveListener(removed);
    tracker.Object().Destroy();
    EXPECT_EQ(sum, 7);
}

TEST_F(Helpers, EachBenchmarkRunWaitsOutItsDelayAndThenMeasures) {
    // The second run shows that no figures are left over from the first.
    for (int run = 0; run < 2; ++run) {
        std::vector<int> rates;
        Benchmark::Instance().StartBenchmark(2,
                                             {kUnowned,
                                              [&](int last, int low, int high) {
                                                  rates = {last, low, high};
                                              }},
                                             1);
        // One second at each rate: the delay of 1 s swallows the 64, and the 2 s measured see 32
        // and then 16, so the last and lowest are 16 and the highest 32.
        for (const float rate : {64.0f, 32.0f, 16.0f}) {
            frameTime = 1 / rate;
            Run(1s);
        }
        EXPECT_THAT(rates, testing::ElementsAre(16, 16, 32));
    }
    // An extra benchmark is gone after one frame, which empties the reference.
    const Ref<Benchmark> second = Make<Benchmark>();
    Step();
    EXPECT_FALSE(second);
}

}  // namespace
