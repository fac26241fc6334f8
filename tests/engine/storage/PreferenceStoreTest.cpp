#include "engine/storage/PreferenceStore.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::AllOf, testing::ElementsAre, testing::Ge, testing::HasSubstr, testing::IsEmpty,
    testing::Le, testing::Not;

class Store : public testing::Test {
protected:
    int Count() const {
        const PreferenceStore store(file);
        const auto* count = store.Find("count");
        return count ? std::get<int>(*count) : 0;
    }
    void Save(int count) const { PreferenceStore(file).Set("count", count); }
    std::vector<std::string> Errors() { return log.Take(Log::Level::Error); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "saves/preferences.json";
    Log::Capture log;
};

/// Long, and different for every count, so that a mix of two writes cannot pass for one.
std::string Stamp(int count) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += std::to_string(count) + ";";
    return text;
}

struct Progress {
    std::atomic<int> set;
    std::atomic<int> flushed;
};

[[noreturn]] void WriteForEver(const std::filesystem::path& file, Progress& progress) {
    PreferenceStore store(file);
    while (true) {
        const int count = ++progress.set;
        store.Set("stamp", Stamp(count));
        if (count % 3 == 0 && store.Flush()) progress.flushed = count;
    }
}

TEST_F(Store, SurvivesBeingKilledAtAnyMoment) {
    void* memory =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (memory) Progress{};
    for (int moment = 0; moment < 200; ++moment) {
        const int before = progress.set;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteForEver(file, progress);
        while (progress.set == before || progress.flushed == 0) std::this_thread::yield();
        std::this_thread::sleep_for(moment * 60us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const PreferenceStore store(file);
        ASSERT_NE(store.Find("stamp"), nullptr);
        const auto& stamp = std::get<std::string>(*store.Find("stamp"));
        const int count = std::stoi(stamp);
        ASSERT_EQ(stamp, Stamp(count));
        ASSERT_THAT(count, AllOf(Ge(progress.flushed.load()), Le(progress.set.load())));
    }
    EXPECT_THAT(Errors(), IsEmpty());
    munmap(memory, sizeof(Progress));
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    int count = 0;
    for (const std::string damage : {"", "{\"count\": 1", "[1]", "{\"count\": [1]}", "\xFF\xFE"}) {
        Save(++count);
        std::ofstream(file) << damage;
        EXPECT_EQ(Count(), count);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr("preferences.json")));
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(count)), damage);
        EXPECT_EQ(ReadFile(file), fmt::format("{{\"count\":{}}}", count));
    }
}

TEST_F(Store, AFullDiskKeepsTheOldFileAndTheChangeIsWrittenOnceThereIsRoom) {
    Save(1);
    PreferenceStore store(file);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{4, roomy.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.Set("count", 2);
    const bool written = store.Flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Count(), 2);
}

using Preference = EngineTest;

TEST_F(Preference, LosingFocusWritesAndARestartReadsBack) {
    Preferences::SetInt("flag", 1);
    Preferences::SetString("text", "zzz \"é\"");
    app->SetFocus(false);
    EXPECT_THAT(ReadFile(dataFolder.Path() / "preferences.json"), HasSubstr("\"flag\":1"));
    Preferences::Erase("flag");
    Restart();
    EXPECT_FALSE(Preferences::Has("flag"));
    EXPECT_EQ(Preferences::GetString("text"), "zzz \"é\"");
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
}

TEST_F(Preference, TheGamePlaysOnInAFolderThatCannotBeWritten) {
    // Not by permissions, which root ignores.
    settings.dataFolder = "/proc/velt";
    Restart();
    Preferences::SetInt("flag", 1);
    EXPECT_FALSE(Preferences::Flush());
    Step();
    EXPECT_EQ(Preferences::GetInt("flag"), 1);
    ExpectError("cannot be saved");
}

}  // namespace
