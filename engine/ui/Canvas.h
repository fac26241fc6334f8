#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

/// Shows the graphics below it, later siblings in front. A root canvas covers the screen: its
/// object's scale is the scale factor, and world positions below it are screen pixels from the
/// bottom left. A canvas inside another is part of that one, unless it has a sort order.
/// Disabling a canvas hides all that is in it.
class Canvas final : public Component {
public:
    /// At least this much is visible on a screen of any shape.
    static constexpr Vec2 kReferenceSize{1920, 1080};
    /// In camera space, the `ModelPreview`s on it are drawn too.
    enum class Mode { Overlay, CameraSpace };

    static void Describe(TypeBuilder<Canvas>& type);
    /// Pixels to a canvas unit.
    static float ScaleFactor();

    /// Higher is in front; none counts as 0 on a root canvas.
    std::optional<int> sortOrder;
    Mode mode = Mode::Overlay;
    /// Only kept: a preview is seen through the camera on its own stage.
    Ref<Camera> camera;

    bool IsRoot() const;
    /// Makes a root canvas cover the screen. The frame loop sees to it.
    void FitToScreen();

private:
    void OnCreated() override { FitToScreen(); }
    void OnActivated() override;
    void OnDeactivated() override;
};

constexpr auto EnumNames(Canvas::Mode) {
    return std::array{"Overlay", "CameraSpace"};
}

}  // namespace Engine
