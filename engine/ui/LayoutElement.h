#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// Overrules what its object asks of a layout.
class LayoutElement final : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// The parent's layout group leaves the object alone.
    bool ignoreLayout = false;

    /// None leaves it to the object's content.
    std::optional<float> Preferred(int axis) const { return axis == 0 ? width_ : height_; }
    void SetPreferredWidth(std::optional<float> width);

private:
    std::optional<float> width_;
    std::optional<float> height_;
};

}  // namespace Engine
