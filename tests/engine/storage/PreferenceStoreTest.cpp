/*
 * Checks that saved preferences survive a killed process, damaged files, odd things in place of a
 * file, a full disk and a folder that cannot be written. The Store tests use PreferenceStore
 * directly on a temporary folder and open a fresh store whenever they want to see what is really
 * on disk. Beside the main file there is a ".spare" copy, and whatever cannot be read is moved to
 * a ".damaged-" name with a number. The Preference tests go through the running engine instead.
 */
#include "engine/storage/PreferenceStore.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>

#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::AllOf, testing::ElementsAre, testing::Ge, testing::HasSubstr, testing::IsEmpty,
    testing::Le, testing::Not;

class Store : public testing::Test {
protected:
    // Opens a new store, so the answer comes from disk and the opening itself may set files aside
    // or restore them. A missing count gives 0.
    int Count() const {
        const PreferenceStore store(file);
        const auto* count = store.Find("count");
        return count ? std::get<int>(*count) : 0;
    }
    // The store is a temporary that ends with the statement; the tests rely on the count being on
    // disk by then, without a call to Flush.
    void Save(int count) const { PreferenceStore(file).Set("count", count); }
    std::vector<std::string> Errors() { return log.Take(Log::Level::Error); }

    TemporaryFolder folder;
    // Must stay below `folder`, whose path it uses while the members are set up in order.
    std::filesystem::path file = folder.Path() / "saves/preferences.json";
    Log::Capture log;
};

/// Long, and different for every count, so that a mix of two writes cannot pass for one.
std::string Stamp(int count) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += std::to_string(count) + ";";
    return text;
}

// Shared by the test and the writer process. `set` is raised before a value is handed to the store
// and `flushed` after a flush succeeded, so whatever is on disk must lie between the two.
struct Progress {
    std::atomic<int> set;
    std::atomic<int> flushed;
};

[[noreturn]] void WriteForEver(const std::filesystem::path& file, Progress& progress) {
    PreferenceStore store(file);
    while (true) {
        const int count = ++progress.set;
        store.Set("stamp", Stamp(count));
        // Two values out of three are set without a flush, so a kill can also strike while a
        // change is still waiting.
        if (count % 3 == 0 && store.Flush()) progress.flushed = count;
    }
}

TEST_F(Store, SurvivesBeingKilledAtAnyMoment) {
    // Shared memory lets the test see the writer's counts and keeps them after the writer is
    // killed. They run on from round to round, so a later writer never repeats a stamp.
    void* memory =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (memory) Progress{};
    for (int moment = 0; moment < 200; ++moment) {
        const int before = progress.set;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteForEver(file, progress);
        while (progress.set == before || progress.flushed == 0) std::this_thread::yield();
        // The delay grows from 0 to 199 * 60 us, almost 12 ms, to move the kill across different
        // stages of a write.
        std::this_thread::sleep_for(moment * 60us);
        kill(writer, SIGKILL);
        // The writer must be gone before the store is opened below, or it could still be changing
        // the files.
        waitpid(writer, nullptr, 0);

        const PreferenceStore store(file);
        ASSERT_NE(store.Find("stamp"), nullptr);
        const auto& stamp = std::get<std::string>(*store.Find("stamp"));
        // A stamp reads "7;7;7;" and so on, and stoi stops at the first semicolon, which gives
        // back the count.
        const int count = std::stoi(stamp);
        ASSERT_EQ(stamp, Stamp(count));
        ASSERT_THAT(count, AllOf(Ge(progress.flushed.load()), Le(progress.set.load())));
    }
    // A kill must not even leave something that the store reports as damage.
    EXPECT_THAT(Errors(), IsEmpty());
    munmap(memory, sizeof(Progress));
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    int count = 0;
    // From nothing at all, through cut-off JSON, a list, a count of the wrong type and bytes that
    // are no text, to a file that looks right. The last one claims a count of 1 while the sixth
    // save holds 6, so taking it at its word would show.
    for (const std::string damage : {"", "{\"count\": 1", "[1]", "{\"count\": [1]}", "\xFF\xFE",
                                     R"({"crc32":"00000000","values":{"count":1}})"}) {
        SCOPED_TRACE(damage);
        Save(++count);
        const std::string saved = ReadFile(file);
        std::ofstream(file) << damage;
        EXPECT_EQ(Count(), count);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("preferences.json")));
        // The number goes up with each round, so earlier damaged files are kept and not
        // overwritten.
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(count)), damage);
        EXPECT_EQ(ReadFile(file), saved);
    }
}

TEST_F(Store, WhatIsNoSaveIsSetAsideUnopenedAndTheOtherCopyUsed) {
    using Kind = std::filesystem::file_type;
    struct Damage {
        std::function<void(const std::filesystem::path&)> make;
        std::string said;
    };
    // Reading the two devices would never come to an end, and the pair of links leads in a circle.
    // The last entry is a file of 50 MiB that begins like a save.
    const Damage damages[] = {
        {[](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {[](const auto& path) { std::filesystem::create_symlink("/dev/urandom", path); },
         "not a regular file"},
        {[](const auto& path) { std::filesystem::create_directory(path); }, "not a regular file"},
        {[](const auto& path) {
             std::filesystem::create_symlink(path.filename().string() + ".loop", path);
             std::filesystem::create_symlink(path.filename(), path.string() + ".loop");
         },
         "symbolic links"},
        // Mostly a hole, so the disk hardly holds it.
        {[](const auto& path) {
             std::ofstream(path) << "{\"count\":";
             std::filesystem::resize_file(path, 50 << 20);
         },
         "longer than"},
    };
    const std::filesystem::path spare = file.string() + ".spare";
    int count = 0;
    // Either copy may be the damaged one, and after the next opening both must again hold the
    // saved bytes.
    for (const std::filesystem::path& damaged : {file, spare}) {
        for (const auto& [make, said] : damages) {
            SCOPED_TRACE(said);
            Save(++count);
            const std::string saved = ReadFile(file);
            std::filesystem::remove(damaged);
            make(damaged);
            // Looks at the entry itself without following a link, to show below that the link was
            // moved aside and not what it points to.
            const Kind kind = std::filesystem::symlink_status(damaged).type();
            EXPECT_EQ(Count(), count);
            const std::string aside = damaged.string() + ".damaged-1";
            EXPECT_THAT(Errors(),
                        ElementsAre(AllOf(HasSubstr(said), HasSubstr("kept as " + aside))));
            EXPECT_EQ(std::filesystem::symlink_status(aside).type(), kind);
            EXPECT_EQ(ReadFile(file), saved);
            EXPECT_EQ(ReadFile(spare), saved);
            // Frees the name, so that the next round ends up at ".damaged-1" again.
            std::filesystem::remove(aside);
        }
    }
}

TEST_F(Store, APipeInThePlaceOfAFileIsNeverWaitedFor) {
    Save(1);
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    // Whoever opens the pipe to read it is let go at once, so that a fault fails the test instead
    // of holding it up for ever.
    std::atomic<bool> loaded = false;
    std::atomic<bool> opened = false;
    std::thread release([&] {
        while (!loaded) {
            // It succeeds only while someone has the pipe open to read, or once a file replaces it.
            const int writer = open(file.c_str(), O_WRONLY | O_NONBLOCK);
            struct stat status {};
            // Once the store has put a regular file back, opening it for writing succeeds as well;
            // only a pipe proves that somebody had been reading from it.
            if (writer >= 0 && fstat(writer, &status) == 0 && S_ISFIFO(status.st_mode)) {
                opened = true;
            }
            if (writer >= 0) close(writer);
            std::this_thread::yield();
        }
    });
    const int count = Count();
    // Ends the thread's loop. `opened` is read after the join, when the thread can no longer
    // change it.
    loaded = true;
    release.join();
    EXPECT_FALSE(opened);
    EXPECT_EQ(count, 1);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("not a regular file")));
    EXPECT_TRUE(std::filesystem::is_fifo(file.string() + ".damaged-1"));
}

TEST_F(Store, ASaveTooLongToBeReadBackIsNotWritten) {
    Save(1);
    const std::string saved = ReadFile(file);
    PreferenceStore store(file);
    // Two mebibytes of text. The store has to refuse at writing what it would refuse at reading,
    // and leave both copies as they were.
    store.Set("text", std::string(2 << 20, 'x'));
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("longer than")));
    // Not compared by EXPECT_EQ, which would print two megabytes.
    EXPECT_TRUE(ReadFile(file) == saved);
    EXPECT_TRUE(ReadFile(file.string() + ".spare") == saved);
    // With the long text gone the same store must be able to save again.
    store.Erase("text");
    EXPECT_TRUE(store.Flush());
}

TEST_F(Store, AFullDiskKeepsTheOldFileAndTheChangeIsWrittenOnceThereIsRoom) {
    Save(1);
    PreferenceStore store(file);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Files may now grow to 4 bytes. Only the soft limit is lowered, so that it can be raised
    // again afterwards.
    const rlimit full{4, roomy.rlim_max};
    // Going over the limit sends a signal that would end the process; with it ignored, the write
    // fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.Set("count", 2);
    const bool written = store.Flush();
    // Lifted before any expectation is checked, so that the limit covers nothing but the store's
    // own writes.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Count(), 1);
    // The failed change is still held in memory, so a second flush writes it without another Set.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Count(), 2);
}

using Preference = EngineTest;

TEST_F(Preference, LosingFocusWritesAndARestartReadsBack) {
    Preferences::SetInt("flag", 1);
    Preferences::SetString("text", "zzz \"é\"");
    // No Flush is called: losing focus must be enough to bring the values to disk.
    app->SetFocus(false);
    EXPECT_THAT(ReadFile(dataFolder.Path() / "preferences.json"), HasSubstr("\"flag\":1"));
    Preferences::Erase("flag");
    Restart();
    EXPECT_FALSE(Preferences::Has("flag"));
    EXPECT_EQ(Preferences::GetString("text"), "zzz \"é\"");
    // A value of another type counts as missing and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
}

TEST_F(Preference, TheGamePlaysOnInAFolderThatCannotBeWritten) {
    // Not by permissions, which root ignores.
    settings.dataFolder = "/proc/velt";
    // The folder is taken up on a restart. Values must then live on in memory although each
    // attempt to save them fails.
    Restart();
    Preferences::SetInt("flag", 1);
    EXPECT_FALSE(Preferences::Flush());
    Step();
    EXPECT_EQ(Preferences::GetInt("flag"), 1);
    ExpectError("cannot be saved");
}

}  // namespace
