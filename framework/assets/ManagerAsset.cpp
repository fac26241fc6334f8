/*
 * Fetches catalog files by key and keeps what was loaded from them. A fetch asks for the missing
 * size, starts the delivery, lets a separate routine report progress, and waits for the arrival
 * itself. Errors pass through the fetch and are caught and logged by its callers.
 */
#include "framework/assets/ManagerAsset.h"

#include <set>

#include "framework/driver/CoreGame.h"

namespace Kavo::ManagerAsset {

namespace {

struct KeptAssets {
    // The set orders by pointer, so keeping the same asset again adds nothing.
    std::set<std::shared_ptr<const void>> all;
};

}  // namespace

Routine StartDownload(std::shared_ptr<const Engine::Delivery> handle, Progress actDownloading) {
    while (handle->status == Engine::Delivery::Status::Running) {
        actDownloading(handle->doneBytes, handle->totalBytes,
                       static_cast<int>(handle->Fraction() * 100));
        co_await NextFrame();
    }
}

Task<> PreLoadAsset(std::string str, Progress actDownloading) {
    try {
        co_await Detail::Fetch(str, actDownloading, true);
    } catch (const std::exception& failure) {
        Ez::Log(failure.what());
    }
}

Task<std::string> Detail::Fetch(std::string key, Progress progress, bool logPresent) {
    auto& catalog = Engine::Service<Engine::Catalog>();
    const std::int64_t size = co_await catalog.DownloadSize(key);
    const auto handle = catalog.Deliver(key);
    if (size > 0) {
        Ez::Log(fmt::format("Downloading: {} {} bytes", key, size));
        // Runs beside the fetch, on the game object if there is one and otherwise by itself, so
        // reporting does not hold up the wait below.
        const Routine reports = StartDownload(handle, progress);
        CoreGame::Instance ? CoreGame::Instance->Start(reports) : reports.Start();
    } else if (logPresent) {
        Ez::Log("Already had " + key);
    }
    co_return co_await handle->arrival;
}

void Detail::Keep(std::shared_ptr<const void> asset) {
    Engine::Service<KeptAssets>().all.insert(std::move(asset));
}

}  // namespace Kavo::ManagerAsset
