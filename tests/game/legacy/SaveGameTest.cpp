/*
 * Checks that the legacy records get defaults on first use, come back unchanged after a restart,
 * and stay as they are when their text is damaged.
 */
#include "game/legacy/SaveGame.h"

#include "engine/storage/Records.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Velt;
using SaveGameTest = EngineTest;

TEST_F(SaveGameTest, RecordsAreMadeOnceKeptAndNeverReplacedWhenDamaged) {
    Make<SaveGame>().InitDataPlayer();
    SaveGame::Instance->Init();
    EXPECT_EQ(Records::LoadText("dataGamePlay"), R"({"stateMision":[0,0,0]})");
    Records::Save("dataGamePlay", DataGamePlay{{1, 2, 3}});

    Restart();
    Make<SaveGame>().Init();
    EXPECT_THAT(SaveGame::dataGamePlay().stateMision, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Records::Load<DataPlayer>("dataPlayer").listNumberWeapon.size(), 9u);

    Records::SaveText("dataGamePlay", "{");
    // The throw has to come before defaults are written, or the damaged text would be lost.
    EXPECT_THROW(SaveGame::Instance->Init(), ContentError);
    EXPECT_EQ(Records::LoadText("dataGamePlay"), "{");
}

}  // namespace
