/*
 * Aims, previews and makes a throw. Until it is used, each late frame copies the pose of the throw
 * point into `throwProperties`, which both the predictor and the thrown item read, so the preview
 * and the flight start from the same values. `Use` then throws, ends the preview and hides the
 * object after a delay.
 */
#include "game/throwing/ProjectileThrower.h"

#include "engine/tween/Tweens.h"

namespace Velt {

void ProjectileThrower::Describe(Engine::TypeBuilder<ProjectileThrower>& type) {
    type.Field("isUseTrajectory", &ProjectileThrower::isUseTrajectory)
        .Field("trajectoryPredictor", &ProjectileThrower::trajectoryPredictor)
        .Field("throwableItemTemplate", &ProjectileThrower::throwableItemTemplate)
        .Field("throwPosition", &ProjectileThrower::throwPosition)
        .Field("throwProperties", &ProjectileThrower::throwProperties)
        .Field("anim", &ProjectileThrower::anim)
        .Field("animThrow", &ProjectileThrower::animThrow)
        .Field("timeDelay", &ProjectileThrower::timeDelay)
        .Field("isUsed", &ProjectileThrower::isUsed)
        .Field("vfx_Shot", &ProjectileThrower::vfx_Shot)
        .Field("particle_Shot", &ProjectileThrower::particle_Shot)
        .Method("Use", &ProjectileThrower::Use);
}

void ProjectileThrower::OnLateFrame() {
    // With nothing to throw the preview is hidden. After a use neither branch runs, so it stays as
    // `Use` left it.
    if (!throwableItemTemplate) {
        ShowPreview(false);
    } else if (!isUsed) {
        Predict();
    }
}

void ProjectileThrower::Predict() {
    throwProperties.direction = throwPosition->Forward();
    throwProperties.initialPosition = throwPosition->Position();
    throwProperties.initDrawTrajectoryPositon = throwProperties.initialPosition;
    ShowPreview(isUseTrajectory);
    if (isUseTrajectory) trajectoryPredictor->PredictTrajectory(throwProperties);
}

void ProjectileThrower::Use() {
    // Throws with the aim of the latest `Predict`, as nothing here reads the throw point again.
    ThrowObject();
    ShowPreview(false);
    // Without this the next late frame would bring the preview back.
    isUsed = true;
    if (vfx_Shot) vfx_Shot->SetActive(true);
    if (particle_Shot) particle_Shot->Play();
    Tweens::Delay(timeDelay, {this, &ProjectileThrower::PutAway}).Unscaled();
}

void ProjectileThrower::ThrowObject(const std::any&, const std::any&) {
    if (anim) anim->Play(animThrow);
    // Throws a copy, so the template remains for further throws.
    Engine::Clone(*throwableItemTemplate).Throw(*this);
}

void ProjectileThrower::ShowPreview(bool shown) {
    if (trajectoryPredictor) trajectoryPredictor->SetTrajectoryVisible(shown);
}

void ProjectileThrower::PutAway() {
    Object().SetActive(false);
    if (vfx_Shot) vfx_Shot->SetActive(false);
}

}  // namespace Velt
