/*
 * Finishes the missions of a level by reporting their progress and checks when the win popup
 * comes, what it unlocks and what its claim pays. The second test restarts the game afterwards, so
 * level and rewards are read from the save and not from memory.
 */
#include <algorithm>

#include "engine/storage/Preferences.h"
#include "game/data/DataLevel.h"
#include "game/level/Definite.h"
#include "game/level/MissionManager.h"
#include "game/screens/PopUpWin.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

class Win : public GameTest {
protected:
    static const std::vector<Definite::DataMision>& Missions() {
        return MissionManager::ins->dataMisions;
    }
    static void Finish(const Definite::DataMision& mission) {
        // Reports the whole target at once, so a single call completes a mission.
        ReportProgress(mission.id, static_cast<int>(mission.valTargget));
    }
    static bool Shown() { return GameTest::Shown(UIGamePlay::ins->popUpWin); }
};

TEST_F(Win, ComesTwoSecondsAfterTheLastMissionIsDoneAndNoSooner) {
    OpenLevel(7);
    ASSERT_EQ(Missions().size(), 5u);
    for (size_t i = 0; i + 1 < Missions().size(); ++i) Finish(Missions()[i]);
    Run(3s);
    EXPECT_FALSE(Shown());

    Finish(Missions().back());
    Run(1s);
    // Done again, which restarts the wait.
    Finish(Missions().front());
    // The repeat came one second after the last mission. At 1.9 s the first wait would long be
    // over, but the new one is not; 2.1 s completes it.
    Run(1.9s);
    EXPECT_FALSE(Shown());
    Run(0.2s);
    EXPECT_TRUE(Shown());
}

TEST_F(Win, OnlyTheHighestLevelOpensTheNextAtOnceAndTheClaimPaysTheLevelsReward) {
    struct Case {
        int reached, played, reachedAfter;
    };
    // Winning level 3 as the highest opens 4, replaying 2 with 5 open changes nothing, and 8 stays
    // 8 after a win on 7.
    for (const auto& [reached, played, reachedAfter] : {Case{3, 3, 4}, {5, 2, 5}, {8, 7, 8}}) {
        SCOPED_TRACE(fmt::format("level {} of {}", played, reached));
        Restart();
        Saved() = {};
        SkipTutorial();
        Saved().level = reached;
        Saved().currentLevel = played;
        Open(Definite::nameScenesGamePlay.at(static_cast<size_t>(played - 1)));
        for (const auto& mission : Missions()) Finish(mission);
        Run(2.5s);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Saved().level, reachedAfter);
        // The stored text is read before the claim, so the new level must already be saved when
        // the popup shows.
        EXPECT_EQ(FromJson<GameData>(Preferences::GetString("gamedata"), "the save").level,
                  reachedAfter);

        Tap(*UIGamePlay::ins->popUpWin->btnClaim);
        ASSERT_TRUE(ArriveIn(Definite::nameSceneHome));
        const auto& rows = Pirra::DataLevel::listData();
        const auto row = std::ranges::find(rows, played, &Pirra::DataLevel::ID);
        ASSERT_NE(row, rows.end());
        // The table's rows go with the restart.
        const int coins = row->RewardCoin;
        const int blood = row->RewardBlood;
        Restart();
        EXPECT_EQ(Saved().level, reachedAfter);
        EXPECT_EQ(Saved().currentCoin, coins);
        EXPECT_EQ(Saved().storedBlood, blood);
    }
}

}  // namespace
