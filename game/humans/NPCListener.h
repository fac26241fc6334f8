#pragma once

#include "engine/scene/Component.h"

namespace Velt {
class NPCAction;
}  // namespace Velt

namespace Pirra {

/// Passes the event of a human's attack clips on.
class NPCListener : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NPCListener>& type);

    void OnAttackEvent();

    Ref<Velt::NPCAction> npcAction;
};

}  // namespace Pirra
