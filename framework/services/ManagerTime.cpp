/*
 * Asks a web service for the time and hands it to a single waiting pair of callbacks. GetTime
 * stores the pair in the shared service state and queues the start of Fetch on the main thread.
 * Fetch takes the pair out again once the reply is in, so a newer call replaces the callbacks but
 * does not cancel the request that is under way.
 */
#include "framework/services/ManagerTime.h"

#include <fmt/chrono.h>
#include <regex>

#include "engine/core/Log.h"
#include "framework/driver/CoreGame.h"
#include "framework/helpers/Ez.h"

namespace Kavo::ManagerTime {

namespace {

struct Caller {
    TimeAction onDone;
    Engine::Action onFail;
};

struct TimeService {
    Server server;
    Engine::WallTime currentTime;
    Caller caller;
};

/// Iceland keeps UTC all year round, so a service that answers in local time answers in UTC.
constexpr const char* kUtcZone = "tz=Iceland";

TimeService& State() {
    return Engine::Service<TimeService>();
}

// Fractions are matched but dropped: "2024-03-05T12:30:00.75Z" gives 12:30:00.
std::optional<Engine::WallTime> Parse(const std::string& text) {
    using namespace std::chrono;
    // The centuries that the clock's nanoseconds can hold.
    static const std::regex kForm(
        R"(\s{0,9}((?:19|20|21)\d\d)-(\d\d)-(\d\d)[T ]([01]\d|2[0-3]):([0-5]\d):([0-5]\d))"
        R"((?:\.\d{1,9})?Z?\s{0,9})");
    std::smatch parts;
    if (!std::regex_match(text, parts, kForm)) return std::nullopt;
    const auto part = [&](int index) { return std::stoi(parts[index]); };
    const year_month_day date = year(part(1)) / part(2) / part(3);
    // The pattern only bounds the digits, so "2024-02-30" gets this far and is turned down here.
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(part(4)) + minutes(part(5)) + seconds(part(6));
}

Routine Fetch(Server server) {
    std::optional<Engine::WallTime> time;
    if (!server.address.empty()) {
        const char* joint = server.address.find('?') == std::string::npos ? "?" : "&";
        const Engine::Http::Response reply =
            co_await Engine::Http::Get(server.address + joint + kUtcZone, server.limits);
        if (reply.Succeeded()) time = Parse(reply.body);
    }

    // Taken first, so that a callback may ask again.
    const Caller caller = std::exchange(State().caller, {});
    if (!time) co_return caller.onFail();
    // Stored before the callback, so currentTime() is already up to date inside onDone, and stays
    // so if onDone throws.
    State().currentTime = *time;
    Ez::Log(fmt::format("Time: {:%F %T}", fmt::gmtime(*time)));
    try {
        caller.onDone(*time);
    } catch (...) {
        Engine::Log::Failure(nullptr, std::current_exception());
        caller.onFail();
    }
}

}  // namespace

Server& Settings() {
    return State().server;
}

void GetTime(TimeAction onD, Engine::Action onF) {
    State().caller = {std::move(onD), std::move(onF)};
    // Settings() is read when this runs on the main thread, not when GetTime is called.
    const auto start = [] { CoreGame::Instance->Start(Fetch(Settings())); };
    CoreGame::RunOnMainThread({Engine::kUnowned, start});
}

Engine::WallTime currentTime() {
    return State().currentTime;
}

}  // namespace Kavo::ManagerTime
