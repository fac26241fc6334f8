#pragma once

#include "engine/ui/Canvas.h"

namespace Utilities {

/// Keeps a rectangle that stretches over its canvas clear of notches and rounded corners. It fits
/// once, when it starts.
class ScreenSafeArea : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScreenSafeArea>& type);

    /// Another way to fit: by offsets, halfway into the margins above and below.
    void CheckSafeArea();

    /// When empty: the whole screen, and its own rectangle.
    Ref<Engine::Canvas> canvas;
    Ref<Engine::RectTransform> root;
    /// These keep the top right and the bottom left corner in the corners of the screen.
    bool fixedTop = false;
    bool fixedBottom = false;

private:
    void OnStarted() override;
    Engine::RectTransform& Root() const { return root ? *root : Engine::RectOf(*this); }
};

}  // namespace Utilities
