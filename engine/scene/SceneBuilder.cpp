/*
 * Builds object trees from JSON in two passes. Apply makes the structure at once: it sets
 * properties, applies models and templates, adds components and goes down into children, and it
 * queues component fields, overrides and placements in pending_. Finish works through that queue
 * when the objects exist, so that references may point forwards. Queued entries point into files_,
 * texts_ and scopes_, whose elements must therefore stay where they are until Finish is done.
 * Decorate only applies and queues; the next Finish completes it.
 */
#include "engine/scene/SceneBuilder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kDeepestTemplate = 16;
constexpr int kMostObjects = 100'000;
constexpr std::string_view kModelKey = "model";
/// Keys of an object that say how it is built rather than what it is like.
constexpr std::array kStructureKeys{"node",     "parent", "template", "components",
                                    "children", "set",    "at"};

/// Splits "a:b" at the last separator; the second half is empty when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const size_t at = text.rfind(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

bool IsOfType(const Component& component, std::string_view typeName) {
    const ComponentType* type = Service<TypeRegistry>().Find(typeName);
    // The descriptions are compared by address, so a derived class does not count as its base.
    return type && &component.Type() == &type->info();
}

// Answers false for a key that it does not know, and leaves it to the caller to try a registered
// handler or to fail.
bool ReadProperty(SceneObject& object, std::string_view key, const Source& value) {
    if (key == "name") {
        object.SetName(value.Text());
    } else if (key == "active") {
        object.SetActive(value.Bool());
    } else if (key == "tag") {
        object.tag = value.Text();
    } else if (key == "layer") {
        object.layer = static_cast<int>(value.Integer(0, kLayerCount - 1));
    } else if (key == "position") {
        object.SetLocalPosition(ReadValue<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(ReadValue<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(ReadValue<Vec3>(value));
    } else {
        return false;
    }
    return true;
}

void ReadField(Component& component, std::string_view key, const Source& value) {
    if (key == "enabled") {
        component.SetEnabled(value.Bool());
    } else if (!component.Type().ReadField(component.Described(), key, value)) {
        value.Fail("unknown field");
    }
}

SceneObject& Below(SceneObject* parent, std::string_view path, const Source& blame) {
    // A top entry has no parent, so "node" or "parent" on it fails here as well.
    SceneObject* found = parent ? parent->Find(path) : nullptr;
    if (!found) blame.Fail(fmt::format("there is no object \"{}\"", path));
    return *found;
}

}  // namespace

class SceneBuilder::ScopedResolver final : public Resolver {
public:
    ScopedResolver(SceneObject& object, const Scope& scope) : object_(object), scope_(scope) {}

    Tracked& Resolve(std::string_view text, Filter accepts) const override {
        const auto [path, typeName] = Split(text, ':');
        SceneObject* object = Find(path);
        if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
        // Without a type name the object itself is offered first, then its components in order,
        // and the first that the reference accepts wins.
        if (typeName.empty() && accepts(*object)) return *object;
        for (const auto& component : object->Components()) {
            const bool named = typeName.empty() || IsOfType(*component, typeName);
            if (named && accepts(*component)) return *component;
        }
        throw std::runtime_error(fmt::format("\"{}\" has no component that fits", text));
    }

private:
    SceneObject* Find(std::string_view path) const {
        if (path.ends_with(".json")) return &Service<Templates>().Load(std::string(path));
        if (!path.starts_with('/')) return object_.Find(path);
        path.remove_prefix(1);
        // A path from "/" is tried under the root of the innermost template, then under those
        // round it; a scope without a root is the scene, where the top objects are searched. So
        // "/Door" inside a template means the template's own door before the scene's.
        for (const Scope* scope = &scope_; scope; scope = scope->outer) {
            if (!scope->root) return FindInScene(path);
            if (SceneObject* found = scope->root->Find(path)) return found;
        }
        return nullptr;
    }

    SceneObject* FindInScene(std::string_view path) const {
        std::vector<SceneObject*> tops;
        for (const auto& top : object_.GetScene().Objects()) tops.push_back(top.get());
        return FindAmong(tops, path);
    }

    SceneObject& object_;
    const Scope& scope_;
};

void SceneBuilder::BuildScene(const std::string& path) {
    const Source file = Open(path).Read();
    file.AllowKeys({"objects"});
    const Source objects = file["objects"];
    const Scope& scope = scopes_.emplace_back(path, nullptr, nullptr, 0);
    for (size_t i = 0; i < objects.Size(); ++i) BuildObject(nullptr, objects.At(i), scope);
    Finish();
}

SceneObject& SceneBuilder::BuildTemplate(const std::string& path) {
    const Source file = Open(path).Read();
    SceneObject& root = scene_.Create("");
    // The root starts without a name, so that Apply takes the one in the file.
    Apply(root, file.Value(), scopes_.emplace_back(path, &root, nullptr, 0));
    Finish();
    return root;
}

void SceneBuilder::Decorate(SceneObject& object, std::string_view json, const std::string& file) {
    // The parsed text is kept, as the queue holds pointers to its values after this returns.
    const Document& text = texts_.emplace_back(Document::Parse(json, file + ": " + object.Name()));
    const Source entry = text.Read();
    entry.AllowKeys({"active", "tag", "layer", "components"});
    Apply(object, entry.Value(), scopes_.emplace_back(file, &object, nullptr, 0));
}

const Document& SceneBuilder::Open(const std::string& path) {
    auto found = files_.find(path);
    if (found == files_.end()) found = files_.emplace(path, Service<Assets>().ReadJson(path)).first;
    return found->second;
}

void SceneBuilder::BuildObject(SceneObject* parent, const Source& entry, const Scope& scope) {
    // The limit on depth does not bound the number: if each template held three of the next, the
    // eleventh level alone would have 3^11 = 177,147 objects.
    if (++objectCount_ > kMostObjects) entry.Fail("too many objects");
    // Changes an object that exists already, such as a node of the parent's model, instead of
    // creating one.
    if (entry.Has("node")) {
        return Apply(Below(parent, entry["node"].Text(), entry["node"]), entry.Value(), scope);
    }
    if (entry.Has("parent")) parent = &Below(parent, entry["parent"].Text(), entry["parent"]);
    const std::string& name = entry["name"].Text();
    Apply(parent ? SceneObject::Create(name, parent) : scene_.Create(name), entry.Value(), scope);
}

void SceneBuilder::Apply(SceneObject& object, const Json& value, const Scope& scope) {
    // The place in error messages needs the object's name, so the name is read with the file alone
    // as the place.
    const Source unnamed(value, scope.file, true);
    if (object.Name().empty()) object.SetName(unnamed["name"].Text());
    const Source entry(value, PlaceOf(object, scope), true);

    // The model comes before the template, which may then dress the nodes of any model.
    if (entry.Has(kModelKey)) ApplyKey(object, kModelKey, entry[kModelKey]);
    // It is applied before the entry's own properties, so those win: a template with layer 2 under
    // an entry with layer 5 ends on layer 5.
    if (entry.Has("template")) ApplyTemplate(object, entry["template"], scope);
    for (const std::string_view key : entry.Keys()) {
        // The name is skipped, as a template's would rename the object that uses it.
        if (key == "name" || key == kModelKey || std::ranges::count(kStructureKeys, key)) continue;
        if (!ReadProperty(object, key, entry[key])) ApplyKey(object, key, entry[key]);
    }
    if (entry.Has("components")) {
        const Source components = entry["components"];
        for (size_t i = 0; i < components.Size(); ++i) {
            AddComponent(object, components.At(i), scope);
        }
    }
    if (entry.Has("children")) {
        const Source children = entry["children"];
        for (size_t i = 0; i < children.Size(); ++i) BuildObject(&object, children.At(i), scope);
    }
    if (entry.Has("set")) {
        // Queued after all that the template, components and children queued, so an outer override
        // lands on top of the inner ones.
        pending_.push_back({Pending::Kind::Overrides, &object, nullptr, &value, &scope});
    }
    if (entry.Has("at")) {
        pending_.push_back({Pending::Kind::Placement, &object, nullptr, &value, &scope});
    }
}

void SceneBuilder::ApplyKey(SceneObject& object, std::string_view key, const Source& value) {
    const TypeRegistry::KeyHandler handler = Service<TypeRegistry>().FindKey(key);
    if (!handler) value.Fail("unknown field");
    handler(*this, object, value);
}

void SceneBuilder::ApplyTemplate(SceneObject& object, const Source& path, const Scope& scope) {
    // The scene or outermost template has depth 0, so templates nest 16 deep and the next one
    // fails; without this a template that contains itself would never end.
    if (scope.depth >= kDeepestTemplate) path.Fail("templates contain each other");
    const std::string& file = path.Text();
    if (!Service<Assets>().Exists(file)) path.Fail(file + ": no such asset");
    // The object is the template's root, so the template's "/" paths start from it.
    Apply(object, Open(file).Read().Value(),
          scopes_.emplace_back(file, &object, &scope, scope.depth + 1));
}

void SceneBuilder::AddComponent(SceneObject& object, const Source& entry, const Scope& scope) {
    const Source name = entry["type"];
    const ComponentType* type = Service<TypeRegistry>().Find(name.Text());
    if (!type) name.Fail(fmt::format("unknown component \"{}\"", name.Text()));
    // The component is added now, so that others can refer to it, but its fields wait until the
    // objects they name exist.
    pending_.push_back(
        {Pending::Kind::Fields, &object, &object.Add(*type), &entry.Value(), &scope});
}

void SceneBuilder::Finish() {
    // Placements come last, when every override of a position has been applied.
    std::ranges::stable_partition(
        pending_, [](const Pending& pending) { return pending.kind != Pending::Kind::Placement; });
    for (const Pending& pending : pending_) {
        const ScopedResolver resolver(*pending.object, *pending.scope);
        std::string place = PlaceOf(*pending.object, *pending.scope);
        if (pending.kind == Pending::Kind::Fields) {
            // The type joins the place, so that a bad field is reported with its component.
            place += ": " + Source(*pending.value, place, true)["type"].Text();
        }
        const Source entry(*pending.value, place, true, &resolver);
        if (pending.kind == Pending::Kind::Fields) {
            for (const std::string_view key : entry.Keys()) {
                if (key != "type") ReadField(*pending.component, key, entry[key]);
            }
        } else if (pending.kind == Pending::Kind::Overrides) {
            const Source overrides = entry["set"];
            for (const std::string_view key : overrides.Keys()) {
                Override(pending, key, overrides[key]);
            }
        } else {
            const auto spot = ReadValue<Ref<SceneObject>>(entry["at"]);
            if (!spot) entry["at"].Fail("expected the path of an object");
            // The object's own position and rotation count from the spot: (0, 1, 0) at an
            // unturned, unscaled spot on (10, 0, 0) gives (10, 1, 0). The point is taken before
            // the turn, which would move a spot below the object.
            const Vec3 position = spot->PointToWorld(pending.object->LocalPosition());
            pending.object->SetRotation(spot->Rotation() * pending.object->LocalRotation());
            pending.object->SetPosition(position);
        }
    }
    pending_.clear();
}

void SceneBuilder::Override(const Pending& pending, std::string_view key, const Source& value) {
    // Cuts "Hall/Lamp:Light.range" into the path "Hall/Lamp", the type "Light" and the field
    // "range"; without a colon the field is one of the object's own, as in "Hall/Lamp.position".
    const auto [target, field] = Split(key, '.');
    const auto [path, typeName] = Split(target, ':');
    SceneObject& object = Below(pending.object, path, value);
    if (typeName.empty()) {
        if (!ReadProperty(object, field, value)) value.Fail("unknown field");
        return;
    }
    for (const auto& component : object.Components()) {
        if (IsOfType(*component, typeName)) return ReadField(*component, field, value);
    }
    value.Fail(fmt::format("\"{}\" has no {}", object.Name(), typeName));
}

std::string SceneBuilder::PlaceOf(const SceneObject& object, const Scope& scope) {
    return scope.file + ": " + object.Path();
}

}  // namespace Engine
