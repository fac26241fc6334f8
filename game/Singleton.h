#pragma once

#include "engine/scene/SceneObject.h"

namespace Velt {

/// Registers a newcomer, and destroys the object of the instance that it replaces.
template <class T>
void TakeOver(Ref<T>& instance, T& newcomer) {
    if (instance && instance != &newcomer) instance->Object().Destroy();
    instance = newcomer;
}

}  // namespace Velt
