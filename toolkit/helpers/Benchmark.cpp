/*
 * Turns frame counts over stretches of at least a second into rates. StartBenchmark resets the
 * counters and enables the component; OnFrame then sits out the delay, measures until the duration
 * is used up and hands over the result. The one instance holds one run, so a start during a run
 * replaces it and its callback.
 */
#include "toolkit/helpers/Benchmark.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Utilities {

using namespace Engine;

constexpr int kAboveAnyRate = 1000;

Benchmark& Benchmark::Instance() {
    if (!mInstance) {
        mInstance = SceneObject::Create("Benchmark").Add<Benchmark>();
        mInstance->SetEnabled(false);
    }
    return *mInstance;
}

void Benchmark::StartBenchmark(float duration, Finished onFinished, float delay) {
    mBenchmarkDuration = duration;
    mOnFinishedBenchmark = std::move(onFinished);
    mDelayStart = delay;
    mDelayWait = mElapsedTime = 0;
    mCountFrame = 0;
    minFps = kAboveAnyRate;
    maxFps = 0;
    SetEnabled(true);
}

void Benchmark::OnStarted() {
    // An instance that was not made by Instance() takes the role if it is free; a later one
    // destroys its own object.
    if (!mInstance) mInstance = this;
    if (mInstance != this) Object().Destroy();
}

void Benchmark::OnFrame() {
    const float seconds = Time::Delta();
    // The frame that ends the wait is not measured either: a delay of 0.5 with frames of 0.2 skips
    // three.
    if (mDelayWait < mDelayStart) {
        mDelayWait += seconds;
        return;
    }

    ++mCountFrame;
    mElapsedTime += seconds;
    if (mElapsedTime >= 1) {
        // Divided by the real length of the stretch, which overshoots a second: 61 frames in 1.02
        // s give 59.8, so 60.
        fps = RoundToInt(static_cast<float>(mCountFrame) / mElapsedTime);
        minFps = std::min(minFps, fps);
        maxFps = std::max(maxFps, fps);
        mCountFrame = 0;
        mElapsedTime = 0;
    }

    mBenchmarkDuration -= seconds;
    if (mBenchmarkDuration > 0) return;
    // Before the call, which may start the next run.
    SetEnabled(false);
    mOnFinishedBenchmark(fps, minFps, maxFps);
}

}  // namespace Utilities
