#pragma once

namespace Engine {

class TypeRegistry;

/// The canvas's components and the object key "rect".
void RegisterInterfaceTypes(TypeRegistry& types);

}  // namespace Engine
