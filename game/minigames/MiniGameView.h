#pragma once

#include "engine/scene/SceneObject.h"

namespace Velt {

/// On the object that shows a mini-game. While that is on, the HUD is out of sight and the
/// mosquito holds still. It closes itself for a fight, a death or the win.
class MiniGameView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MiniGameView>& type);

    /// For a close button.
    void Close();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;
};

}  // namespace Velt
