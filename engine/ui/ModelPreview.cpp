/*
 * Draws a live stage straight into the screen pixels of its rectangle, provided that these measure
 * at least one pixel each way and the canvas is in camera space.
 */
#include "engine/ui/ModelPreview.h"

#include "engine/render/Stage.h"
#include "engine/ui/CanvasPainter.h"

namespace Engine {

void ModelPreview::Describe(TypeBuilder<ModelPreview>& type) {
    type.Base<Graphic>().Field("stage", &ModelPreview::stage);
}

void ModelPreview::Paint(CanvasPainter& painter) {
    const Rect pixels = Rectangle().ScreenRect();
    const bool visible = pixels.Size().x >= 1 && pixels.Size().y >= 1;
    if (!visible || !painter.Current().cameraSpace || !stage || !stage->IsLive()) return;
    // Graphics that are still queued lie behind the model, so they have to be drawn first.
    painter.Flush();
    stage->Draw(pixels);
}

}  // namespace Engine
