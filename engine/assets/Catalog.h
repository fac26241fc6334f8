#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Task.h"

namespace Engine {

/// The bringing-in of one keyed file, a block each frame.
struct Delivery {
    enum class Status { Running, Succeeded, Failed };

    float Fraction() const {
        return totalBytes ? static_cast<float>(doneBytes) / static_cast<float>(totalBytes) : 1;
    }

    Status status = Status::Running;
    std::int64_t doneBytes = 0;
    std::int64_t totalBytes = 0;
    /// Ends with the file's path in the assets folder, or fails with a `ContentError`.
    Task<std::string> arrival;
};

/// Assets by key, as "catalog.json" lists them: `Service<Catalog>()`.
class Catalog {
public:
    /// The path that a key stands for. Throws a `ContentError` for an unknown key.
    const std::string& PathOf(const std::string& key);

    /// The bytes still to be brought in for a key; 0 once it has been delivered.
    Task<std::int64_t> DownloadSize(std::string key);
    /// Starts to bring a key's file in, or joins the delivery that is under way or done.
    std::shared_ptr<const Delivery> Deliver(const std::string& key);

    template <class Kind>
    Task<Asset<Kind>> Load(std::string key) {
        const auto delivery = Deliver(key);
        co_return LoadAsset<Kind>(co_await delivery->arrival);
    }

private:
    Task<std::string> Bring(std::string key, Delivery& delivery);

    std::map<std::string, std::string> paths_;
    std::map<std::string, std::shared_ptr<Delivery>> deliveries_;
};

}  // namespace Engine
