#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

/// Measures the frame rate, second by second of scaled time. There is only one.
class Benchmark : public Engine::Component {
public:
    /// Gets the last, the lowest and the highest rate.
    using Finished = Engine::Callback<void(int fps, int minFps, int maxFps)>;

    static Benchmark& Instance();

    void StartBenchmark(float duration, Finished onFinished, float delay = 0);

    int fps = 0;
    int minFps = 0;
    int maxFps = 0;

private:
    void OnStarted() override;
    void OnFrame() override;

    static inline Ref<Benchmark> mInstance;
    Finished mOnFinishedBenchmark;
    float mElapsedTime = 0;
    int mCountFrame = 0;
    float mDelayStart = 0;
    float mBenchmarkDuration = 0;
    float mDelayWait = 0;
};

}  // namespace Utilities
