#pragma once

#include <string>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace Engine {

/// One line that the player types into, from a press on it until a press elsewhere.
class InputField final : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    /// Shows what has been typed.
    Ref<Text> label;
    /// Optional: shown while the field is empty and not being typed into.
    Ref<SceneObject> placeholder;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    void HandlePress(const PointerEvent& event) override;

private:
    void OnActivated() override { Show(); }
    void OnDeactivated() override { SetFocused(false); }
    void OnFrame() override;
    void SetFocused(bool focused);
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace Engine
