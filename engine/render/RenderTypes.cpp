/*
 * Tells a type registry of the render components and ties the key "model" to ModelRoot::Build.
 * Renderer and RibbonRenderer are left out of the list, as they are abstract and cannot be made on
 * their own.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SeenThrough.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SplineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Volume.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Light, Volume, Stage, SeenThrough, MeshRenderer, SkinnedMeshRenderer,
              LineRenderer, TrailRenderer, SplineRenderer, SpriteRenderer>();
    types.AddKey("model", ModelRoot::Build);
}

}  // namespace Engine
