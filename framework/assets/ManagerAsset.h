#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Catalog.h"
#include "framework/helpers/Ez.h"

/// Assets by their keys in the catalog. A failure goes to the development log, not to the caller.
namespace Kavo::ManagerAsset {

using Progress =
    Engine::Callback<void(std::int64_t doneBytes, std::int64_t totalBytes, int percent)>;

/// Reports once a frame while the delivery runs, so the last report may be below 100.
Routine StartDownload(std::shared_ptr<const Engine::Delivery> handle, Progress actDownloading);

/// Ends once the key's file is present, or has failed to arrive.
Task<> PreLoadAsset(std::string str, Progress actDownloading = {});

namespace Detail {

/// The path of a key's file, once it is present.
Task<std::string> Fetch(std::string key, Progress progress, bool logPresent);
/// Keeps an asset loaded for as long as the application runs.
void Keep(std::shared_ptr<const void> asset);

}  // namespace Detail

/// Empty on failure.
template <class T>
Task<Asset<T>> LoadAssetAsync(std::string str, Progress actDownloading = {}) {
    try {
        const std::string path = co_await Detail::Fetch(str, actDownloading, false);
        Asset<T> asset = Engine::LoadAsset<T>(path);
        Detail::Keep(asset);
        co_return asset;
    } catch (const std::exception& failure) {
        Ez::Log(failure.what());
        co_return nullptr;
    }
}

}  // namespace Kavo::ManagerAsset

namespace ManagerAsset = Kavo::ManagerAsset;
