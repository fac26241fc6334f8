/*
 * Walks the object trees of the live root canvases and flattens them into one list of graphics,
 * back to front, each with the clip, alpha and order it takes over from above. The painter and the
 * search for what a press hits both work from that list. `Prepare` makes it and `Draw` reuses it
 * without a new walk, so `Prepare` has to come first in a frame.
 */
#include "engine/ui/Canvases.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

/// For final classes; far cheaper than a `dynamic_cast` that fails.
template <class T>
const T* Exactly(const Component& component) {
    // Matches the exact class alone: an object of a derived class gives null.
    return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace

void Canvases::FollowScreen() {
    const Vec2 size = Service<Screen>().Size();
    if (std::exchange(fittedTo_, size) == size) return;
    for (Canvas* canvas : canvases_) canvas->FitToScreen();
}

std::span<const ShownGraphic> Canvases::Shown() {
    shown_.clear();
    const ShownGraphic screen{.clip = {{}, Service<Screen>().Size()}};
    for (const Canvas* canvas : canvases_) {
        // `Collect` reaches nested canvases by itself; starting from them too would list their
        // graphics twice.
        if (canvas->IsRoot()) Collect(canvas->Object(), screen);
    }
    const auto behind = [](const ShownGraphic& a, const ShownGraphic& b) {
        return a.sortOrder < b.sortOrder;
    };
    // An insertion sort: it is stable, allocates nothing, and as a rule finds nothing to do.
    for (auto next = shown_.begin(); next != shown_.end(); ++next) {
        // With orders 0, 5, 0 the last entry moves to just before the 5 and after the first 0, so
        // equal orders keep the order of the walk.
        std::rotate(std::upper_bound(shown_.begin(), next, *next, behind), next, next + 1);
    }
    return shown_;
}

Graphic* Canvases::GraphicAt(const Vec2& point) {
    const std::span<const ShownGraphic> shown = Shown();
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownGraphic& entry) {
        return entry.takesPointer && entry.graphic->takesPointer && entry.clip.Contains(point) &&
               entry.graphic->Rectangle().ContainsScreenPoint(point);
    });
    return hit == shown.rend() ? nullptr : hit->graphic;
}

void Canvases::Prepare() {
    if (canvases_.empty() || !Service<Graphics>().HasPixels()) return;
    Service<CanvasPainter>().Prepare(Shown());
}

void Canvases::Draw() {
    if (canvases_.empty() || !Service<Graphics>().HasPixels()) return;
    Service<CanvasPainter>().Draw(shown_);
}

void Canvases::Foresee(const SceneObject& object) {
    if (!Service<Graphics>().HasPixels()) return;
    CanvasPainter& painter = Service<CanvasPainter>();
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            Log::Guard(graphic, [&] { graphic->Foresee(painter); });
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Foresee(*child);
    }
}

// Takes `inherited` by value, so what one branch changes does not reach its siblings. The first
// pass settles canvas, group and mask before the second lists graphics, so they apply to graphics
// on the same object whatever the order of its components.
void Canvases::Collect(const SceneObject& object, ShownGraphic inherited) {
    for (const auto& component : object.Components()) {
        if (const auto* canvas = Exactly<Canvas>(*component)) {
            // Leaves out the whole subtree, whereas other components that are not live are merely
            // skipped.
            if (!canvas->IsLive()) return;
            inherited.sortOrder = canvas->sortOrder.value_or(inherited.sortOrder);
            inherited.cameraSpace |= canvas->mode == Canvas::Mode::CameraSpace;
        } else if (!component->IsLive()) {
            continue;
        } else if (const auto* group = Exactly<CanvasGroup>(*component)) {
            inherited.alpha *= Clamp01(group->alpha);
            inherited.takesPointer &= group->takesPointer;
        } else if (const auto* rect =
                       Exactly<Mask>(*component) ? object.Get<RectTransform>() : nullptr) {
            inherited.clip = inherited.clip.Overlap(rect->ScreenRect());
        }
    }
    for (const auto& component : object.Components()) {
        if (!component->IsLive() || Exactly<RectTransform>(*component)) continue;
        inherited.graphic = dynamic_cast<Graphic*>(component.get());
        if (inherited.graphic) shown_.push_back(inherited);
    }
    // Children are listed after their parent's graphics, and so lie in front of them at equal
    // order.
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Collect(*child, inherited);
    }
}

}  // namespace Engine
