/*
 * Declares the call that registers the render components.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Engine
