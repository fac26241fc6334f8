/*
 * Checks how saved data is listed, ordered, backed up and read back, and how bad ids and damaged
 * contents are refused. The container keeps a stored list of saver ids and uses it to decide what
 * a backup holds. A saver works on pairs in memory, so what is written to storage behind its back
 * shows only after the next launch.
 */
#include "engine/core/Files.h"
#include "tests/toolkit/saving/SavingTest.h"
#include "toolkit/saving/BinarySaver.h"
#include "toolkit/saving/PrefsSaver.h"

using namespace Engine;
using namespace Utilities;
using namespace testing;
namespace Container = DataSaverContainer;

namespace {

using Savers = SavingTest;

TEST_F(Savers, ABackupOfTheListedIdsRestoresThemAfterDeletion) {
    Launch();
    EXPECT_FALSE(Container::CreateSaver("save", true));
    ExpectError("Saver save Existed");
    Container::SetData("b", "[]");
    Container::CreateSaver("b", true);
    // The id is listed already and must not be added again. The colon separates the ids in the
    // stored text.
    Container::StoreSaverKey("save");
    EXPECT_EQ(Preferences::GetString("0154217598049304"), ":save:b");
    saver->Set("1", "a");
    saver->Save(false);

    const auto file = dataFolder.Path() / "backup";
    Container::BackupData(file);
    EXPECT_EQ(ReadFile(file),
              R"([{"k":"save","v":"[{\"k\":\"1\",\"v\":\"a\"}]"},{"k":"b","v":"[]"}])"
              "\n");
    Container::DeleteAll();
    EXPECT_FALSE(Preferences::Has("save"));
    Container::RestoreData(file);
    // Restoring writes to the storage only. The live saver stays empty until Launch loads it anew.
    EXPECT_EQ(saver->Get(0), std::nullopt);
    Launch();
    EXPECT_EQ(saver->Get(0), "a");
}

TEST_F(Savers, PairsAreShownInNumericOrderWithoutMoving) {
    Launch();
    for (const char* key : {"10", "1.10", "1", "9", "1.9"}) saver->Set(key, "");
    // Keys are compared part by part as numbers, so 1.10 comes after 1.9, and a missing part
    // counts as 0. Only the output is sorted: positions still follow the order of insertion.
    EXPECT_EQ(saver->GetCurrentData(),
              R"([{"k":"1","v":""},{"k":"1.9","v":""},{"k":"1.10","v":""},)"
              R"({"k":"9","v":""},{"k":"10","v":""}])");
    EXPECT_EQ((KeyValue{"1.2", ""}.CompareTo({"1.2.0", ""})), 0);
    EXPECT_LT((KeyValue{"1.9", ""}.CompareTo({"1.10", ""})), 0);

    // Position 5 doesn't exist, and the call fails without removing position 0 either. The next
    // call takes positions in any order and leaves "10" and "1.9" at 0 and 1.
    EXPECT_THROW(saver->RemoveKeys({0, 5}), std::out_of_range);
    saver->RemoveKeys({1, 3, 2});
    EXPECT_EQ(saver->Find("10"), 0);
    EXPECT_EQ(saver->Find("1.9"), 1);
    saver->Set("name", "");
    EXPECT_THROW(saver->GetCurrentData(), std::invalid_argument);
}

TEST_F(Savers, IdsThatWouldLeaveTheFolderOrBreakTheListAreRefused) {
    // With this backend an id becomes a file name, so it must not climb out of the data folder. A
    // colon is refused because it would split the stored list.
    Container::GetBackends().USE_BINARY = true;
    for (const std::string id : {"../out", "/out", "a/../../out", "a:b"}) {
        EXPECT_THROW(Container::CreateSaver(id, true), std::invalid_argument) << id;
        Container::ImportData(R"([{"k":"good","v":"[]"},{"k":")" + id + R"(","v":"[]"}])");
        ExpectError(id);
    }
    // The good entry stands before the bad one, so its absence shows that the whole import is
    // checked before anything is written.
    EXPECT_EQ(Container::GetData("good"), "");
    EXPECT_THROW(BinarySaver::SaveBinary("", "../out"), std::invalid_argument);
}

TEST_F(Savers, ADamagedFileIsAnError) {
    const auto file = dataFolder.Path() / "a.sav";
    BinarySaver::SaveBinary("some text", "a");
    const std::string whole = ReadFile(file);
    const std::string hugeLength = "\xA1\x64text\x7B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
    // Bytes cut short, a length beyond the end and an empty file each load as empty text, with an
    // error naming the file.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 1), hugeLength, std::string()}) {
        ReplaceFile(file, bytes);
        EXPECT_EQ(BinarySaver::LoadBinary("a"), "");
        ExpectError("a.sav");
    }
}

TEST_F(Savers, ThePrefsSaverKeepsTypedValuesAndWritesByPosition) {
    PrefsSaver::Set("a", 1);
    PrefsSaver::Set("b", true);
    PrefsSaver::Set("t", "text");
    PrefsSaver::SaveAll();
    EXPECT_EQ(Preferences::GetString("kwgtwvrsx"),
              R"({"data":[{"k":"a","v":"1"},{"k":"b","v":"True"},{"k":"t","v":"text"}]})");
    // Writing by position replaces the value of "a" and keeps its key. With three entries,
    // position 3 is already out of range.
    PrefsSaver::Set(0, Vec3(1, 2.5f, 3));
    PrefsSaver::SaveAll();
    EXPECT_THROW(PrefsSaver::Set(3, 1), std::out_of_range);

    Restart();
    // A stored vector of three can be read as two, which drops z. Text that doesn't parse as the
    // wanted type gives the caller's fallback.
    EXPECT_EQ(PrefsSaver::GetVector2("a", {}), Vec2(1, 2.5f));
    EXPECT_TRUE(PrefsSaver::GetBoolean("b", false));
    EXPECT_EQ(PrefsSaver::GetNumber("t", 7), 7);
    EXPECT_EQ(PrefsSaver::GetVector3("t", kUp), kUp);
}

TEST_F(Savers, ThePrefsSaverStartsEmptyAfterDamageAndAfterDeletion) {
    Preferences::SetString("kwgtwvrsx", "{\"data\":[");
    // The unreadable text is met on this first use. It is logged under its key, and the saver goes
    // on with an empty list.
    PrefsSaver::Set("a", 1.5f);
    ExpectError("kwgtwvrsx");
    PrefsSaver::SaveAll();
    PrefsSaver::DeleteAll();
    PrefsSaver::Set("b", 2);
    PrefsSaver::SaveAll();
    Restart();
    EXPECT_EQ(PrefsSaver::FindIndex("a"), -1);
    EXPECT_EQ(PrefsSaver::GetNumber("b", 0), 2);
}

}  // namespace
