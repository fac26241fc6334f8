#include "engine/storage/Preferences.h"
#include "game/data/DataItem.h"
#include "game/data/DataLevel.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Engine;
using Pirra::DataItem;
using testing::HasSubstr, testing::StartsWith;

using SavedGame = GameTest;

TEST_F(SavedGame, IsOneCompactTextThatSurvivesARestart) {
    Saved().currentCoin = 12;
    Saved().level = 8;
    DataUseInGame::SaveData();
    Saved().storedBlood = 99;
    Restart();
    EXPECT_THAT(
        Preferences::GetString("gamedata"),
        StartsWith(R"({"collectedBlood":0,"storedBlood":0,"listItemHave":[{"id":1,"amount":1}],)"
                   R"("listSkinHave":[1],"selectedSkin":1,"verticalSensitivity":0.0005,)"));
    EXPECT_EQ(Saved().currentCoin, 12);
    EXPECT_EQ(Saved().level, 8);
    EXPECT_EQ(Saved().currentSuck, 0.03f);
    EXPECT_FALSE(Preferences::Has("gamedata.damaged-1"));
}

TEST_F(SavedGame, LosingFocusSavesOnlyOnceLoaded) {
    const std::string stored = R"({"currentCoin":7,"fromALaterVersion":true})";
    Preferences::SetString("gamedata", stored);
    Make<DataUseInGame>();
    app->SetFocus(false);
    EXPECT_EQ(Preferences::GetString("gamedata"), stored);

    ++Saved().currentCoin;
    app->SetFocus(true);
    app->SetFocus(false);
    EXPECT_THAT(Preferences::GetString("gamedata"), HasSubstr(R"("currentCoin":8)"));
}

TEST_F(SavedGame, ABadTextIsKeptAsideAndALevelCanStillBePlayed) {
    const std::string texts[] = {
        R"({"currentCoin":5,"lev)",
        "[]",
        R"({"level":"high"})",
        R"({"currentCoin":1e99})",
        R"({"currentCoXn":500})",
        R"({"selectedSkin":0,"speedLevel":99,"suckLevel":-4,"currentLevel":-1,"level":-1})",
        R"({"currentCapacity":0,"currentSuck":0,"currentSpeed":1e30,"storedBlood":-5})",
    };
    SkipTutorial();
    int number = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Preferences::SetString("gamedata", text);
        DataUseInGame::LoadData();
        Open("Living_Room_09_old");
        Suck();
        EXPECT_EQ(Player().currentBlood, 100);
        EXPECT_EQ(Saved().storedBlood, 0);
        EXPECT_EQ(Preferences::GetString(fmt::format("gamedata.damaged-{}", ++number)), text);
    }
}

TEST_F(SavedGame, AValueOfTheWrongKindIsKeptAsideBeforeItIsReplaced) {
    Preferences::SetInt("gamedata", 41);
    Preferences::SetString("TutMove", "yes");
    OpenLevel(1);
    Suck();
    EXPECT_EQ(Preferences::GetInt("gamedata.damaged-1"), 41);
    EXPECT_EQ(Preferences::GetString("TutMove.damaged-1"), "yes");
    EXPECT_EQ(log.Take(Log::Level::Warning).size(), 2);
}

TEST_F(SavedGame, ABalanceNeitherWrapsNorGoesBelowZero) {
    int balance = INT32_MAX - 1;
    AddTo(balance, 5);
    EXPECT_EQ(balance, INT32_MAX);
    balance = 3;
    AddTo(balance, -5);
    EXPECT_EQ(balance, 0);
}

using Tables = GameTest;

TEST_F(Tables, TwoFirstLoadsAtOnceGiveTheRowsOnce) {
    WriteAsset("tables/DataItem.json", R"([{"ID":1,"DMG":5},{"ID":1,"DMG":6}])");
    const auto first = DataItem::GetDataByID(1);
    const auto missing = DataItem::GetDataByID(99);
    ASSERT_TRUE(RunUntil([&] { return first.Ended() && missing.Ended(); }));
    EXPECT_EQ(DataItem::listData().size(), 2);
    EXPECT_EQ(first.Result()->DMG, 5);
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_TRUE(DataItem::GetDataByID(1).Ended());
}

TEST_F(Tables, AnUnreadableOneFailsTheLookupAndNamesItself) {
    WriteAsset("tables/DataLevel.json", R"([{"ID":1,)");
    const auto lookup = Pirra::DataLevel::GetDataByID(1);
    ASSERT_TRUE(RunUntil([&] { return lookup.Ended(); }));
    EXPECT_THROW(lookup.Result(), ContentError);
    ExpectError("DataLevel");
}

}  // namespace
