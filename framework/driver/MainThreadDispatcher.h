#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kavo {

/// Lets any thread hand work to the main thread. Every dispatcher drains the one queue once a
/// frame, and hosts the routines that it takes from it. The operations are static, so that a worker
/// never touches an object which the main thread may be destroying.
class MainThreadDispatcher : public Engine::Component {
public:
    /// Starts the routine at the next drain.
    static void Enqueue(Routine action);
    /// These call two frames after that drain.
    static void Enqueue(Engine::Action action);
    static void Enqueue(Engine::Callback<void(bool)> action, bool value);
    static void Enqueue(Engine::Callback<void(const std::string&)> action, std::string value);
    /// These call one and two scaled seconds after it.
    static void EnqueueTime1(Engine::Action action);
    static void EnqueueTime2(Engine::Action action);

    static bool Exists();
    /// The first that was created. Throws when there is none.
    static MainThreadDispatcher& Instance();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace Kavo
