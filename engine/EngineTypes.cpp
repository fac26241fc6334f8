#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/CutoutCharacter.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/InterfaceTypes.h"

namespace Engine {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {
    RegisterRenderTypes(types);

    // Animation and sound.
    types.Add<Animator, ClipPlayer, CutoutCharacter, ParticleSystem>();

    RegisterInterfaceTypes(types);

    // Physics, navigation, camera rigs and behaviour.
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, BehaviourTree>();
}

}  // namespace Engine
