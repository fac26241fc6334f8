/*
 * Checks that progress outlives restarts, unreadable texts and damaged files, and that data tables
 * load once and report their faults. SavedGame works on the text kept under "gamedata" in the
 * preferences; DamagedSave goes below that, to the two files the preferences are written to, and
 * restarts the game on altered bytes. In both, what cannot be used is kept under a name ending in
 * ".damaged-" and a number, and play goes on. Tables looks rows up while their table is still
 * loading.
 */
#include <fstream>

#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"
#include "game/data/DataItem.h"
#include "game/data/DataLevel.h"
#include "tests/game/GameTest.h"

namespace {

using namespace Engine;
using Pirra::DataItem;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::StartsWith;

using SavedGame = GameTest;

TEST_F(SavedGame, IsOneCompactTextThatSurvivesARestart) {
    Saved().currentCoin = 12;
    Saved().level = 8;
    DataUseInGame::SaveData();
    // Set after the save, so it must be lost: the stored text still says 0. The text is compared
    // from its beginning, which also fixes the order of the fields and the way numbers are
    // written.
    Saved().storedBlood = 99;
    Restart();
    EXPECT_THAT(
        Preferences::GetString("gamedata"),
        StartsWith(R"({"collectedBlood":0,"storedBlood":0,"listItemHave":[{"id":1,"amount":1}],)"
                   R"("listSkinHave":[1],"selectedSkin":1,"verticalSensitivity":0.0005,)"));
    EXPECT_EQ(Saved().currentCoin, 12);
    EXPECT_EQ(Saved().level, 8);
    // Compared exactly, so the written number has to read back as the very same float.
    EXPECT_EQ(Saved().currentSuck, 0.03f);
    EXPECT_FALSE(Preferences::Has("gamedata.damaged-1"));
}

// With the object made but nothing read yet, saving on loss of focus would put default values over
// the player's progress, so the stored text must stay as it was.
TEST_F(SavedGame, LosingFocusSavesOnlyOnceLoaded) {
    const std::string stored = R"({"currentCoin":7,"fromALaterVersion":true})";
    Preferences::SetString("gamedata", stored);
    Make<DataUseInGame>();
    app->SetFocus(false);
    EXPECT_EQ(Preferences::GetString("gamedata"), stored);

    // The first use of Saved() reads the text, 7 coins, and makes it 8. Focus is then regained so
    // that it can be lost a second time, and this time it saves.
    ++Saved().currentCoin;
    app->SetFocus(true);
    app->SetFocus(false);
    EXPECT_THAT(Preferences::GetString("gamedata"), HasSubstr(R"("currentCoin":8)"));
}

TEST_F(SavedGame, ABadTextIsKeptAsideAndALevelCanStillBePlayed) {
    // The texts are in turn cut off, not an object, of the wrong type, too large for the field,
    // without any known field, and twice readable but with values no game could be played with.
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
        // The game is not restarted in between, so the copies pile up and each gets the next
        // number: the third text ends up in "gamedata.damaged-3". None may overwrite an earlier
        // one.
        const std::string aside = fmt::format("gamedata.damaged-{}", ++number);
        EXPECT_EQ(Preferences::GetString(aside), text);
        EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre(HasSubstr(aside)));
    }
}

// Here the kind of the stored value is wrong rather than its content: a number where a text
// belongs, and the reverse. Each copy keeps the kind it had, so nothing of the old value is lost,
// and each gives one warning.
TEST_F(SavedGame, AValueOfTheWrongKindIsKeptAsideBeforeItIsReplaced) {
    Preferences::SetInt("gamedata", 41);
    Preferences::SetString("TutMove", "yes");
    OpenLevel(1);
    Suck();
    EXPECT_EQ(Preferences::GetInt("gamedata.damaged-1"), 41);
    EXPECT_EQ(Preferences::GetString("TutMove.damaged-1"), "yes");
    EXPECT_EQ(log.Take(Log::Level::Warning).size(), 2);
}

/// A player at level 6 with coins and blood, as the game saves them, in the file and its spare.
class DamagedSave : public GameTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which starts the game on these settings.
        settings.dataFolder = memory.Path();
        GameTest::SetUp();
        Saved().level = Saved().currentLevel = 6;
        Saved().currentCoin = 1234;
        Saved().storedBlood = 260;
        DataUseInGame::SaveData();
        // Closing the game finishes its writing, so the files can be read. They must be equal, as
        // the tests use this one text for both.
        app.reset();
        saved = ReadFile(main);
        ASSERT_EQ(ReadFile(spare), saved);
    }

    /// Starts the game afresh on these files, and says how far the player has come.
    std::string Resume(std::string_view mainText, std::string_view spareText) {
        for (const auto& file : {main, spare}) {
            // Copies set aside by an earlier run would push the numbering on, and the tests look
            // for number 1.
            std::filesystem::remove(file.string() + ".damaged-1");
        }
        // Binary mode keeps the bytes exactly as given, and each stream closes at the end of its
        // line, so both files are complete before the game starts.
        std::ofstream(main, std::ios::binary) << mainText;
        std::ofstream(spare, std::ios::binary) << spareText;
        Restart();
        DataUseInGame::LoadData();
        return fmt::format("level {} of {}, {} coins, {} blood", Saved().currentLevel,
                           Saved().level, Saved().currentCoin, Saved().storedBlood);
    }

    /// Empty when there is no such file.
    static std::string Contents(const std::filesystem::path& file) {
        return std::filesystem::exists(file) ? ReadFile(file) : "";
    }

    static std::string Flipped(std::string text, size_t at, int bit) {
        // A flip can leave the text perfectly readable: '6' is 0x36, and with 0x04 flipped it
        // becomes 0x32, '2', so level 6 would turn into level 2. Parsing alone could not notice
        // that.
        text[at] = static_cast<char>(text[at] ^ bit);
        return text;
    }

    // Thousands of saves, each synced to the disk: in memory that costs nothing.
    TemporaryFolder memory{std::filesystem::is_directory("/dev/shm")
                               ? "/dev/shm"
                               : std::filesystem::temp_directory_path()};
    const std::filesystem::path main = memory.Path() / "preferences.json";
    const std::filesystem::path spare = memory.Path() / "preferences.json.spare";
    std::string saved;
};

TEST_F(DamagedSave, AnyFlippedBitInEitherCopyResumesTheGameAsSaved) {
    const std::string progress = Resume(saved, saved);
    ASSERT_EQ(progress, "level 6 of 6, 1234 coins, 260 blood");
    // Faults are gathered rather than asserted, so that one run shows them all with their byte and
    // bit.
    std::vector<std::string> faults;
    for (const auto& damaged : {main, spare}) {
        for (size_t at = 0; at < saved.size(); ++at) {
            // Goes through the eight bits of a byte, from 0x01 to 0x80.
            for (int bit = 1; bit < 0x100; bit <<= 1) {
                const std::string where =
                    fmt::format("{} {} ^ {:#x}", damaged.filename().string(), at, bit);
                const std::string text = Flipped(saved, at, bit);
                const bool inMain = damaged == main;
                if (const std::string found = Resume(inMain ? text : saved, inMain ? saved : text);
                    found != progress) {
                    faults.push_back(fmt::format("{}: {}", where, found));
                }
                const std::string aside = damaged.string() + ".damaged-1";
                const std::vector<std::string> errors = TakeErrors();
                if (errors.size() != 1 || !errors[0].ends_with("kept as " + aside)) {
                    faults.push_back(
                        fmt::format("{}: said {}", where, testing::PrintToString(errors)));
                }
                // The game is closed before the files are looked at. By then the damaged copy must
                // be set aside unchanged, and both files must again hold the good text, so that a
                // later fault in the other one can be survived too.
                app.reset();
                if (Contents(aside) != text) faults.push_back(where + ": the damaged copy is lost");
                if (Contents(main) != saved || Contents(spare) != saved) {
                    faults.push_back(where + ": the copies were not made whole again");
                }
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty()) << faults.size() << " faults";
}

TEST_F(DamagedSave, BothCopiesDamagedAreSaidAndKeptAside) {
    std::vector<std::string> faults;
    for (size_t at = 0; at < saved.size(); ++at) {
        const std::string mainText = Flipped(saved, at, 0x04);
        // The damage in the spare runs from the end to the start while that in the main file runs
        // forwards, and its bit changes with the position: at 10 it is 1 << 2, that is 0x04.
        const std::string spareText = Flipped(saved, saved.size() - 1 - at, 1 << at % 8);
        // What progress comes out is not checked, as no good copy is left; what counts is that
        // both faults are reported and both texts kept.
        Resume(mainText, spareText);
        if (TakeErrors().size() != 2) faults.push_back(fmt::format("{}: not said", at));
        // Playing on and saving again must not touch the copies that were set aside.
        Saved().currentCoin = 1;
        DataUseInGame::SaveData();
        app.reset();
        if (Contents(main.string() + ".damaged-1") != mainText ||
            Contents(spare.string() + ".damaged-1") != spareText) {
            faults.push_back(fmt::format("{}: a damaged copy is lost", at));
        }
    }
    EXPECT_THAT(faults, IsEmpty()) << faults.size() << " faults";
}

TEST_F(DamagedSave, ASaveFromBeforeFilesWereCheckedIsReadAndTheNextSaveChecksIt) {
    // As the build before the check wrote it.
    const std::string old =
        R"({"gamedata":"{\"collectedBlood\":0,\"storedBlood\":260,)"
        R"(\"listItemHave\":[{\"id\":1,\"amount\":1}],\"listSkinHave\":[1],)"
        R"(\"selectedSkin\":1,\"verticalSensitivity\":0.0005,)"
        R"(\"horizontalSensitivity\":0.05,\"currentCoin\":1234,\"shieldAmount\":1,)"
        R"(\"stealthAmount\":1,\"speedAmount\":1,\"speedLevel\":1,)"
        R"(\"capacityLevel\":1,\"suckLevel\":1,\"level\":6,\"currentLevel\":6,)"
        R"(\"currentSpeed\":2.0,\"currentCapacity\":100.0,\"currentSuck\":0.03,)"
        R"(\"nextSpeed\":0.25,\"nextCapacity\":50.0,\"nextSuck\":0.005,)"
        R"(\"freeSpin\":3.0,\"totalSpin\":3.0,\"timeSpin\":\"\"}"})";
    EXPECT_EQ(Resume(old, old), "level 6 of 6, 1234 coins, 260 blood");
    // Reading alone does not rewrite the older form; only the save further down puts the checksum
    // in front.
    EXPECT_EQ(ReadFile(main), old);
    ++Saved().currentCoin;
    DataUseInGame::SaveData();
    // The game is still running, so the save is forced out to the files before they are read.
    EXPECT_TRUE(Preferences::Flush());
    for (const auto& file : {main, spare}) {
        EXPECT_THAT(ReadFile(file),
                    AllOf(StartsWith(R"({"crc32":")"), HasSubstr(R"(\"currentCoin\":1235)")));
    }
    Restart();
    DataUseInGame::LoadData();
    EXPECT_EQ(Saved().currentCoin, 1235);
}

// The first sum would be 4 above the largest int and stops at that limit; the second would be -2
// and stops at 0.
TEST_F(SavedGame, ABalanceNeitherWrapsNorGoesBelowZero) {
    int balance = INT32_MAX - 1;
    AddTo(balance, 5);
    EXPECT_EQ(balance, INT32_MAX);
    balance = 3;
    AddTo(balance, -5);
    EXPECT_EQ(balance, 0);
}

using Tables = GameTest;

// The second lookup is begun without waiting for the first. If each of them added the table's
// rows, the list would hold 4 instead of 2. Both rows have the ID 1 and the first one wins, and an
// ID that is not there gives null rather than an error.
TEST_F(Tables, TwoFirstLoadsAtOnceGiveTheRowsOnce) {
    WriteAsset("tables/DataItem.json", R"([{"ID":1,"DMG":5},{"ID":1,"DMG":6}])");
    const auto first = DataItem::GetDataByID(1);
    const auto missing = DataItem::GetDataByID(99);
    ASSERT_TRUE(RunUntil([&] { return first.Ended() && missing.Ended(); }));
    EXPECT_EQ(DataItem::listData().size(), 2);
    EXPECT_EQ(first.Result()->DMG, 5);
    EXPECT_EQ(missing.Result(), nullptr);
    // With the table loaded, a further lookup has ended as soon as it is made.
    EXPECT_TRUE(DataItem::GetDataByID(1).Ended());
}

TEST_F(Tables, AnUnreadableOneFailsTheLookupAndNamesItself) {
    WriteAsset("tables/DataLevel.json", R"([{"ID":1,)");
    const auto lookup = Pirra::DataLevel::GetDataByID(1);
    // The lookup has to end in spite of the fault, or whoever waits for it would wait forever; the
    // error comes out when the result is asked for.
    ASSERT_TRUE(RunUntil([&] { return lookup.Ended(); }));
    EXPECT_THROW(lookup.Result(), ContentError);
    ExpectError("DataLevel");
}

}  // namespace
