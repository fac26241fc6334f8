#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Stage;

/// Shows a stage in its rectangle, between the graphics behind and in front of it, while its canvas
/// is in camera space. It is neither tinted, faded nor masked.
class ModelPreview final : public Graphic {
public:
    static void Describe(TypeBuilder<ModelPreview>& type);

    Ref<Stage> stage;

    void Paint(CanvasPainter& painter) override;
};

}  // namespace Engine
