#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

namespace Kavo {

/// One countdown of a `ManagerTimer`. It is done on the tick after the one that brings it to 0.
class EasyTimer {
public:
    /// Gets the seconds that remain before this frame's step, and the period.
    using TickAction = Engine::Callback<void(float remain, float total)>;
    /// As an interval given to `Set`.
    static constexpr float kEveryFrame = -1;

    /// Idle and paused. It counts `factor` times as fast as time passes.
    explicit EasyTimer(std::string key, int factor = 1)
        : factor_(static_cast<float>(factor)), key_(std::move(key)) {}

    /// Starts it afresh, for one run.
    void Set(double time, Engine::Action actDone = {}, TickAction actEachTime = {},
             float eachTime = kEveryFrame);
    void SetDone(Engine::Action actDone) { actDone_ = std::move(actDone); }
    /// Here a negative interval switches the callback off.
    void SetEachTime(TickAction actEachTime, float eachTime);
    /// Adds runs, and re-arms it when it has run out.
    void AddStock(int n = 1, bool resume = true);
    void Stop();
    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }

    const std::string& Key() const { return key_; }
    /// -1 when idle.
    float Remain() const { return static_cast<float>(timerTotal_); }
    double TotalTime() const { return totalTime_; }
    void SetTotalTime(double period) { totalTime_ = period; }
    /// The runs that are left.
    int Stock() const { return stock_; }
    void SetStock(int runs) { stock_ = runs; }
    bool IsRunning() const { return !pause_; }
    /// What remains, as "00:01:05".
    std::string Text() const;

    /// One frame; `standAlone` ignores the framework's time scale.
    void Update(bool standAlone);
    /// Fast-forwards by whole seconds, calling back for each run that ends in them.
    void Pass(std::int64_t seconds);
    /// The same, unless it has no runs.
    void Cumback(std::int64_t seconds);

private:
    static constexpr double kIdle = -1;

    void FinishRun();

    double timerTotal_ = kIdle;
    float factor_;
    float timerEach_ = -1;
    float eachTime_ = -1;
    bool pause_ = true;
    int stock_ = 0;
    double totalTime_ = kIdle;
    TickAction actEachTime_;
    Engine::Action actDone_;
    std::string key_;
};

}  // namespace Kavo
