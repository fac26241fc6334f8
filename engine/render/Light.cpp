/*
 * Lists a light with `Graphics` while it is live and gives out its lighting. Joining appends to
 * the list, which is why the light activated last is the one that `Paint` picks.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("direction", &Light::direction)
        .Field("sun", &Light::sun)
        .Field("ambient", &Light::ambient)
        .Field("castsShadows", &Light::castsShadows)
        .Field("shadowHeight", &Light::shadowHeight);
}

Lighting Light::GetLighting() const {
    return {Object().Rotation() * direction, sun, ambient};
}

void Light::OnActivated() {
    Service<Graphics>().Join(this);
}

void Light::OnDeactivated() {
    Service<Graphics>().Leave(this);
}

}  // namespace Engine
