#pragma once

#include "engine/ui/Text.h"

namespace Kavo {

/// A name tag, which the `EasyTransform` on its object keeps with a player.
class PlayerUI : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerUI>& type);

    /// Shows the name in upper case.
    void Init(SceneObject& player, std::string_view name);

    Ref<Engine::Text> txtName;
};

}  // namespace Kavo
