#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

/// The log. Any thread may write to it. All but debug lines go to the standard error stream.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
};

void Write(Level level, std::string text);
/// Gives a line to the capture, as `Write` does, but never prints it: for what is printed only in
/// development, and must still count in a test.
void Keep(Level level, std::string text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception as an error of `culprit`, which may be null.
void Failure(const Tracked* culprit, const std::exception_ptr& failure);

/// Runs code of the game from a loop of the engine: what it throws is logged, and the loop goes on.
template <class Function>
void Guard(const Tracked* culprit, Function&& function) {
    try {
        function();
    } catch (...) {
        Failure(culprit, std::current_exception());
    }
}

/// While it exists, the log is kept here instead of being printed.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    /// Removes the lines of one level and gives their texts, oldest first.
    std::vector<std::string> Take(Level level);

private:
    friend void Write(Level level, std::string text);
    friend void Keep(Level level, std::string text);
    std::vector<Entry> entries_;
    Capture* outer_;
};

}  // namespace Engine::Log
