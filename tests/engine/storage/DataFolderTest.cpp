/*
 * Checks which folder DataFolder picks for a user's data and that file names cannot lead out of
 * it. The choice is driven by two environment variables, set anew for each case, with the home
 * folder in the system's user record as the last resort.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "tests/support/Variable.h"

namespace {

using Engine::DataFolder;

TEST(DataFolder, FollowsTheDesktopAndNeverDependsOnWhereTheGameStarted) {
    // A container may run the tests as a user that the system has no record of.
    const passwd* user = getpwuid(getuid());
    // Without a record this is empty, and the expected folder becomes the relative
    // ".local/share/velt".
    const std::filesystem::path recorded = user ? user->pw_dir : "";
    struct Case {
        std::optional<std::string> data;
        std::optional<std::string> home;
        std::filesystem::path folder;
    };
    // An absolute data folder wins, then an absolute home, then the recorded home. Unset, empty
    // and relative values are all passed over in the same way.
    for (const auto& [data, home, folder] : std::initializer_list<Case>{
             {"/data", "/home/a", "/data/velt"},
             {std::nullopt, "/home/a", "/home/a/.local/share/velt"},
             // A relative folder is no folder of the desktop's.
             {"data", "/home/a", "/home/a/.local/share/velt"},
             {std::nullopt, std::nullopt, recorded / ".local/share/velt"},
             {std::nullopt, "", recorded / ".local/share/velt"},
             {"", "home", recorded / ".local/share/velt"},
         }) {
        // Both are named so that they last for the whole round and still hold when OfUser reads
        // the environment.
        const Variable dataHome("XDG_DATA_HOME", data);
        const Variable userHome("HOME", home);
        EXPECT_EQ(DataFolder::OfUser("velt"), folder)
            << data.value_or("unset") << ", " << home.value_or("unset");
    }
}

TEST(DataFolder, KeepsFilesInside) {
    const DataFolder folder("/saves");
    EXPECT_EQ(folder.File("save.json"), "/saves/save.json");
    EXPECT_THROW(folder.File("../save.json"), std::invalid_argument);
}

}  // namespace
