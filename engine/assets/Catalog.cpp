/*
 * Reads keyed files ahead in blocks, one a frame, and keeps count of the progress. `Deliver` holds
 * one shared `Delivery` for each key and starts the coroutine `Bring`, which updates that record
 * as it goes. The header's `Load` awaits the arrival and only then loads the asset from its path.
 */
#include "engine/assets/Catalog.h"

#include <fstream>

namespace Engine {
namespace {

constexpr std::string_view kCatalogFile = "catalog.json";
constexpr std::int64_t kBytesPerFrame = 1 << 20;

std::int64_t SizeOf(const std::string& path) {
    return static_cast<std::int64_t>(std::filesystem::file_size(Service<Assets>().Locate(path)));
}

}  // namespace

const std::string& Catalog::PathOf(const std::string& key) {
    // The list is read at the first request and kept, so later changes to the file go unseen.
    if (paths_.empty()) {
        paths_ = ReadValue<decltype(paths_)>(Service<Assets>().ReadJson(kCatalogFile).Read());
    }
    const auto found = paths_.find(key);
    if (found == paths_.end()) {
        throw ContentError(std::string(kCatalogFile) + ": no asset has the key \"" + key + "\"");
    }
    return found->second;
}

Task<std::int64_t> Catalog::DownloadSize(std::string key) {
    // A file of 3,000,000 bytes with one block done has 3,000,000 - 1,048,576 = 1,951,424 left.
    // Asking does not start a delivery.
    const auto found = deliveries_.find(key);
    const std::int64_t present = found == deliveries_.end() ? 0 : found->second->doneBytes;
    co_return SizeOf(PathOf(key)) - present;
}

std::shared_ptr<const Delivery> Catalog::Deliver(const std::string& key) {
    std::shared_ptr<Delivery>& delivery = deliveries_[key];
    // A failed delivery is replaced by a new record, so asking again retries, while those who hold
    // the old one still see its failure.
    if (!delivery || delivery->status == Delivery::Status::Failed) {
        delivery = std::make_shared<Delivery>();
        delivery->arrival = Bring(key, *delivery);
    }
    return delivery;
}

// Reading a large file ahead in blocks leaves it in the system's cache, so that the load that
// follows does not stall a frame on the disk.
Task<std::string> Catalog::Bring(std::string key, Delivery& delivery) {
    try {
        const std::string path = PathOf(key);
        delivery.totalBytes = SizeOf(path);
        std::ifstream file(Service<Assets>().Locate(path), std::ios::binary);
        // A file of 3,000,000 bytes takes three frames: two full blocks and one of 902,848. An
        // empty file skips the loop and succeeds without waiting.
        while (delivery.doneBytes < delivery.totalBytes) {
            co_await NextFrame();
            // `ignore` reads and discards, and `gcount` tells how much. Zero means that the file
            // did not open or is shorter than its stated size; without the throw the loop would
            // never end.
            if (file.ignore(kBytesPerFrame).gcount() == 0) {
                throw ContentError(path + ": it cannot be read");
            }
            delivery.doneBytes += file.gcount();
        }
        delivery.status = Delivery::Status::Succeeded;
        co_return path;
    } catch (...) {
        delivery.status = Delivery::Status::Failed;
        throw;
    }
}

}  // namespace Engine
