/*
 * Shows one virtual camera, the winner by priority, through all brains in each `Tick`, and before
 * a step through those that ask for it.
 */
#include "engine/cameras/CameraRigs.h"

#include "engine/cameras/RigBrain.h"
#include "engine/core/Time.h"

namespace Engine {

void CameraRigs::BeforeStep() {
    for (VirtualCamera* camera : cameras_) camera->BeforeStep();
    VirtualCamera* winner = Winner();
    for (RigBrain* brain : brains_) {
        if (winner && brain->updateInPhysicsStep) brain->Show(*winner, 0, 0);
    }
}

void CameraRigs::AfterStep() {
    for (VirtualCamera* camera : cameras_) camera->AfterStep();
}

void CameraRigs::Tick() {
    VirtualCamera* winner = Winner();
    if (!winner) return;
    for (RigBrain* brain : brains_) {
        // At a step fraction of 0.25 the lag is 0.75, the part of the step's turn that a free-look
        // rig takes back.
        const float lag = brain->updateInPhysicsStep ? 1 - Time::StepFraction() : 0;
        brain->Show(*winner, Time::Delta(), lag);
        brain->hasShown_ = true;
        brain->shown();
    }
}

VirtualCamera* CameraRigs::Winner() const {
    VirtualCamera* winner = nullptr;
    for (VirtualCamera* camera : cameras_) {
        // A tie goes to the later one.
        if (!winner || camera->priority >= winner->priority) winner = camera;
    }
    return winner;
}

}  // namespace Engine
