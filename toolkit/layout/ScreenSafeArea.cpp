/*
 * Fits a rectangle into the safe area of the screen, by anchors on start or by offsets in
 * `CheckSafeArea`. Both act on `Root()`, and the two `fixed` flags switch off the inset at their
 * end.
 */
#include "toolkit/layout/ScreenSafeArea.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "toolkit/helpers/MiscHelper.h"

namespace Utilities {

using namespace Engine;

void ScreenSafeArea::Describe(TypeBuilder<ScreenSafeArea>& type) {
    type.Field("canvas", &ScreenSafeArea::canvas)
        .Field("root", &ScreenSafeArea::root)
        .Field("fixedTop", &ScreenSafeArea::fixedTop)
        .Field("fixedBottom", &ScreenSafeArea::fixedBottom);
}

void ScreenSafeArea::OnStarted() {
    const Screen& screen = Service<Screen>();
    // A root canvas is the screen, also in a frame in which it has not yet followed a new size.
    const bool nested = canvas && !canvas->IsRoot();
    const Vec2 size = nested ? RectOf(*canvas).ScreenRect().Size() : screen.Size();
    const Rect safe = screen.SafeArea();
    // Anchors are fractions of the size: a safe area from (0, 100) to (1000, 1900) on a screen of
    // 1000 by 2000 gives (0, 0.05) and (1, 0.95).
    Root().SetAnchors(fixedBottom ? Vec2(0) : safe.min / size,
                      fixedTop ? Vec2(1) : safe.max / size);
}

void ScreenSafeArea::CheckSafeArea() {
    MiscHelper::LogScreenSafeArea();
    const Screen& screen = Service<Screen>();
    // The upper offset is negative because it moves that edge down: 80 unsafe units at the top
    // give -40.
    Root().SetOffsets({0, fixedBottom ? 0 : screen.unsafeBottomLeft.y * 0.5f},
                      {0, fixedTop ? 0 : screen.unsafeTopRight.y * -0.5f});
}

}  // namespace Utilities
