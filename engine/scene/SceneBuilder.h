#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {

/// Builds the objects of a scene or template file, as docs/scenes.md describes them, into a scene
/// that is not running. All objects are made first and all fields read afterwards, so a reference
/// may point anywhere. Every fault is a `ContentError` that names the file, object and field.
class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : scene_(scene) {}

    void BuildScene(const std::string& path);
    SceneObject& BuildTemplate(const std::string& path);

    /// For the handlers of keys: applies the JSON text of an object to one that exists.
    void Decorate(SceneObject& object, std::string_view json, const std::string& file);

private:
    /// One use of a file. A path that begins with "/" is looked up in its scope, then outwards.
    struct Scope {
        std::string file;
        /// Null for a scene file.
        SceneObject* root;
        const Scope* outer;
        int depth;
    };
    /// What waits until all objects exist.
    struct Pending {
        enum class Kind { Fields, Overrides, Placement };
        Kind kind;
        SceneObject* object;
        Component* component;
        const Json* value;
        const Scope* scope;
    };
    class ScopedResolver;

    const Document& Open(const std::string& path);
    void BuildObject(SceneObject* parent, const Source& entry, const Scope& scope);
    void Apply(SceneObject& object, const Json& value, const Scope& scope);
    void ApplyKey(SceneObject& object, std::string_view key, const Source& value);
    void ApplyTemplate(SceneObject& object, const Source& path, const Scope& scope);
    void AddComponent(SceneObject& object, const Source& entry, const Scope& scope);
    void Finish();
    void Override(const Pending& pending, std::string_view key, const Source& value);
    static std::string PlaceOf(const SceneObject& object, const Scope& scope);

    Scene& scene_;
    std::map<std::string, Document> files_;
    std::deque<Document> texts_;
    std::deque<Scope> scopes_;
    std::vector<Pending> pending_;
    int objectCount_ = 0;
};

}  // namespace Engine
