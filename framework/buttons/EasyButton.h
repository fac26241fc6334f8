#pragma once

#include <any>

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace Kavo {

/// A button with one click action. While pressed it can swap its sprite, lower a child and shrink.
class EasyButton : public Engine::Component, public Engine::PointerHandler {
public:
    using ObjectAction = Engine::Callback<void(const std::any&)>;

    static void Describe(Engine::TypeBuilder<EasyButton>& type);

    /// Without a label, it reads as "" and writing is ignored.
    std::string Text() const;
    void SetText(std::string_view text);
    void OnClick(Engine::Action action) { act = std::move(action); }
    void OnClick(ObjectAction action, std::any argument);
    bool Disable() const { return disable; }
    /// Also swaps the sprite, when it has one for being disabled.
    void SetDisable(bool value);
    void SetNativeSize() { img->SetNativeSize(); }

    void HandleClick(const Engine::PointerEvent& event) override;
    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent& event) override;
    void HandleExit(const Engine::PointerEvent& event) override;

    Ref<Engine::Image> img;
    Asset<Engine::Sprite> normalSprite;
    Asset<Engine::Sprite> pressedSprite;
    Asset<Engine::Sprite> disableSprite;
    Ref<Engine::Text> txt;
    /// Sinks by `DownPixel` while the button is pressed.
    Ref<SceneObject> Down;
    int DownPixel = 0;
    /// For whoever handles the click: the button itself is silent.
    bool Sound = true;
    bool enableScaleFX = false;
    bool enableSpriteFX = false;
    /// The pressed scale as a fraction of the resting one.
    float scaleRatio = 0.95f;
    bool disable = false;

    /// A click runs `act` or, without one, `actO` with `o`.
    Engine::Action act;
    ObjectAction actO;
    std::any o;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    enum class Flow { Shrinking = -1, Idle = 0, Growing = 1 };

    void OnFrame() override;
    bool Accepts(const Engine::PointerEvent& event) const;
    void ShowPressed(bool pressed);

    float posY_ = 0;
    float scaleBase_ = 1;
    Flow scaleFlow_ = Flow::Idle;
};

}  // namespace Kavo
