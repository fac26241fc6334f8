/*
 * Keeps the child panels of a stack and decides which one is shown. Pushes and pops change
 * `panelStack` first or from the callback of a hide, and then show a panel through `ShowChild`,
 * which waits if that panel is still hiding. Hides and shows are reported through `OnAnyChildHide`
 * and `OnAnyChildShow`, which climb to the root. Positions are counted from the top, as `DepthOf`
 * returns them, although the vector runs from the bottom up.
 */
#include "toolkit/panels/PanelStack.h"

#include "engine/core/Log.h"
#include "toolkit/helpers/ComponentExtension.h"
#include "toolkit/panels/PanelController.h"
#include "toolkit/routines/RoutineUtil.h"

namespace Utilities {

namespace {

std::string Tagged(const SceneObject& object, std::string_view color, std::string_view message) {
    return fmt::format("<color={}><b>[{}]</b></color>: {}", color, object.Name(), message);
}

}  // namespace

void PanelStack::OnCreated() {
    // A parent set by an earlier push is kept.
    if (mParentPanel) return;
    PanelStack* nearest = Object().GetInParents<PanelController>();
    // As its own parent a stack would send `GetRootPanel` into endless recursion.
    if (nearest != this) mParentPanel = nearest;
}

// Even a read can shrink the vector, so iterators into it do not outlast another call of this,
// `TopPanel`, `StackCount` or `DepthOf`.
PanelStack::PanelList& PanelStack::Panels() const {
    std::erase(panelStack, nullptr);
    return panelStack;
}

PanelController* PanelStack::TopPanel() const {
    return Panels().empty() ? nullptr : panelStack.back().Get();
}

PanelStack& PanelStack::GetRootPanel() {
    return mParentPanel ? mParentPanel->GetRootPanel() : *this;
}

PanelStack& PanelStack::GetHighestPanel() {
    PanelController* top = TopPanel();
    return top ? top->GetHighestPanel() : *this;
}

int PanelStack::Index() const {
    return mParentPanel ? mParentPanel->DepthOf(*this) : 0;
}

int PanelStack::PanelOrder() const {
    // In a stack of three the top panel gives 3 - 0 = 3 and the bottom one 3 - 2 = 1. A panel that
    // has left the stack gives 0.
    return mParentPanel ? mParentPanel->StackCount() - Index() : 1;
}

// With A on top, pushing B leaves just B in A's place, or A hidden under B when
// `keepCurrentInStack` is set. A kept panel is shown again by `RevealTop` once those above it are
// popped.
void PanelStack::PushPanel(PanelController* panel, bool keepCurrentInStack, bool onlyInactivePanel,
                           bool sameTimePopAndPush) {
    const Ref<PanelController> top = TopPanel();
    if (!panel || top == panel) return;
    if (onlyInactivePanel && panel->Object().IsActive() && Holds(*panel)) return;
    if (top && !top->CanPop()) return PushPanelToTop(*panel);

    panel->mParentPanel = this;
    // This may run only after the hide has finished. It therefore removes the old top by identity,
    // not by position, and holds the new panel in a `Ref` that is empty if the panel was destroyed
    // meanwhile.
    const auto replaceTop = [this, top, keepCurrentInStack, next = Ref<PanelController>(panel)] {
        if (top && !keepCurrentInStack) Remove(*top);
        if (next) PushAndShow(*next);
    };
    if (top && top->IsShowing()) {
        top->Hide({this, [this, top, replaceTop, sameTimePopAndPush] {
                       // When both happen at the same time, `replaceTop` has already run below,
                       // and the callback just reports the hide.
                       if (!sameTimePopAndPush) replaceTop();
                       OnAnyChildHide(*top);
                   }});
        if (!sameTimePopAndPush) return;
    }
    replaceTop();
}

void PanelStack::PushPanelToTop(PanelController& panel) {
    if (TopPanel() != &panel) PushAndShow(panel);
}

void PanelStack::PopPanel(bool actionSameTime) {
    const Ref<PanelController> top = TopPanel();
    if (!top || !top->CanPop()) return;
    // Removed before it hides, so that `RevealTop` finds the panel below it.
    Remove(*top);
    if (top->IsShowing()) {
        top->Hide({this, [this, top, actionSameTime] {
                       if (!actionSameTime) RevealTop();
                       OnAnyChildHide(*top);
                   }});
        if (!actionSameTime) return;
    }
    RevealTop();
}

void PanelStack::PopAllThenPush(PanelController& panel) {
    PopAllPanels();
    // If locked panels were left, the top one cannot pop, and `PushPanel` then puts the new panel
    // over it.
    PushPanel(&panel, false);
}

void PanelStack::PopTillOneLeft() {
    // An empty stack gives -1, for which `PopMany` takes nothing off.
    PopMany(StackCount() - 1, true);
}

void PanelStack::PopTillNoPanel(PanelController& panel) {
    // With A, B, C from the bottom up and `panel` B, the depth is 1, so two are popped and A
    // remains.
    if (Holds(panel)) PopMany(DepthOf(panel) + 1, true);
}

void PanelStack::PopTillPanel(PanelController& panel) {
    if (Holds(panel)) PopMany(DepthOf(panel), true);
}

void PanelStack::PopAllPanels() {
    PopMany(StackCount(), false);
}

void PanelStack::PopChildrenThenParent() {
    PanelController* top = TopPanel();
    if (!top) return;
    // Goes down the top panels until one has no children, and pops that one from its parent's
    // stack. If it cannot pop, nothing else is popped in its place.
    top->TopPanel() ? top->PopChildrenThenParent() : PopPanel(true);
}

void PanelStack::OnAnyChildHide(PanelController& panel) {
    if (mParentPanel) mParentPanel->OnAnyChildHide(panel);
}

void PanelStack::OnAnyChildShow(PanelController& panel) {
    if (mParentPanel) mParentPanel->OnAnyChildShow(panel);
}

Routine PanelStack::ShowPanelPushTop(Ref<PanelController> panel) {
    while (panel && panel->IsShowing()) co_await NextFrame();
    if (panel) PushAndShow(*panel);
}

void PanelStack::Log(std::string_view pMessage) const {
    Engine::Log::Info("{}", Tagged(Object(), "yellow", pMessage));
}

void PanelStack::LogError(std::string_view pMessage) const {
    Engine::Log::Error("{}", Tagged(Object(), "red", pMessage));
}

bool PanelStack::NeedsClone(const PanelController& source) const {
    const bool isTemplate = ComponentExtension::IsTemplate(source.Object());
    if (source.useOnce && !isTemplate) {
        Engine::Log::Warning("{}: a one-time-use panel should be a template", source.Label());
    }
    return source.useOnce || isTemplate;
}

void PanelStack::SetUpClone(const PanelController& source, PanelController& clone) {
    clone.useOnce = source.useOnce;
    // A clone has to start inactive, because `Show` ignores an active object.
    ComponentExtension::SetActive(clone, false);
    clone.Init();
    // Filed under the id of the source, by which `LatestClone` looks it up; a newer clone replaces
    // the older one.
    if (source.useOnce) mCachedOnceUsePanels[ComponentExtension::ObjectId(source)] = clone;
}

PanelController* PanelStack::LatestClone(const PanelController& source) const {
    const auto found = mCachedOnceUsePanels.find(ComponentExtension::ObjectId(source));
    return found == mCachedOnceUsePanels.end() ? nullptr : found->second.Get();
}

int PanelStack::DepthOf(const PanelStack& panel) const {
    const PanelList& panels = Panels();
    const auto found = std::find_if(panels.rbegin(), panels.rend(),
                                    [&](const auto& entry) { return entry.Get() == &panel; });
    // The search runs from the top, so the distance is the number of panels above. When nothing is
    // found it ends at `rend`, which gives the size that `Holds` tests for.
    return static_cast<int>(found - panels.rbegin());
}

void PanelStack::Remove(const PanelStack& panel) {
    if (!Holds(panel)) return;
    const int depth = DepthOf(panel);
    // Depth 0 is the last element: with three panels, depth 2 erases the one at `end() - 3`, the
    // bottom one.
    panelStack.erase(panelStack.end() - 1 - depth);
}

void PanelStack::PushAndShow(PanelController& panel) {
    panelStack.emplace_back(panel);
    panel.mParentPanel = this;
    ShowChild(panel);
}

void PanelStack::ShowChild(PanelController& panel) {
    // `Show` ignores a panel that is still on its way out. It would end up on top but hidden, and
    // as the top it could never be pushed again.
    if (panel.IsHiding()) {
        RoutineUtil::StartRoutine(ShowOnceHidden(panel));
    } else {
        panel.Show();
    }
    // Reported at once, before the panel has finished showing or even started to.
    OnAnyChildShow(panel);
}

Routine PanelStack::ShowOnceHidden(Ref<PanelController> panel) {
    while (panel && panel->IsHiding()) co_await NextFrame();
    // The panel may have been popped during the wait, and must then stay hidden.
    if (panel && Holds(*panel)) panel->Show();
}

void PanelStack::RevealTop() {
    PanelController* top = TopPanel();
    // A panel that was merely covered by `PushPanelToTop` is still showing and is left alone.
    if (top && (!top->IsShowing() || top->IsHiding())) ShowChild(*top);
}

// Takes up to `count` panels off the top and hides those that can pop, without waiting between
// them. Locked ones use up the count too: a count of 3 on A, B, C, D with B and D locked hides C
// and leaves A, B, D.
void PanelStack::PopMany(int count, bool revealTop) {
    PanelList locked;
    Ref<PanelController> last;
    for (; count > 0 && TopPanel(); --count) {
        last = TopPanel();
        panelStack.pop_back();
        if (last->CanPop()) {
            last->Hide();
        } else {
            locked.push_back(last);
        }
    }
    // `locked` was filled from the top down, so it goes back in reverse to restore the order.
    panelStack.insert(panelStack.end(), locked.rbegin(), locked.rend());
    if (revealTop) RevealTop();
    if (last) OnAnyChildHide(*last);
}

}  // namespace Utilities
