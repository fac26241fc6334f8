/*
 * Enters the engine's component types into the registry that the caller passes in. The types for
 * drawing and for the interface come from two functions of their own, and the rest are listed here
 * by group.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/CutoutCharacter.h"
#include "engine/audio/AudioSource.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/RigBrain.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/InterfaceTypes.h"

namespace Engine {

void RegisterTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);

    // Animation and sound.
    types.Add<AudioSource>();
    // Animated, the base of the first three, is not entered here; Animator and CutoutCharacter
    // take in its fields through Base<Animated>() in their own Describe.
    types.Add<Animator, ClipPlayer, CutoutCharacter, ParticleSystem>();

    RegisterInterfaceTypes(types);

    // Physics, navigation, camera rigs and behaviour.
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CircleCollider, RigidBody,
              CharacterController>();
    types.Add<NavMesh, NavAgent, VirtualCamera, FreeLookRig, RigBrain, BehaviourTree>();
}

}  // namespace Engine
