/*
 * Checks two ways of getting data in: JSON text turned into typed rows, and files loaded by a
 * catalog key. The row tests feed text straight to JsonHelper and read the errors it leaves. The
 * asset tests write a catalog and a large file first, then run frames until a load task ends, and
 * compare its result with the progress notes and the development log. Taking notes or log lines
 * also empties them, so each check sees what came since the last one.
 */
#include "framework/assets/JsonHelper.h"
#include "framework/assets/ManagerAsset.h"
#include "tests/framework/FrameworkTest.h"

using namespace Kavo;
using Engine::TextAsset;
using Engine::Log::Level;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct TableRow {
    static void Describe(Engine::TypeBuilder<TableRow>& type) {
        type.Field("ID", &TableRow::ID).Field("price", &TableRow::price);
    }
    int ID = 0;
    int price = 5;
};

using Tables = FrameworkTest;

TEST_F(Tables, ABareArrayIsReadWithDefaultsAndWrittenBack) {
    // The unknown "x" is ignored and a field that is not given keeps its initializer, so the first
    // row gets price 5 and the second ID 0.
    const auto rows = JsonHelper::GetJsonList<TableRow>(R"([{"ID": 1, "x": 0}, {"price": 2}])");
    EXPECT_EQ(JsonHelper::ListToJson(rows.value()), R"([{"ID":1,"price":5},{"ID":0,"price":2}])");
    EXPECT_EQ(JsonHelper::ListToJson(JsonHelper::GetJsonList<TableRow>("[]").value()), "[]");
}

TEST_F(Tables, AnythingButOneArrayIsAFailureThatNamesTheRecord) {
    // The text that closes its array and goes on with "more" would become valid if it were merely
    // pasted into a wrapping object, and "[1]" is an array whose entry is no record.
    for (const char* text : {"", "null", "{}", "3", "[", "[] []", R"([],"more":1)", "[1]"}) {
        EXPECT_FALSE(JsonHelper::GetJsonList<TableRow>(text)) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre("TableRow"));
    }
}

class KeyedAssets : public FrameworkTest {
protected:
    // 5 * 524288 is 2621440 bytes, or 2.5 MiB, large enough for several progress reports.
    static constexpr size_t kSize = 5 << 19;

    void SetUp() override {
        FrameworkTest::SetUp();
        WriteAsset("catalog.json", R"({"Big": "big.txt", "Lost": "lost.txt"})");
        WriteAsset("big.txt", std::string(kSize, 'x'));
    }

    Asset<TextAsset> Load(const std::string& key) {
        const auto note = [&](std::int64_t, std::int64_t, int percent) {
            Note(std::to_string(percent));
        };
        const auto task = ManagerAsset::LoadAssetAsync<TextAsset>(key, {Engine::kUnowned, note});
        EXPECT_TRUE(RunUntil([&] { return task.Ended(); }));
        // Progress that arrived late, after the task ended, would still be noted in these two
        // frames.
        Step(2);
        return task.Result();
    }
};

TEST_F(KeyedAssets, OnlyTheFirstLoadReportsProgressAndTheAssetStays) {
    // A weak pointer does not keep the asset alive, so if it has not expired after the scene
    // change, something other than this test holds the asset.
    const std::weak_ptr<const TextAsset> first = Load("Big");
    // 1 MiB of 2.5 MiB is 40 percent and 2 MiB is 80; the end itself is not reported as 100.
    EXPECT_EQ(TakeNotes(), "0 40 80");
    EXPECT_THAT(log.Take(Level::Info), ElementsAre("Downloading: Big 2621440 bytes"));

    LoadObjects("");
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(Load("Big")->text.size(), kSize);
    ManagerAsset::PreLoadAsset("Big");
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_THAT(log.Take(Level::Info), ElementsAre("Already had Big"));
}

TEST_F(KeyedAssets, AFailureGivesNothingAndOneLineOfTheDevelopmentLog) {
    // A key that the catalog lacks is reported by the key, while a key whose file does not exist
    // is reported by the file name.
    for (const auto& [key, culprit] : {std::pair("Unknown", "Unknown"), {"Lost", "lost.txt"}}) {
        EXPECT_EQ(Load(key), nullptr);
        EXPECT_THAT(log.Take(Level::Info), ElementsAre(HasSubstr(culprit)));
    }
}

TEST_F(KeyedAssets, ALoadNeedsNoFrameDriver) {
    Restart();
    EXPECT_NE(Load("Big"), nullptr);
}

}  // namespace
