#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

enum class ButtonType { Up, Down, Speed, Suck, Target };

constexpr auto EnumNames(ButtonType) {
    return std::array{"Up", "Down", "Speed", "Suck", "Target"};
}

/// A button of the HUD that acts for as long as it is held.
class TriggerButton : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<TriggerButton>& type);

    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent& event) override;

    ButtonType type = ButtonType::Up;
};
