#pragma once

#include <chrono>

#include "engine/core/Time.h"

/// The clock of every test, fuzzer and automatic game: noon of one fixed day, an hour after the
/// device started, so that dates, countdowns and replays come out the same on every run.
inline Engine::Clock::Simulated TestClock() {
    using namespace std::chrono_literals;
    return {std::chrono::sys_days(2024y / 3 / 5) + 12h, 1h};
}
