#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Files.h"

namespace Engine {

std::filesystem::path DataFolder::OfUser(std::string_view program) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / program;
}

std::filesystem::path DataFolder::File(std::string_view name) const {
    if (!StaysInside(name)) {
        throw std::invalid_argument("\"" + std::string(name) + "\" is outside the data folder");
    }
    return root_ / name;
}

}  // namespace Engine
