#include "toolkit/saving/DataManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "toolkit/saving/DataSaverContainer.h"

namespace Utilities {

using namespace Engine;

void DataManager::Add(std::shared_ptr<DataGroup> group, const DataSaver& saver) {
    if (!group) throw std::invalid_argument("there is no group to add");
    auto place = std::ranges::find(mMainGroups, saver.idString, &MainGroup::saverId);
    bool taken = false;
    for (; place != mMainGroups.end() && place->saverId == saver.idString; ++place) {
        taken |= place->group->Id() == group->Id();
    }
    if (taken) Log::Error("Main Data Group with id {} is already existed", group->Id());
    mMainGroups.insert(place, {saver.idString, std::move(group)});
}

void DataManager::Init() {
    Load();
    PostLoad();
}

void DataManager::Load() {
    for (const MainGroup& main : mMainGroups) main.group->Load("", main.saverId);
}

void DataManager::PostLoad() {
    for (const MainGroup& main : mMainGroups) main.group->PostLoad();
}

void DataManager::Save(bool force) {
    for (const MainGroup& main : mMainGroups) main.group->Stage();

    // Every saver is asked, as it may hold what was staged earlier or left by a failed write.
    std::exception_ptr failure;
    for (size_t i = 0; i < mMainGroups.size(); ++i) {
        const std::string& id = mMainGroups[i].saverId;
        if (i > 0 && id == mMainGroups[i - 1].saverId) continue;
        try {
            const auto saver = DataSaverContainer::GetSaver(id);
            if (!saver) throw std::logic_error("there is no saver \"" + id + "\" to save to");
            if (saver->Save(force)) mLastTimeSave = static_cast<float>(Time::Now());
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void DataManager::Reload(bool clearCache) {
    for (const MainGroup& main : mMainGroups) main.group->Reload(clearCache);
}

void DataManager::Import(std::string_view json) {
    for (const std::string& id : DataSaverContainer::ImportData(json)) {
        if (const auto saver = DataSaverContainer::GetSaver(id)) saver->ReadStored();
    }
    Reload(true);
}

std::string DataManager::LoadFile(const std::string& path) {
    if (Service<Assets>().Exists(path)) return Service<Assets>().Read(path);
    Log::Error("File {} not found", path);
    return "";
}

void DataManager::HandlePause(bool paused) {
    for (const MainGroup& main : mMainGroups) main.group->HandlePause(paused);
    if (!paused) return;
    Save(false);
    PushLocalDataToServer();
}

void DataManager::HandleQuit() {
    for (const MainGroup& main : mMainGroups) main.group->HandleQuit();
    Save(false);
    PushLocalDataToServer();
}

}  // namespace Utilities
