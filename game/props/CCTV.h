#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tiv::Mosquito {

/// The head of a surveillance camera. The mosquito raises the alarm, by the tag of the zone.
class CCTV : public Engine::Component {
public:
    /// Turns a part about one of its axes, from one random angle to the next.
    struct RotationView {
        RotationView(SceneObject& part, bool aboutZ);

        /// Plans a sweep from where the part is.
        void nextRotation();
        void Advance(float seconds);

        Ref<SceneObject> view;
        /// Degrees a second.
        float speed = 10;
        /// Seconds since the sweep began.
        float tse = 0;
        float duration = 0;
        float startR = 0;
        float endR = 0;
        bool zAxis;
        bool moving = true;
    };

    static void Describe(Engine::TypeBuilder<CCTV>& type);

    Ref<SceneObject> viewRotY;
    Ref<SceneObject> viewRotZ;
    std::optional<RotationView> rotY;
    std::optional<RotationView> rotZ;
    /// These two go out in a short circuit.
    Ref<SceneObject> windy;
    Ref<SceneObject> vfx;
    Ref<Engine::ParticleSystem> parElec;
    /// It stands still, and the pipe puzzle shorts it.
    bool canCrash = false;

private:
    void OnStarted() override;
    void OnFrame() override;
    void SetMoving(bool moving);
    void ShortCircuit();
    void GoOut();
};

}  // namespace Tiv::Mosquito
