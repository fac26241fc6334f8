/*
 * Drives a data group through whole application runs and checks both what its leaves hold and the
 * exact text its saver keeps. A test launches, adds leaves, lets the manager load them with Init,
 * changes them, then saves or launches again and compares. Leaves have to be added anew after a
 * launch, because that replaces manager and root. Values pass through two stages: staging moves
 * them into the saver's current data, and saving writes that data to the backend. Keys join the
 * group's id and the leaf's, as in "1.4", with a further number for the parts of a compound leaf.
 */
#include "tests/toolkit/saving/SavingTest.h"
#include "toolkit/inventory/InventoryData.h"
#include "toolkit/saving/BigNumberData.h"
#include "toolkit/saving/DateTimeData.h"
#include "toolkit/saving/ObjectData.h"
#include "toolkit/saving/StringData.h"
#include "toolkit/time/TimerTask.h"

using namespace Engine;
using namespace Utilities;
using namespace testing;
using Common::TimerTask;

namespace {

using Inventory = InventoryData<InventoryItem>;

class SavedTree : public SavingTest {
protected:
    // The ids are the last part of the keys in the expected texts, so renumbering a leaf here
    // changes those too. The defaults differ from the values the tests set later, which lets a
    // failed load show up as a default.
    void AddEveryKind() {
        Add<BoolData>(0, true);
        Add<IntegerData>(1, 5);
        Add<FloatData>(2, 1.5f);
        Add<LongData>(3, 7);
        Add<StringData>(4, "x");
        Add<DateTimeData>(5);
        Add<ListData<int>>(6, std::vector{1, 2});
        Add<ObjectData<InventoryItem>>(7, InventoryItem());
        Add<BigNumberData>(8, BigNumberAlpha(3));
        Add<Inventory>(9);
        Add<TimerTask>(10, false);
    }
    // The type has to be the one the leaf was added with under that id. The result of GetData is
    // dereferenced unchecked.
    template <class T>
    T& Leaf(int id) {
        return *root->GetData<T>(id);
    }
};

// The parameter picks the backend: false stands for preferences, true for the binary file.
class SavedTreeOnBackend : public SavedTree, public WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Files, SavedTreeOnBackend, Bool());

TEST_P(SavedTreeOnBackend, QuittingSavesEveryKindAndTheNextRunReadsItAfterAReboot) {
    backends = {.USE_PREFS = !GetParam(), .USE_BINARY = GetParam()};
    const DateTime noon = MidnightOf(2024y / 2 / 29) + 12h;
    Launch();
    AddEveryKind();
    manager->Init();
    // Nothing below calls Save. The second Launch ends this application, and that alone has to
    // bring the values to the backend.
    Leaf<BoolData>(0).SetValue(false);
    Leaf<IntegerData>(1).SetValue(-3);
    Leaf<FloatData>(2).SetValue(0.1f);
    Leaf<LongData>(3).SetValue(1LL << 40);
    Leaf<StringData>(4).SetValue("\"é\"");
    Leaf<DateTimeData>(5).SetValue(noon);
    // The list and the object are changed in place instead of through SetValue, so saving must
    // notice such changes as well.
    Leaf<ListData<int>>(6).Add(4);
    Leaf<ObjectData<InventoryItem>>(7).Value()->r = 2;
    Leaf<BigNumberData>(8).SetValue({2e11f, 4});
    InventoryItem item;
    Leaf<Inventory>(9).Insert(item);
    Leaf<TimerTask>(10).Start(500);

    // The new clock reads 40 s since boot, less than the 3600 stored with the timer, which is how
    // a reboot shows. The wall clock jumps years ahead and must not count.
    settings.simulatedClock = {{std::chrono::sys_days(2031y / 1 / 1), 40s}};
    Launch();
    // This is read before any leaf is added, so it is purely what the last run left behind.
    // Compound leaves spread over several pairs: the big number has 1.8.0 for its value and 1.8.1
    // for its power. The inserted item was given id 1.
    EXPECT_EQ(saver->GetSavedData(),
              R"([{"k":"1.0","v":"False"},{"k":"1.1","v":"-3"},{"k":"1.2","v":"0.1"},)"
              R"({"k":"1.3","v":"1099511627776"},{"k":"1.4","v":"\"é\""},)"
              R"({"k":"1.5","v":"02/29/2024 12:00:00"},{"k":"1.6","v":"[1,2,4]"},)"
              R"({"k":"1.7","v":"{\"b\":0,\"id\":0,\"r\":2,\"l\":0,\"q\":0}"},)"
              R"({"k":"1.8.0","v":"200000000000"},{"k":"1.8.1","v":"4"},)"
              R"({"k":"1.9.0","v":"[{\"b\":0,\"id\":1,\"r\":0,\"l\":0,\"q\":0}]"},)"
              R"({"k":"1.9.1","v":"1"},{"k":"1.9.3","v":"[1]"},{"k":"1.10.0","v":"500"},)"
              R"({"k":"1.10.1","v":"3600"},{"k":"1.10.2","v":"500"},{"k":"1.10.4","v":"500"}])");
    // The backend that is switched off must stay untouched.
    EXPECT_EQ(Preferences::Has("save"), !GetParam());
    EXPECT_EQ(exists(dataFolder.Path() / "save.sav"), GetParam());

    AddEveryKind();
    manager->Init();
    Run(1s);
    EXPECT_FALSE(Leaf<BoolData>(0).Value());
    EXPECT_EQ(Leaf<IntegerData>(1).Value(), -3);
    EXPECT_EQ(Leaf<FloatData>(2).Value(), 0.1f);
    EXPECT_EQ(Leaf<LongData>(3).Value(), 1LL << 40);
    EXPECT_EQ(Leaf<StringData>(4).Value(), "\"é\"");
    EXPECT_TRUE(Leaf<DateTimeData>(5).Value() == noon);
    EXPECT_EQ(Leaf<ListData<int>>(6).GetValues(), (std::vector{1, 2, 4}));
    EXPECT_EQ(Leaf<ObjectData<InventoryItem>>(7).Value()->r, 2);
    EXPECT_EQ(Leaf<BigNumberData>(8).Value().pow, 4);
    EXPECT_TRUE(Leaf<Inventory>(9).GetItemById(1) && Leaf<Inventory>(9).Buzzed(1));
    // The timer had 500 s left. The 40 s since the reboot and the 1 s run here come off, which
    // leaves 459.
    EXPECT_EQ(Leaf<TimerTask>(10).RemainSeconds(), 500 - 41);
}

TEST_P(SavedTreeOnBackend, ASaverThatIsCutShortGivesTheDefaultsAndStaysUntilSomethingChanges) {
    // The first pair is whole and would give 9, but the text breaks off in the second. The leaf
    // must then take its default of 5, not the readable part.
    const std::string cutShort = R"([{"k":"1.0","v":"9"},{"k")";
    backends = {.USE_PREFS = !GetParam(), .USE_BINARY = GetParam()};
    // The backends are set ahead of Launch because SetData already needs them. As the stored text
    // is not empty, Launch expects no parse error itself, and the test has to.
    DataSaverContainer::GetBackends() = backends;
    DataSaverContainer::SetData("save", cutShort);
    Launch();
    ExpectError("KeyValue");
    const auto& value = Add<IntegerData>(0, 5);
    manager->Init();
    // With no change to save, an unforced save leaves the unreadable text in place. The forced one
    // replaces it, and since a default that was never changed gets no pair, the result is an empty
    // list.
    manager->Save(false);
    EXPECT_EQ(value.Value(), 5);
    EXPECT_EQ(saver->GetSavedData(), cutShort);
    manager->Save(true);
    EXPECT_EQ(saver->GetSavedData(), "[]");
}

TEST_F(SavedTree, AFailedWriteLeavesTheOldFileSparesOtherSaversAndIsMadeUpLater) {
    backends.USE_BINARY = true;
    Launch();
    // An empty list is a readable text, so creating this saver does not raise the parse error that
    // Launch expects for an empty one.
    DataSaverContainer::SetData("other", "[]");
    const auto other = DataSaverContainer::CreateSaver("other", false);
    const auto group = manager->AddMainDataGroup(std::make_shared<DataGroup>(2), *other);
    // One leaf sits in each saver, so a single Save has to write two files.
    IntegerData* values[] = {&Add<IntegerData>(0),
                             group->AddData(std::make_shared<IntegerData>(0)).get()};
    manager->Init();
    manager->Save(true);

    // A folder stands where the new file is written before it takes the old one's place.
    const auto obstacle = dataFolder.Path() / "save.sav.tmp";
    // A directory cannot be opened as a file for writing, so the save fails before the old file is
    // replaced.
    create_directory(obstacle);
    for (IntegerData* value : values) value->SetValue(7);
    // The exception comes out of Save, yet the other saver has its 7 by then: one failure must not
    // end the round.
    EXPECT_THROW(manager->Save(false), std::system_error);
    EXPECT_EQ(saver->GetSavedData(), "[]");
    EXPECT_EQ(other->GetSavedData(), R"([{"k":"2.0","v":"7"}])");

    remove(obstacle);
    // No value has changed since the failed attempt. The 7 arrives because the saver still counts
    // as unsaved after a failure.
    manager->Save(false);
    EXPECT_EQ(saver->GetSavedData(), R"([{"k":"1.0","v":"7"}])");
}

TEST_F(SavedTree, DamagedTextsGiveDefaultsAndErrors) {
    Launch();
    for (const char* key : {"1.0", "1.2", "1.3", "1.5", "1.6", "1.7"}) saver->Set(key, "yes");
    // One more than the largest 32-bit int, so the digits are fine and the range is not.
    saver->Set("1.1", "2147483648");
    // This does parse as a floating-point number, but a big number must refuse it as it is not
    // finite.
    saver->Set("1.8.0", "inf");
    AddEveryKind();
    manager->Init();
    // The errors come in the order of the leaves. Key 1.4 is left out of the damage because a
    // string leaf accepts whatever text it finds.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("can not parse key 1.0 with value yes to bool",
                            "can not parse key 1.1 with value 2147483648 to int",
                            EndsWith(" to float"), EndsWith(" to long"), HasSubstr("1.5"), "int",
                            HasSubstr("1.7"), HasSubstr("1.8")));
    EXPECT_TRUE(Leaf<BoolData>(0).Value());
    EXPECT_EQ(Leaf<IntegerData>(1).Value(), 5);
    EXPECT_TRUE(Leaf<DateTimeData>(5).IsNullOrEmpty());
    EXPECT_EQ(Leaf<ListData<int>>(6).GetValues(), (std::vector{1, 2}));
    EXPECT_EQ(Leaf<ObjectData<InventoryItem>>(7).Value(), InventoryItem());
    EXPECT_EQ(Leaf<BigNumberData>(8).Value().readableValue, 3);
}

TEST_F(SavedTree, NoListAndAnEmptyOneComeBackAsTheyWereSaved) {
    // Both lists default to {1}, so neither "no list" nor "empty list" can be mistaken for a value
    // that failed to load.
    const auto addLists = [this] {
        return std::pair<ListData<int>*, ListData<int>*>{&Add<ListData<int>>(0, std::vector{1}),
                                                         &Add<ListData<int>>(1, std::vector{1})};
    };
    Launch();
    auto [none, empty] = addLists();
    manager->Init();
    none->SetValues(std::nullopt);
    empty->SetValues(std::vector<int>());
    manager->Save(false);

    Launch();
    // The old pointers belong to the tree that Launch dropped, so they are assigned again before
    // use.
    std::tie(none, empty) = addLists();
    manager->Init();
    EXPECT_EQ(none->GetValues(), std::nullopt);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(empty->GetValues(), std::vector<int>());
}

TEST_F(SavedTree, ABigNumberReadsWhatIsSavedWithoutTakingIt) {
    Launch();
    // Value 5 with power 3 reads as 5 × 10^3, hence the 5000 with power 0 below.
    saver->Set("1.0.0", "5");
    saver->Set("1.0.1", "3");
    auto& number = Add<BigNumberData>(0, BigNumberAlpha(7));
    manager->Init();
    number.SetValue(BigNumberAlpha(9));
    EXPECT_EQ(number.GetSavedValue().readableValue, 5000);
    EXPECT_EQ(number.GetSavedValue().pow, 0);
    EXPECT_EQ(number.Value().readableValue, 9);

    saver->Set("1.0.0", "inf");
    // A saved value that cannot be used gives the default of 7 and an error. The current value of
    // 9 is not touched by either read.
    EXPECT_EQ(number.GetSavedValue().readableValue, 7);
    ExpectError("can not use key 1.0");
    EXPECT_EQ(number.Value().readableValue, 9);
}

TEST_F(SavedTree, ResetRestoresDefaultsThatWereChangedInPlace) {
    Launch();
    AddEveryKind();
    manager->Init();
    // These edits reach into the held values. If a leaf shared its list or object with its
    // default, Reset would bring back the edited one.
    Leaf<ListData<int>>(6).Add(4);
    Leaf<ObjectData<InventoryItem>>(7).Value()->r = 2;
    root->Reset();
    EXPECT_EQ(Leaf<ListData<int>>(6).GetValues(), (std::vector{1, 2}));
    EXPECT_EQ(Leaf<ObjectData<InventoryItem>>(7).Value()->r, 0);
    // Stage tells whether there was anything to stage. The first call takes up what changed, so
    // the second finds nothing.
    EXPECT_TRUE(root->Stage());
    EXPECT_FALSE(root->Stage());
}

TEST_F(SavedTree, ATextTellsNoPairFromAnEmptyOne) {
    Launch();
    // Key 1.1 exists with an empty text, while 1.0 has no pair at all.
    saver->Set("1.1", "");
    auto& missing = Add<StringData>(0, "x");
    auto& empty = Add<StringData>(1, "x");
    manager->Init();
    EXPECT_EQ(missing.Value(), "x");
    EXPECT_EQ(empty.Value(), "");
    // At Init the absent pair gave the default "x". After this reload the same absence gives no
    // text.
    manager->Reload(true);
    EXPECT_EQ(missing.Value(), std::nullopt);
}

TEST_F(SavedTree, DatesMoveByTheCalendar) {
    Launch();
    auto& date = Add<DateTimeData>(0);
    manager->Init();
    // The date has no value yet, so there is nothing to move and nothing to stage.
    date.AddDays(3);
    EXPECT_FALSE(date.Stage());
    // A day missing from the target month becomes that month's last day: January 31 goes to
    // February 29, a year back gives February 28, 2023, and three days on is March 3.
    date.SetValue(MidnightOf(2024y / 1 / 31) + 12h);
    date.AddMonths(1);
    date.AddYears(-1);
    date.AddDays(3);
    EXPECT_EQ(FormatDateTime(*date.Value()), "03/03/2023 12:00:00");
    EXPECT_THROW(date.AddDays(INT32_MAX), std::out_of_range);
    EXPECT_THROW(date.AddYears(INT32_MIN), std::out_of_range);
}

TEST_F(SavedTree, CleaningOneGroupLeavesTheOthersOnTheirOwnPairs) {
    Launch();
    for (const char* key : {"1.0", "1.1", "2.0", "2.1", "2.2"}) saver->Set(key, "0");
    Add<IntegerData>(0);
    Add<IntegerData>(1, 9);
    const auto other = manager->AddMainDataGroup(std::make_shared<DataGroup>(2), *saver);
    // The leaves load 0 from their pairs, so cleaning drops the one whose default is 0, id 1, and
    // keeps those that default to 9.
    for (int id : {0, 1, 2}) other->AddData(std::make_shared<IntegerData>(id, id == 1 ? 0 : 9));
    manager->Init();

    // This removes pair 1.0, whose value equals its default, and moves the pairs behind it forward
    // in the shared saver. The other group's leaves must follow, or the 7 staged next would land
    // on a neighbour's pair.
    root->CleanData();
    other->GetData<IntegerData>(0)->SetValue(7);
    other->Stage();
    other->CleanData();
    EXPECT_EQ(root->GetJsonData(),
              R"([{"k":"1.1","v":"0"},{"k":"2.0","v":"7"},{"k":"2.2","v":"0"}])");
}

TEST_F(SavedTree, AnImportIsTakenUpAndSurvivesTheNextSave) {
    Launch();
    auto& coins = Add<IntegerData>(0);
    auto& level = Add<IntegerData>(1);
    manager->Init();
    coins.SetValue(10);
    manager->Save(false);
    const std::string backup = DataSaverContainer::GetAllData();
    coins.SetValue(99);
    manager->Save(false);

    // The references stay usable, as an import loads into the existing leaves.
    manager->Import(backup);
    EXPECT_EQ(coins.Value(), 10);
    // Only `level` is set after the import. The 10 in the final text therefore comes from the
    // imported data, not from a later change to `coins`.
    level.SetValue(2);
    manager->Save(false);
    EXPECT_EQ(saver->GetSavedData(), R"([{"k":"1.0","v":"10"},{"k":"1.1","v":"2"}])");
}

TEST_F(SavedTree, StagingTakesALeafAFrameAndPausingWritesWhatItStaged) {
    Launch();
    for (int id : {0, 1, 2}) Add<IntegerData>(id);
    manager->Init();
    for (int id : {0, 1, 2}) Leaf<IntegerData>(id).SetValue(1);
    Step();
    int completions = 0;
    // The second call arrives while the first is still at work. It starts no second pass, and its
    // completion is not called in addition.
    for (int call = 0; call < 2; ++call) root->StageAsync({kUnowned, [&] { ++completions; }});
    // The first leaf is staged within the call itself and one more follows per frame. Leaf `id`
    // then sits at position `id` in the saver, and the next position is still empty.
    for (int id : {0, 1, 2}) {
        EXPECT_EQ(Leaf<IntegerData>(id).Index(), id);
        EXPECT_EQ(saver->Get(id + 1), std::nullopt);
        EXPECT_EQ(completions, 0);
        Step();
    }
    Step(5);
    EXPECT_EQ(completions, 1);
    // Staging has filled the current data but not the backend. The pause is what writes it.
    EXPECT_EQ(saver->GetSavedData(), "");
    app->SetPaused(true);
    EXPECT_EQ(saver->GetSavedData(), saver->GetCurrentData());
    app->SetPaused(false);

    root->SaveAsync({kUnowned, [&] { ++completions; }});
    // Manager and group go away in the middle of an asynchronous save. Its completion must not run
    // any more, so the count stays at 1.
    manager->Destroy();
    root.reset();
    Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(SavedTree, FailuresWhileStagingDoNotKeepTheGroupFromStagingAgain) {
    // This leaf throws whenever the group tries to stage it.
    struct Broken : DataGroup {
        using DataGroup::DataGroup;
        bool Stage() override { throw std::runtime_error("broken"); }
    };
    Launch();
    Add<Broken>(0);
    root->StageAsync(Failing());
    // The completion is still called although a leaf threw.
    EXPECT_EQ(Timeline(2), "fails.");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));

    root->RemoveData(0);
    // Had the failed pass left the group marked as busy, this call would be swallowed like the
    // second one in the test above.
    root->StageAsync(Noting("x"));
    EXPECT_EQ(Timeline(2), "x.");
}

TEST_F(SavedTree, MistakesInTheTreeAreReported) {
    Launch();
    // This has to come before the first Add, while the group has nothing to choose from.
    EXPECT_THROW(root->GetRandomData<FunData>(), std::out_of_range);
    auto& value = Add<IntegerData>(4);
    // An id is taken whatever the type of the leaf, and the first one stays.
    root->AddData(std::make_shared<BoolData>(4));
    ExpectError("ID 4 is aldready exited!");
    EXPECT_EQ(root->ChildCount(), 1);
    manager->AddMainDataGroup(std::make_shared<DataGroup>(1), *saver);
    ExpectError("Main Data Group with id 1 is already existed");

    value.SetValue(1);
    // A leaf gets its saver at Init. Before that, staging reports an error, and reading the saved
    // value throws because it has nothing to return.
    value.Stage();
    ExpectError("no saver");
    EXPECT_THROW(value.GetSavedValue(), std::logic_error);
    EXPECT_THROW(ListData<int>(0).Remove(1), std::bad_optional_access);

    manager->Init();
    DataSaverContainer::RemoveSaverKey("save");
    EXPECT_THROW(manager->Save(false), std::logic_error);
    // Put back because quitting saves as well and would miss the saver again.
    DataSaverContainer::ReplaceSaver("save", saver);
}

}  // namespace
