/*
 * Feeds the game damaged or absurd content and checks that it is refused with a message naming the
 * place, or survived. Small faults go in as scene objects through LoadComponent; tables, scenes
 * and other assets are spoiled by writing a changed copy with WriteAsset, which is removed again
 * before the next case.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Fatal.h"
#include "engine/navigation/NavAgent.h"
#include "game/data/CheckTables.h"
#include "game/level/Definite.h"
#include "game/screens/LoadScene.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr, testing::ThrowsMessage;

class BadContent : public GameTest {
protected:
    void LoadComponent(std::string_view component) {
        // The component's text goes in as it stands, so it has to be a whole JSON object. The name
        // "It" is what the messages give as the place.
        LoadObjects(fmt::format(R"({{"name": "It", "components": [{}]}})", component));
    }
};

TEST_F(BadContent, AnAbsurdFieldIsRefusedByName) {
    // The numbers can all be read as such, 3e38 still fitting a float and 2147483647 an int, so it
    // is their range that has to be refused. The radius, for example, must be reported at
    // "scenes/Test.json: /It: SphereCollider: radius: ".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ParticleSystem", "maxParticles", "100000000"},
        {"ParticleSystem", "burst", "2147483647"},
        {"NavMesh", "agentHeight", "-5"},
        {"NavAgent", "acceleration", "-1"},
        {"NavAgent", "turnSpeed", "-1"},
        {"SphereCollider", "radius", "3e38"},
        {"ArcLineRenderer", "segmentCount", "2147483647"},
    };
    for (const auto& [type, field, value] : cases) {
        const auto component = fmt::format(R"({{"type": "{}", "{}": {}}})", type, field, value);
        const auto place = fmt::format("scenes/Test.json: /It: {}: {}: ", type, field);
        EXPECT_THAT([&] { LoadComponent(component); },
                    ThrowsMessage<ContentError>(HasSubstr(place)));
    }
}

TEST_F(BadContent, APartThatIsNotSetIsReportedOnceAndTheGameGoesOn) {
    for (const char* type : {"CCTV"}) {
        Restart();
        LoadComponent(fmt::format(R"({{"type": "{}"}})", type));
        // Several steps, so that a complaint repeated in each frame would have come up more than
        // once.
        Step(3);
        ExpectError("is not set");
    }
}

TEST_F(BadContent, AnAgentFarOffTheFloorFindsItsWayWithoutHanging) {
    LoadObjects(R"({"name": "Floor", "layer": 10, "position": [0, -0.5, 0],
                    "components": [{"type": "BoxCollider", "size": [4, 1, 4]}, {"type": "NavMesh"}]},
                   {"name": "Walker", "position": -999999, "components": [{"type": "NavAgent"}]})");
    // The floor is 1 high and centred at -0.5, so its top is at 0 and the destination lies in the
    // middle of it. The way has to be found although the walker starts nearly a million units off.
    EXPECT_TRUE(Find<NavAgent>("Walker").SetDestination({}));
}

TEST_F(BadContent, ATableThatWouldStopALevelIsFoundBeforehand) {
    // The untouched tables have to pass first; otherwise the errors below could not be put down to
    // the damage done to them.
    Velt::CheckTables();
    struct Case {
        const char *path, *good, *bad, *message;
    };
    const Case cases[] = {
        {"catalog.json", "DataItem", "Item", ": no asset has the key \"DataItem\""},
        {"tables/DataItem.json", "15", "\"15\"", "[0]: DMG: expected"},
        {"tables/DataLevel.json", "\"ID\": 7", "\"ID\": 9", ": there is no level 7"},
        {"tables/DataLevel.json", "[1, 1]", "[1]", "[0]: ListValue: expected"},
        {"tables/DataMission.json", "\"ID\": 2", "\"ID\": 0", " has no mission 2"},
        {"tables/NPCAction.json", "[1, 2,", "[0, 2,", "[0]: idAction: "},
    };
    for (const auto& [path, good, bad, message] : cases) {
        Restart();
        std::string text = Service<Assets>().Read(path);
        // Only the first match is replaced. If a table no longer contains the text to look for,
        // replace throws, so a case cannot pass without having spoiled anything.
        WriteAsset(path, text.replace(text.find(good), std::strlen(good), bad));
        EXPECT_THAT(Velt::CheckTables,
                    ThrowsMessage<ContentError>(HasSubstr(std::string(path) + message)));
        // Some cases spoil the same table, so the copy has to go, or the next one would start from
        // this damage.
        std::filesystem::remove(assetFolder.Path() / path);
    }
}

TEST_F(BadContent, ASwitchToADamagedLevelSavesAndEndsTheGameWithOneMessage) {
    for (const char* path : {"scenes/Living_Room_09_old.json", "templates/level.json",
                             "behaviours/fight.json", "sprites/effects/hit.svg"}) {
        Restart();
        Open("Title");
        const std::string whole = Service<Assets>().Read(path);
        // Losing its last 20 bytes leaves the file cut off in the middle.
        WriteAsset(path, whole.substr(0, whole.size() - 20));
        // The extra coin exists only in memory and nothing here saves it. Reading it back after
        // the run has ended therefore proves that the game saved on its way out.
        const int coins = ++Saved().currentCoin;
        Velt::LoadScene::ins->Load(Velt::Definite::nameSceneGamePlay);
        ASSERT_TRUE(RunUntil(Fatal::Happened)) << path;
        app->Run();
        ExpectError(path);
        DataUseInGame::LoadData();
        EXPECT_EQ(Saved().currentCoin, coins);
        std::filesystem::remove(assetFolder.Path() / path);
    }
}

}  // namespace
