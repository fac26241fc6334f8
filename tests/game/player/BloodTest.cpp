/*
 * Follows blood from the human into the jar for a mosquito with a raised capacity. It sucks until
 * full, pours, and sucks and pours again, comparing the blood carried, the mission's progress and
 * the saved store after each stage.
 */
#include "game/data/IDs.h"
#include "game/humans/NPCAction.h"
#include "game/level/MissionManager.h"
#include "game/props/ItemInteract.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;

namespace {

/// Its jar wants two loads.
constexpr int kKitchen = 4;

class Blood : public GameTest {
protected:
    static float Poured() {
        return MissionManager::ins->GetDataMisionById(IDs::MISSION_FILL_BLOOD)->valCurrent;
    }
    void Pour() {
        // The jar's own action spot, turned into the jar's local space. The six seconds after the
        // tap let the pouring finish before amounts are read.
        HoverAt("Jar", Find("Jar").PointToLocal(Find<ItemInteract>("Jar").posAction->Position()));
        Tap(*Hud().btnAction);
        Run(6s);
    }
};

TEST_F(Blood, AnUpgradedMosquitoCarriesUpToItsCapacityAndTheJarCountsEachLoadOnce) {
    // As the shop's first capacity upgrade leaves it.
    Saved().capacityLevel = 2;
    Saved().currentCapacity = 150;
    OpenLevel(kKitchen);
    Human().npcAction->type = NPCAction::NPC_Type::Idle;
    ASSERT_EQ(MissionManager::ins->GetDataMisionById(IDs::MISSION_FILL_BLOOD)->valTargget, 200);

    Suck();
    EXPECT_EQ(Player().currentBlood, 100);
    EXPECT_FALSE(Player().isFullBlood);
    Run(1s);
    Suck();
    // A suck gives 100, but with 100 aboard there is room for just 50 more.
    EXPECT_EQ(Player().currentBlood, 150);
    EXPECT_TRUE(Player().isFullBlood);
    Run(1s);
    FaceTheHuman();
    EXPECT_FALSE(Shown(Hud().btnAction)) << "a full mosquito cannot bite";

    Pour();
    EXPECT_EQ(Poured(), 150);
    EXPECT_EQ(Saved().storedBlood, 150);

    Suck();
    Pour();
    // The second load is 100. The mission stops at its target of 200, although 150 + 100 makes
    // 250, while the store takes the load in full.
    EXPECT_EQ(Poured(), 200);
    EXPECT_EQ(Saved().storedBlood, 250);
}

}  // namespace
