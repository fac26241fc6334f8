/*
 * Runs a panel through showing and hiding as routines that span several frames. `Show` and `Hide`
 * check whether the object is active and then start `Showing` or `Hiding`, which call the hooks,
 * the overridable steps and the callbacks in a fixed order. `mIsShowing` stays true during a hide
 * until the object is deactivated, so `IsHiding` is needed to tell the two apart.
 */
#include "toolkit/panels/PanelController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/routines/RoutineUtil.h"

namespace Utilities {

namespace {

/// The length of the animators' "hide".
constexpr float kHideSeconds = 0.25f;
// `AfterHiding` asks for the destruction before `done` and `onDidHide` run, so the delay leaves
// the panel in place for them.
constexpr float kDestroyDelay = 0.1f;

}  // namespace

void PanelController::Describe(Engine::TypeBuilder<PanelController>& type) {
    type.Field("useOnce", &PanelController::useOnce)
        .Field("enableFXTransition", &PanelController::enableFXTransition)
        .Field("nested", &PanelController::nested)
        .Field("btnBack", &PanelController::btnBack)
        .Field("bgBack", &PanelController::bgBack)
        .Method("Back", &PanelController::Back);
}

void PanelController::OnCreated() {
    PanelStack::OnCreated();
    for (const Ref<Engine::Button>& button : {btnBack, bgBack}) {
        if (button) button->AddClick({this, &PanelController::BtnBack_Pressed});
    }
    _animator = Object().Get<Engine::Animator>();
}

// Also covers a panel that is switched off from outside in the middle of a transition, which would
// otherwise stay marked as showing and keep its buttons blocked.
void PanelController::OnDeactivated() {
    SetTransiting(false);
    mIsShowing = false;
}

void PanelController::Show(Engine::Action pOnDidShow) {
    if (!Object().IsActive()) RoutineUtil::StartRoutine(Showing(std::move(pOnDidShow)));
}

Routine PanelController::Showing(Engine::Action done) {
    onWillShow();
    BeforeShowing();
    // The last sibling is drawn over the others.
    Object().MoveToLastSibling();
    Object().SetActive(true);
    if (enableFXTransition) co_await RoutineUtil::StartRoutine(IE_ShowFX());
    co_await NextFrame();
    AfterShowing();
    done();
    onDidShow();
}

void PanelController::BeforeShowing() {
    SetTransiting(true);
    mIsShowing = true;
    // A hide may still be waiting for its last frame with the object already inactive. If it went
    // on, `AfterHiding` would clear `mIsShowing` and destroy a one-time panel that is being shown
    // again. Its callbacks are dropped with it.
    RoutineUtil::StopRoutine(waitHide);
}

void PanelController::AfterShowing() {
    SetTransiting(false);
}

void PanelController::Hide(Engine::Action OnDidHide) {
    if (Object().IsActive()) waitHide = RoutineUtil::StartRoutine(Hiding(std::move(OnDidHide)));
}

Routine PanelController::Hiding(Engine::Action done) {
    if (_animator) _animator->Play("hide");
    // Until this wait is over the panel does not count as transiting; `BeforeHiding` sets that.
    co_await Seconds(kHideSeconds);
    onWillHide();
    BeforeHiding();
    co_await HideChildren();
    PopAllPanels();
    if (enableFXTransition) co_await RoutineUtil::StartRoutine(IE_HideFX());
    Object().SetActive(false);
    co_await NextFrame();
    AfterHiding();
    done();
    onDidHide();
}

// Takes the children off from the top, one per frame, whether or not they are locked. With three,
// the second starts to hide a frame after the first and the third a frame later; just the last is
// waited for until it is inactive. The stack is then looked at again, so a panel pushed during the
// wait is hidden too.
Routine PanelController::HideChildren() {
    while (const Ref<PanelController> child = TopPanel()) {
        Panels().pop_back();
        child->Hide();
        if (TopPanel()) {
            co_await NextFrame();
        } else {
            while (child && child->Object().IsActive()) co_await NextFrame();
        }
    }
}

void PanelController::BeforeHiding() {
    SetTransiting(true);
}

void PanelController::AfterHiding() {
    SetTransiting(false);
    mIsShowing = false;
    if (useOnce) Object().Destroy(kDestroyDelay);
}

void PanelController::Back() {
    // The parent pops the front panel of its whole tree, which can be a child of this panel or a
    // sibling above it.
    if (PanelStack* parent = ParentPanel()) {
        parent->PopChildrenThenParent();
    } else if (PanelController* top = TopPanel()) {
        top->Back();
    }
}

void PanelController::ValidateSetup() {
    // Called for the canvas that it adds; the result is not needed.
    if (nested) Canvas();
}

bool PanelController::CanPop() const {
    return !mIsLock &&
           std::ranges::none_of(Panels(), [](const auto& child) { return child->IsLock(); });
}

Engine::CanvasGroup& PanelController::CanvasGroup() {
    return Object().GetOrAdd<Engine::CanvasGroup>();
}

Engine::Canvas& PanelController::Canvas() {
    return Object().GetOrAdd<Engine::Canvas>();
}

void PanelController::SetTransiting(bool transiting) {
    // Only on a change, so that a panel being destroyed is not given a new group.
    if (std::exchange(mIsTransiting, transiting) == transiting) return;
    // Without the transition effects no group is added or changed.
    if (enableFXTransition) CanvasGroup().interactable = !transiting;
}

}  // namespace Utilities
