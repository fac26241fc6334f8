#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Adjusts the colours of all that the cameras draw, while it is live.
class Volume final : public Component {
public:
    static void Describe(TypeBuilder<Volume>& type);

    /// From -100, which is grey, to 100. At 0 it costs nothing.
    float saturation = 0;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace Engine
