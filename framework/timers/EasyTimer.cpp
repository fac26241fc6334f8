/*
 * Counts a period down, either by frames in Update or by whole seconds in Pass, and repeats it
 * while runs are left in stock_. A positive timerTotal_ is a run in progress, exactly 0 one that
 * is due to finish, and a negative one idle.
 */
#include "framework/timers/EasyTimer.h"

#include "engine/core/Time.h"
#include "framework/helpers/Ez.h"

namespace Kavo {

void EasyTimer::Set(double time, Engine::Action actDone, TickAction actEachTime, float eachTime) {
    timerTotal_ = totalTime_ = time;
    timerEach_ = 0;
    // Update skips negative intervals, so the default of -1 becomes 0 here, which any positive
    // step exceeds.
    eachTime_ = eachTime == kEveryFrame && actEachTime ? 0 : eachTime;
    actDone_ = std::move(actDone);
    actEachTime_ = std::move(actEachTime);
    stock_ = 1;
    pause_ = false;
}

void EasyTimer::SetEachTime(TickAction actEachTime, float eachTime) {
    actEachTime_ = std::move(actEachTime);
    eachTime_ = eachTime;
}

void EasyTimer::AddStock(int n, bool resume) {
    stock_ += n;
    // A run in progress keeps what remains of it.
    if (timerTotal_ <= 0) timerTotal_ = totalTime_;
    pause_ = !resume;
}

void EasyTimer::Stop() {
    stock_ = 0;
    timerTotal_ = kIdle;
    pause_ = true;
}

std::string EasyTimer::Text() const {
    return Ez::ConvertTime(timerTotal_ + 1, true);
}

void EasyTimer::Update(bool standAlone) {
    if (pause_) return;
    const float step = (standAlone ? Engine::Time::Delta() : Ez::TimeMod()) * factor_;

    if (eachTime_ >= 0 && actEachTime_) {
        timerEach_ += step;
        if (timerEach_ > eachTime_) {
            actEachTime_(Remain(), static_cast<float>(totalTime_));
            timerEach_ = 0;
        }
    }

    if (timerTotal_ > 0) {
        // The clamp makes the run land on exactly 0, the value that the next tick tests for.
        timerTotal_ = std::max(timerTotal_ - step, 0.0);
    } else if (timerTotal_ == 0) {
        FinishRun();
    } else {
        pause_ = true;
    }
}

void EasyTimer::FinishRun() {
    if (--stock_ < 1) {
        timerTotal_ = kIdle;
        pause_ = true;
    } else {
        timerTotal_ = totalTime_;
    }
    // Last, so that it may set this timer again.
    actDone_();
}

void EasyTimer::Pass(std::int64_t seconds) {
    if (seconds < 1) return;
    // With a period of 10, 3 runs and 10 seconds remaining, passing 25 ends two runs and leaves
    // the third at 5.
    while (seconds > 0 && stock_ > 0) {
        if (timerTotal_ > static_cast<double>(seconds)) {
            timerTotal_ -= static_cast<double>(seconds);
            return;
        }
        const auto used = static_cast<std::int64_t>(timerTotal_);
        const int runsLeft = --stock_;
        seconds -= used;
        // Refilled before the callback, so that what the callback sets is kept.
        timerTotal_ = totalTime_;
        actDone_();
        // Runs of under a second use up no time: one that keeps renewing itself would never end.
        if (used < 1 && stock_ > runsLeft) return;
    }
    if (stock_ <= 0) pause_ = true;
}

void EasyTimer::Cumback(std::int64_t seconds) {
    if (stock_ != 0) Pass(seconds);
}

}  // namespace Kavo
