/*
 * Finds files in an ordered list of folders, reads them and keeps one shared copy of each loaded
 * asset. `Find` does the searching; `Locate` turns its empty result into an error, and `Read` and
 * `ReadJson` build on that. The typed `Load` in the header ends in the untyped one here, whose map
 * is keyed by kind and path, so one file may be loaded as two kinds.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Files.h"

namespace Engine {

std::filesystem::path Assets::FolderOfProgram() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program at /opt/game/bin/run tries /opt/game/share/velt/assets first and otherwise takes
    // /opt/game/bin/assets, without checking that the latter exists.
    const auto installed = folder.parent_path() / "share/velt/assets";
    return std::filesystem::exists(installed) ? installed : folder / "assets";
}

bool Assets::Exists(std::string_view path) const {
    return !Find(path).empty();
}

std::filesystem::path Assets::Locate(std::string_view path) const {
    std::filesystem::path file = Find(path);
    if (file.empty()) throw ContentError(std::string(path) + ": no such asset");
    return file;
}

std::string Assets::Read(std::string_view path) const {
    try {
        return ReadFile(Locate(path));
    } catch (const std::system_error& error) {
        throw ContentError(error.what());
    }
}

Document Assets::ReadJson(std::string_view path) const {
    return Document::Parse(Read(path), std::string(path));
}

// A use count of 1 means that only the map still holds the asset. An entry whose load is under way
// is empty and counts 0, so it stays. The loop ends with the first pass that erases nothing.
void Assets::DropUnused() {
    // Dropping one asset may release the last use of another.
    while (
        std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

Assets::Loaded Assets::Load(std::type_index kind, const std::string& path,
                            Loaded (*load)(const std::string&)) {
    // The empty entry goes in before the load starts and marks it as under way. If the load asks
    // for the same kind and path again, it finds that entry and fails below instead of recursing
    // without end. Map iterators survive the insertions of nested loads, so `entry` stays valid.
    const auto [entry, isNew] = loaded_.try_emplace({kind, path});
    if (isNew) {
        try {
            entry->second = load(path);
        } catch (...) {
            // Without this, a later try would find the empty entry and report a cycle.
            loaded_.erase(entry);
            throw;
        }
    }
    if (!entry->second) throw ContentError(path + ": it needs itself in order to load");
    return entry->second;
}

std::filesystem::path Assets::Find(std::string_view path) const {
    if (!StaysInside(path)) return {};
    for (const std::filesystem::path& folder : folders_) {
        // With an error code, a folder that cannot be examined counts as having no such file
        // instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return {};
}

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    return std::make_shared<TextAsset>(Service<Assets>().Read(path));
}

}  // namespace Engine
