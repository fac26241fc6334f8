/*
 * Sizes a root canvas to the screen, and lists a canvas with `Canvases` while it is active.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/ui/Canvases.h"

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("sortOrder", &Canvas::sortOrder).Field("mode", &Canvas::mode);
}

float Canvas::ScaleFactor() {
    const Vec2 factors = Service<Screen>().Size() / kReferenceSize;
    // The smaller factor keeps the whole reference area visible: 3840 by 1080 gives 2 and 1, so 1.
    return std::min(factors.x, factors.y);
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = Object().Parent();
    // Searching from the parent keeps it from finding itself.
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const Vec2 pixels = Service<Screen>().Size();
    RectTransform& rect = RectOf(*this);
    rect.SetSize(pixels / ScaleFactor());
    Object().SetLocalScale(ScaleFactor());
    // The position is that of the pivot, so this puts the bottom left corner at the origin.
    Object().SetPosition({pixels * rect.Pivot(), 0});
}

void Canvas::OnActivated() {
    FitToScreen();
    Service<Canvases>().Add(*this);
}

void Canvas::OnDeactivated() {
    Service<Canvases>().Remove(*this);
}

}  // namespace Engine
