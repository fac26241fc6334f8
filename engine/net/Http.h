#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

/// HTTP and HTTPS, and nothing else, with certificates checked. Each request has a thread of its
/// own, so none holds up a frame, and its task ends on the main thread and never fails.
namespace Engine::Http {

struct Limits {
    /// For the whole request, in real time.
    std::chrono::milliseconds time = std::chrono::seconds(10);
    size_t bodyBytes = 1 << 20;
};

struct Response {
    /// A whole reply came, with a status from 200 to 299.
    bool Succeeded() const { return status / 100 == 2; }

    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// Why no whole reply came.
    std::string error;
};

using Form = std::vector<std::pair<std::string, std::string>>;

Task<Response> Get(std::string url, Limits limits = {});
/// Sends the form URL-encoded, as a browser does.
Task<Response> Post(std::string url, const Form& form, Limits limits = {});

}  // namespace Engine::Http
