#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Gives its rectangle the size that its text or layout group prefers.
class ContentSizeFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    bool fitWidth = true;
    bool fitHeight = true;

    bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }
    void Arrange(int axis) override;
};

}  // namespace Engine
