#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"
#include "game/props/ItemInteract.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Velt {

/// The prop of the electric mission: a fuse box, or the box of the line game.
class MisionLineElectric : public ItemInteract {
public:
    static void Describe(Engine::TypeBuilder<MisionLineElectric>& type);

    /// Counts a connection; the fourth completes it.
    void AddPoint();
    /// Only the first call counts.
    void Done(const Payload& payload = {}) override;
    bool IsDone() const { return done_; }
    /// Leaves the line game.
    void Close();

    Ref<Engine::Camera> camMiniGame;
    int pointCurrent = 0;
    Ref<SceneObject> vfx;

private:
    bool done_ = false;
};

}  // namespace Velt
