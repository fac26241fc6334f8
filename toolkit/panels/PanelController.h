#pragma once

#include "toolkit/panels/PanelStack.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Utilities {

/// A screen or popup. Its object is inactive while it is hidden. Showing and hiding take frames and
/// run on the routine host. A subclass that overrides a hook or a step calls this class's too.
class PanelController : public PanelStack {
public:
    static void Describe(Engine::TypeBuilder<PanelController>& type);

    /// Does nothing, and does not call back, when its object is already active.
    virtual void Show(Engine::Action pOnDidShow = {});
    /// Plays the animator's "hide", then hides its children and itself. Does nothing, and does not
    /// call back, when its object is inactive.
    virtual void Hide(Engine::Action OnDidHide = {});
    /// Pops the front panel under its parent or, on a root, under itself.
    virtual void Back();
    virtual void BtnBack_Pressed() { Back(); }
    /// Once for each clone that `CreatePanel` makes.
    virtual void Init() {}
    /// For tools: gives a nested panel a canvas of its own.
    virtual void ValidateSetup();

    bool IsShowing() const { return mIsShowing; }
    /// From `Hide` until its object is deactivated.
    bool IsHiding() const { return waitHide.Running() && Object().IsActive(); }
    bool IsTransiting() const { return mIsTransiting; }
    bool IsLock() const { return mIsLock; }
    void Lock(bool pLock) { mIsLock = pLock; }
    /// False when it, or a panel directly in its stack, is locked.
    bool CanPop() const;
    bool IsActiveAndEnabled() const { return IsLive(); }

    /// Both are added when they are missing.
    Engine::CanvasGroup& CanvasGroup();
    Engine::Canvas& Canvas();

    /// Cloned afresh for each use, and destroyed once it has hidden.
    bool useOnce = false;
    /// Runs `IE_ShowFX` and `IE_HideFX`, and blocks its buttons while it is transiting.
    bool enableFXTransition = false;
    bool nested = true;
    Ref<Engine::Button> btnBack;
    Ref<Engine::Button> bgBack;

    Engine::Action onWillShow;
    Engine::Action onWillHide;
    Engine::Action onDidShow;
    Engine::Action onDidHide;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

    virtual void BeforeShowing();
    virtual Routine IE_ShowFX() { co_return; }
    virtual void AfterShowing();
    virtual void BeforeHiding();
    virtual Routine IE_HideFX() { co_return; }
    virtual void AfterHiding();

private:
    Routine Showing(Engine::Action done);
    Routine Hiding(Engine::Action done);
    Routine HideChildren();
    void SetTransiting(bool transiting);

    bool mIsShowing = false;
    bool mIsTransiting = false;
    bool mIsLock = false;
    RoutineHandle waitHide;
    Ref<Engine::Animator> _animator;
};

}  // namespace Utilities
