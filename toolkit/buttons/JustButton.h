#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Utilities {

/// The point of a button that stays put while it shrinks.
enum class PivotForScale { Bot, Top, TopLeft, BotLeft, TopRight, BotRight, Center };

constexpr auto EnumNames(PivotForScale) {
    return std::array{"Bot", "Top", "TopLeft", "BotLeft", "TopRight", "BotRight", "Center"};
}

/// A button that shrinks while pressed, can be greyed out and can repeat an action while held.
class JustButton : public Engine::Button {
public:
    static void Describe(Engine::TypeBuilder<JustButton>& type);
    static Engine::ImageMaterial GetGreyMat() { return Engine::ImageMaterial::Greyscale; }

    /// `mImg`, or else the target graphic; null when that is no image.
    Ref<Engine::Image> img();
    Engine::ImageMaterial imgMaterial() { return img()->material; }
    void SetImgMaterial(Engine::ImageMaterial material) { img()->material = material; }
    /// Of the target graphic; null when there is none.
    Ref<Engine::RectTransform> rectTransform() const;
    const std::vector<Ref<Engine::RectTransform>>& relatedObjects() const {
        return mRelatedObjects;
    }

    /// A disabled button turns grey or swaps its sprite, and its click list does not run.
    virtual void SetEnable(bool pValue);
    /// What a press does while it is disabled. Without one it then takes no presses.
    virtual void SetInactiveStateAction(Engine::Action pAction);
    void EnableGrey(bool pValue) { mGreyMatEnabled = pValue; }
    bool Enabled() const { return IsEnabled() && mActive; }
    /// Gives the target graphic and the related rectangles its pivot, without moving them.
    void RefreshPivot();
    void WhilePressed() { holdButton(); }

    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent& event) override;
    void HandleClick(const Engine::PointerEvent& event) override;
    void HandleSelect(const Engine::PointerEvent& event) override;

    PivotForScale mPivotForFX = PivotForScale::Bot;
    bool mEnabledFX = true;
    Ref<Engine::Image> mImg;
    /// Labels and icons that shrink with it.
    std::vector<Ref<Engine::RectTransform>> mRelatedObjects;
    Vec3 mInitialScale{1};
    bool mGreyMatEnabled = true;
    /// Swaps the two sprites below instead of turning grey.
    bool mImgSwapEnabled = false;
    Asset<Engine::Sprite> mImgActive;
    Asset<Engine::Sprite> mImgInactive;
    /// Runs in every frame once the button has been held for `timeHold` real seconds.
    Engine::Action holdButton;
    float timeHold = 0.5f;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnFrame() override;
    void SetScale(float fractionOfRest);
    void SwitchOn(bool on);

    PivotForScale mPrePivot = PivotForScale::Bot;
    Engine::Action mInactionStateAction;
    bool mActive = true;
    bool switching_ = false;
    float countTimeHold = 0;
};

}  // namespace Utilities

using Utilities::JustButton;
