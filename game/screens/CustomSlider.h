#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

/// Sets and saves both sensitivities of looking round with one value.
class CustomSlider : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<CustomSlider>& type);

    void InitFromSensitivities(float vertical, float horizontal);
    void UpdateSensitivities();
    void UpdateVisuals();
    void UpdateValueFromPointer(const Engine::PointerEvent& event);
    float minX() const;
    float maxX() const;

    void HandlePress(const Engine::PointerEvent& event) override { UpdateValueFromPointer(event); }
    void HandleDrag(const Engine::PointerEvent& event) override { UpdateValueFromPointer(event); }

    /// From 0 to 1.
    float value = 0.5f;
    Ref<Engine::Image> fillImage;
    Ref<Engine::RectTransform> handle;
    Ref<Engine::RectTransform> background;
    float handlePaddingLeft = 10;
    float handlePaddingRight = 10;
    /// The sensitivities at 0 and at 1.
    Vec2 verticalRange{0.0001f, 0.0015f};
    Vec2 horizontalRange{0.05f, 0.5f};

private:
    void OnStarted() override;
    /// Where a pair of sensitivities lies on the slider.
    float ValueOf(float vertical, float horizontal) const;
    void SetValue(float fraction);
};
