#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// Runs its click list when it is tapped: first the methods bound in the scene, then the actions.
class Button : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// When false it stops presses but does nothing.
    bool interactable = true;
    std::vector<BoundMethod> onClick;

    /// The one given in the scene, else the graphic of its own object; null when there is none.
    Graphic* TargetGraphic() const;
    /// Also false inside a group that is not interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void AddClick(Action action) { clicks_.push_back(std::move(action)); }
    /// Leaves the methods bound in the scene.
    void ClearClicks() { clicks_.clear(); }

    void HandlePress(const PointerEvent& event) override;
    void HandleRelease(const PointerEvent& event) override;
    void HandleClick(const PointerEvent& event) override;

protected:
    void OnDeactivated() override { pressed_ = false; }

private:
    Ref<Graphic> targetGraphic_;
    std::vector<Action> clicks_;
    bool pressed_ = false;
};

}  // namespace Engine
