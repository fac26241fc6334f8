/*
 * Finds component types and key handlers by name, and refuses two different components with the
 * same class name.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/core/Strings.h"

namespace Engine {

const ComponentType* TypeRegistry::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

TypeRegistry::KeyHandler TypeRegistry::FindKey(std::string_view key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : found->second;
}

void TypeRegistry::Add(const std::type_info& type, const ComponentType& component) {
    const std::string name = Strings::ClassName(type);
    // emplace leaves an entry that exists as it is, so adding the same component again passes and
    // only a different one throws.
    if (types_.emplace(name, &component).first->second != &component) {
        throw std::logic_error("two components are called " + name);
    }
}

}  // namespace Engine
