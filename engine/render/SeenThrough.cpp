/*
 * Works out which part of the view an object's openings cover, and stays entered with the graphics
 * service while active.
 */
#include "engine/render/SeenThrough.h"

#include "engine/render/Graphics.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void SeenThrough::Describe(TypeBuilder<SeenThrough>& type) {
    type.Field("corners", &SeenThrough::corners);
}

std::optional<Rect> SeenThrough::InView(const Mat4& worldToClip) const {
    const std::optional<Rect> outline = Footprint(corners, worldToClip * Object().WorldMatrix());
    if (!outline) return std::nullopt;
    const Rect shown = outline->Overlap({Vec2(-1), Vec2(1)});
    // Every empty overlap becomes the same default Rect, whatever its corners were. Unlike null,
    // it means that nothing shows.
    return shown.IsEmpty() ? Rect{} : shown;
}

void SeenThrough::OnActivated() {
    Service<Graphics>().Join(this);
}

void SeenThrough::OnDeactivated() {
    Service<Graphics>().Leave(this);
}

}  // namespace Engine
