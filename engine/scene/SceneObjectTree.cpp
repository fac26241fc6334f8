/*
 * Keeps the shape of the scene tree: who owns whom, in which order, and how objects are found by
 * name. Each linked object sits in one list, its parent's children or its scene's top objects,
 * which Siblings picks. Moves take it out with Unlink and put it back with Link, after which
 * SetParent restores the placement and refreshes activity.
 */
#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Searches breadth first, so a shallower match wins, and among equals the one met first. `top`
// itself is never a match.
SceneObject* NearestBelow(SceneObject& top, std::string_view name) {
    std::vector<SceneObject*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->Name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_ || doomed_) return;
    if (parent && (parent == this || parent->IsBelow(*this))) {
        throw std::invalid_argument(Path() + " cannot be put below itself");
    }
    // Checked before Unlink, since a throw from Link would destroy the object it had been given.
    if (parent && parent->doomed_) ThrowEmptyRef(typeid(SceneObject*));

    // Read while the old parent is still linked, as Unlink clears it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Scene& scene = GetScene();
    // Before as well as after: the parent that it leaves may be laying its children out.
    NotifyTreeChange();
    Link(Unlink(), parent, &scene);
    NotifyTreeChange();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent ? parent->Scale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent of scale 3 gives 2; where the parent has 0, the local
            // scale stays. SetRotation has already left the matrix marked stale, so a direct write
            // is enough.
            if (above[axis] != 0) scale_[axis] = scale[axis] / above[axis];
        }
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    const Objects& siblings = Siblings();
    // From the back: scenes are torn down, and most objects re-parented, newest first.
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    // For the last of three, `rend() - found` is 3, which gives index 2.
    return static_cast<int>(siblings.rend() - found) - 1;
}

void SceneObject::SetSiblingIndex(int index) {
    Objects& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Shifts those in between by one: moving A to 2 in A B C D gives B C A D, and moving D to
        // 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    NotifyTreeChange();
}

void SceneObject::NotifyTreeChange() {
    for (const auto& component : components_) component->RunHook(&Component::HandleTreeChange);
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsBelow(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    while (object && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            object = object->parent_;
        } else if (name != ".") {
            // The nearest match is final: if it lacks the next name, the result is null even when
            // a deeper namesake has it.
            object = NearestBelow(*object, name);
        }
    }
    return object;
}

SceneObject& SceneObject::Link(std::unique_ptr<SceneObject> object, SceneObject* parent,
                               Scene* scene) {
    if (parent && !parent->Alive()) ThrowEmptyRef(typeid(SceneObject*));
    object->parent_ = parent;
    object->scene_ = parent ? nullptr : scene;
    object->Moved();
    // Siblings reads `parent_` and `scene_`, so both must be set by now.
    Objects& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    Objects& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

SceneObject::Objects& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : GetScene().objects_;
}

}  // namespace Engine
