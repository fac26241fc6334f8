#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/Files.h"

namespace Engine {
namespace {

std::filesystem::path Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The system's record of the user, for when the environment does not say.
std::filesystem::path HomeOfUser() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    return found && found->pw_dir ? found->pw_dir : "";
}

}  // namespace

std::filesystem::path DataFolder::OfUser(std::string_view program) {
    const std::filesystem::path data = Variable("XDG_DATA_HOME");
    if (data.is_absolute()) return data / program;
    // Without a home the saves would land wherever the game happened to be started from.
    std::filesystem::path home = Variable("HOME");
    if (!home.is_absolute()) home = HomeOfUser();
    return home / ".local/share" / program;
}

std::filesystem::path DataFolder::File(std::string_view name) const {
    if (!StaysInside(name)) {
        throw std::invalid_argument("\"" + std::string(name) + "\" is outside the data folder");
    }
    return root_ / name;
}

}  // namespace Engine
