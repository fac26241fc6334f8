#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class SceneBuilder;

/// What scene files can name: `Service<TypeRegistry>()`. Each layer fills it in its
/// `RegisterTypes`.
class TypeRegistry {
public:
    /// Handles a key of an object in a scene file, before the object's own components are added.
    using KeyHandler = void (*)(SceneBuilder& builder, SceneObject& object, const Source& value);

    /// Registers components under their class names, without the namespace.
    template <class... T>
    void Add() {
        (Add(typeid(T), ComponentType::Of<T>()), ...);
    }
    /// Lets a system give objects a key of its own, such as "model".
    void AddKey(std::string key, KeyHandler handler) { keys_.emplace(std::move(key), handler); }

    /// Null when unknown.
    const ComponentType* Find(std::string_view name) const;
    KeyHandler FindKey(std::string_view key) const;

private:
    void Add(const std::type_info& type, const ComponentType& component);

    std::map<std::string, const ComponentType*, std::less<>> types_;
    std::map<std::string, KeyHandler, std::less<>> keys_;
};

}  // namespace Engine
