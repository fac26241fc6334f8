/*
 * Sends each line to the innermost live `Capture` or, without one, to standard error. One mutex
 * guards both the capture pointer and the stored entries. Captures form a stack through `outer_`,
 * so they must be destroyed in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex mutex;
Capture* capture = nullptr;

// An exception pointer cannot be inspected directly, so it is thrown again and caught by type.
std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

void Write(Level level, std::string text) {
    // Indexed by the value of `Level`, so the order must match that enum.
    constexpr std::array kPrefixes{"", "", "warning: ", "error: "};
    const std::lock_guard lock(mutex);
    if (capture) {
        capture->entries_.push_back({level, std::move(text)});
    } else if (level != Level::Debug) {
        std::fprintf(stderr, "%s%s\n", kPrefixes.at(static_cast<size_t>(level)), text.c_str());
    }
}

void Keep(Level level, std::string text) {
    const std::lock_guard lock(mutex);
    if (capture) capture->entries_.push_back({level, std::move(text)});
}

void Failure(const Tracked* culprit, const std::exception_ptr& failure) {
    Write(Level::Error, (culprit ? culprit->Label() + ": " : "") + Describe(failure));
}

Capture::Capture() {
    const std::lock_guard lock(mutex);
    outer_ = std::exchange(capture, this);
}

Capture::~Capture() {
    const std::lock_guard lock(mutex);
    capture = outer_;
}

std::vector<std::string> Capture::Take(Level level) {
    const std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (Entry& entry : entries_) {
        if (entry.level == level) texts.push_back(std::move(entry.text));
    }
    // Runs after the texts are moved out; moving leaves `level` intact, and lines of other levels
    // keep their order.
    std::erase_if(entries_, [level](const Entry& entry) { return entry.level == level; });
    return texts;
}

}  // namespace Engine::Log
