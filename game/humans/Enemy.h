#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"

namespace Engine {
class SkinnedMeshRenderer;
}  // namespace Engine

class NPCBase;

/// A human as the mosquito's target.
class Enemy : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Enemy>& type);

    void Aim(bool aim) { isAimed = aim; }
    NPCBase& Npc() const;

    bool isAimed = false;
    /// The first one flushes while the human is sucked.
    std::vector<Ref<Engine::SkinnedMeshRenderer>> meshRenderer;
    bool canDetech = true;
    /// What attacks aim at.
    Ref<SceneObject> posHead;

private:
    void OnStarted() override;
    void ChangeColorWhenSuck(const Payload& sucked);
};
