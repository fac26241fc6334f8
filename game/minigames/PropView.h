#pragma once

#include "engine/scene/SceneObject.h"

namespace Velt {

/// Lets a prop's template carry its mini-game. At the start the view moves to the top of the scene,
/// out of reach of the prop's placement and outline.
class PropView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PropView>& type);

    /// Has the view's pictures made beside the game as the prop comes to hand, as drawing the
    /// larger ones took most of the frame that opened it; only a prop that the player reaches has
    /// them.
    void Foresee() const;

    Ref<SceneObject> view;
    /// The action button switches the view on; for the kinds of prop that the HUD does not open.
    bool opensOnAction = false;

private:
    void OnStarted() override;
    void OpenIfUsed();
};

}  // namespace Velt
