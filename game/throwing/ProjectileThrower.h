#pragma once

#include <any>

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/throwing/ThrowableItem.h"
#include "game/throwing/TrajectoryPredictor.h"

namespace Velt {

/// Previews a throw along the forward of its throw point and, when used, makes it.
class ProjectileThrower : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ProjectileThrower>& type);

    /// Takes the aim into `throwProperties`, and shows it.
    void Predict();
    /// Throws, and hides itself `timeDelay` real seconds later.
    void Use();
    virtual void ThrowObject(const std::any& sender = {}, const std::any& args = {});

    bool isUseTrajectory = false;
    Ref<TrajectoryPredictor> trajectoryPredictor;
    Ref<ThrowableItem> throwableItemTemplate;
    Ref<SceneObject> throwPosition;
    ThrowProperties throwProperties;
    Ref<Engine::ClipPlayer> anim;
    std::string animThrow;
    float timeDelay = 0;
    bool isUsed = false;
    Ref<SceneObject> vfx_Shot;
    Ref<Engine::ParticleSystem> particle_Shot;

private:
    void OnLateFrame() override;
    void OnDeactivated() override { ShowPreview(false); }
    void ShowPreview(bool shown);
    void PutAway();
};

}  // namespace Velt
