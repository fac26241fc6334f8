/*
 * Collects objects whose layout is out of date and lays them out together later. Invalidate climbs
 * to the topmost object affected and queues it once, and RebuildInvalid rebuilds each queued
 * object from the top down, first along x and then along y. Both share one queue, whose flag keeps
 * a running rebuild from queueing more.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

struct LayoutQueue {
    std::vector<Ref<SceneObject>> invalid;
    /// What a rebuild resizes is laid out by that same rebuild.
    bool rebuilding = false;
};

// Gives the first enabled component that is a T, which may be a base class. A null object gives
// null, so a climb through parents ends at the root.
template <class T>
T* GetEnabled(const SceneObject* object) {
    if (!object) return nullptr;
    for (const auto& component : object->Components()) {
        T* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (found) return found;
    }
    return nullptr;
}

void Arrange(SceneObject& object, int axis) {
    // The object gets its own size before its children are placed in it.
    for (const bool groups : {false, true}) {
        for (size_t i = 0; i < object.Components().size(); ++i) {
            auto* controller = dynamic_cast<LayoutController*>(object.Components()[i].get());
            if (!controller || !controller->IsEnabled()) continue;
            // The first pass runs the controllers that are not groups, the second the groups.
            if ((dynamic_cast<LayoutGroup*>(controller) != nullptr) == groups) {
                controller->Arrange(axis);
            }
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Arrange(*child, axis);
    }
}

}  // namespace

void LayoutController::OnActivated() {
    Layout::Invalidate(Object());
}

void Layout::Invalidate(SceneObject& object) {
    LayoutQueue& queue = Service<LayoutQueue>();
    if (queue.rebuilding) return;
    // A child's size can change that of the group around it, so the climb goes on while the parent
    // has an enabled group. A row inside a column queues the column's object.
    SceneObject* top = &object;
    while (GetEnabled<LayoutGroup>(top->Parent())) top = top->Parent();
    if (!top->IsActiveInHierarchy() || !GetEnabled<LayoutController>(top)) return;
    if (std::ranges::count(queue.invalid, top, &Ref<SceneObject>::Get) == 0) {
        queue.invalid.emplace_back(top);
    }
}

void Layout::Rebuild(SceneObject& object) {
    struct Rebuilding {
        // The destructor lowers the flag even if a controller throws. Otherwise every later
        // Invalidate would be ignored.
        bool& flag;
        ~Rebuilding() { flag = false; }
    } const rebuilding{Service<LayoutQueue>().rebuilding = true};
    Arrange(object, 0);
    Arrange(object, 1);
}

float Layout::PreferredSize(SceneObject& object, int axis) {
    // An element may settle just one axis, and the other then falls through to the group, the
    // graphic or the present size.
    const auto* element = GetEnabled<LayoutElement>(&object);
    if (element && element->Preferred(axis)) return *element->Preferred(axis);
    if (const auto* group = GetEnabled<LayoutGroup>(&object)) return group->PreferredSize(axis);
    if (const auto* graphic = GetEnabled<Graphic>(&object)) return graphic->PreferredSize(axis);
    return RectOf(object).Size()[axis];
}

void Layout::RebuildInvalid() {
    std::vector<Ref<SceneObject>>& invalid = Service<LayoutQueue>().invalid;
    // The loop holds iterators into the queue, so nothing may be added meanwhile. The flag that
    // Rebuild raises sees to that.
    for (const Ref<SceneObject>& object : invalid) {
        if (object) Log::Guard(object.Get(), [&] { Rebuild(*object); });
    }
    invalid.clear();
}

}  // namespace Engine
