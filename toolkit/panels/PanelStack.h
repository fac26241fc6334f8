#pragma once

#include <map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Utilities {

class PanelController;

/// A stack of child panels, the front one on top. Every panel is such a stack itself, so screens
/// and their popups form a tree. A push or pop that is refused does nothing.
class PanelStack : public Engine::Component {
public:
    /// Null when the stack is empty.
    PanelController* TopPanel() const;
    int StackCount() const { return static_cast<int>(Panels().size()); }
    /// The stack that this was last pushed onto; a pop does not change it.
    PanelStack* ParentPanel() const { return mParentPanel.Get(); }
    PanelStack& GetRootPanel();
    PanelStack& GetHighestPanel();
    /// Its place in its parent's stack, from 0 at the top; that stack's size when it is not in it.
    int Index() const;
    /// The same counted from 1 at the bottom.
    int PanelOrder() const;

    /// Shows a panel in place of the top one, which is hidden at the same time or first. A top
    /// that cannot pop stays shown below it.
    virtual void PushPanel(PanelController* panel, bool keepCurrentInStack,
                           bool onlyInactivePanel = true, bool sameTimePopAndPush = true);
    /// Shows a panel over the top one, which stays as it is.
    virtual void PushPanelToTop(PanelController& panel);
    /// Hides the top panel and shows the one below, at the same time or afterwards.
    virtual void PopPanel(bool actionSameTime = true);

    // These leave the panels that cannot pop where they are.
    virtual void PopAllThenPush(PanelController& panel);
    virtual void PopTillOneLeft();
    /// Down to and including `panel`.
    virtual void PopTillNoPanel(PanelController& panel);
    /// Those above `panel`.
    virtual void PopTillPanel(PanelController& panel);
    virtual void PopAllPanels();
    /// Pops the front panel of the whole tree below this.
    virtual void PopChildrenThenParent();

    /// Both are passed on to the parent.
    virtual void OnAnyChildHide(PanelController& panel);
    virtual void OnAnyChildShow(PanelController& panel);

    /// A panel of the scene is given as it is. A stored template is cloned below this, and `pPanel`
    /// then refers to the clone; a one-time-use panel is cloned afresh on every call.
    template <class T>
    T& CreatePanel(Ref<T>& pPanel) {
        T& source = *pPanel;
        if (!NeedsClone(source)) return source;
        T& clone = Engine::Clone(source, &Object());
        if (!source.useOnce) pPanel = clone;
        SetUpClone(source, clone);
        return clone;
    }
    template <class T>
    T& PushPanel(Ref<T>& pPanel, bool keepCurrentInStack, bool onlyInactivePanel = true,
                 bool sameTimePopAndPush = true) {
        T& panel = CreatePanel(pPanel);
        PushPanel(&panel, keepCurrentInStack, onlyInactivePanel, sameTimePopAndPush);
        return panel;
    }
    template <class T>
    T& PushPanelToTop(Ref<T>& pPanel) {
        T& panel = CreatePanel(pPanel);
        PushPanelToTop(panel);
        return panel;
    }
    /// The panel itself or, for a one-time-use one, its latest clone; null when that is gone.
    template <class T>
    T* GetCachedPanel(T& pOriginal) const {
        return pOriginal.useOnce ? dynamic_cast<T*>(LatestClone(pOriginal)) : &pOriginal;
    }

    /// Pushes a panel on top once it is no longer showing.
    Routine ShowPanelPushTop(Ref<PanelController> panel);

    void Log(std::string_view pMessage) const;
    void LogError(std::string_view pMessage) const;

protected:
    using PanelList = std::vector<Ref<PanelController>>;

    void OnCreated() override;
    /// From the bottom up. A panel that is destroyed leaves it.
    PanelList& Panels() const;

private:
    bool NeedsClone(const PanelController& source) const;
    void SetUpClone(const PanelController& source, PanelController& clone);
    PanelController* LatestClone(const PanelController& source) const;

    /// How many panels lie above it; the stack's size when it is not there.
    int DepthOf(const PanelStack& panel) const;
    bool Holds(const PanelStack& panel) const { return DepthOf(panel) < StackCount(); }
    void Remove(const PanelStack& panel);
    void PushAndShow(PanelController& panel);
    void ShowChild(PanelController& panel);
    Routine ShowOnceHidden(Ref<PanelController> panel);
    void RevealTop();
    void PopMany(int count, bool revealTop);

    mutable PanelList panelStack;
    std::map<int, Ref<PanelController>> mCachedOnceUsePanels;
    Ref<PanelStack> mParentPanel;
};

}  // namespace Utilities
