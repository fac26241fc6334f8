/*
 * Moves one material's texture by setting its offset from the clock each frame.
 */
#include "game/effects/UVscroll.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void UVscroll::Describe(TypeBuilder<UVscroll>& type) {
    type.Field("materialId", &UVscroll::materialId)
        .Field("scrollSpeedX", &UVscroll::scrollSpeedX)
        .Field("scrollSpeedY", &UVscroll::scrollSpeedY);
}

void UVscroll::OnStarted() {
    rend = Object().Require<Renderer>();
}

void UVscroll::OnFrame() {
    // The offset is computed afresh and not summed up, so frame rate has no effect: at a time of
    // 3, a speed of 0.5 gives 1.5. `materialId` must be a valid index, or `at` throws.
    rend->materials.at(materialId).textureOffset =
        Vec2(scrollSpeedX, scrollSpeedY) * static_cast<float>(Time::Now());
}
