#include "game/minigames/SwipeTakePhoto.h"

#include <utility>

#include "engine/cameras/FreeLookRig.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace Velt {
namespace {

// At a speed of 1, for each pixel of a screen of the reference size.
constexpr float kDegreesPerPixel = 0.5f / 200;
constexpr float kOrbitPerPixel = kDegreesPerPixel / 100;
constexpr float kMiddleOrbit = 0.5f;

}  // namespace

void SwipeTakePhoto::Describe(TypeBuilder<SwipeTakePhoto>& type) {
    type.Field("freeLookCamera", &SwipeTakePhoto::freeLookCamera)
        .Field("speedCamX", &SwipeTakePhoto::speedCamX)
        .Field("speedCamY", &SwipeTakePhoto::speedCamY);
}

void SwipeTakePhoto::OnActivated() {
    if (!freeLookCamera || !freeLookCamera->follow) return;
    freeLookCamera->xAxis = Heading(freeLookCamera->follow->Forward());
    freeLookCamera->yAxis = kMiddleOrbit;
}

void SwipeTakePhoto::HandlePress(const PointerEvent& event) {
    isDragging = true;
    finger_ = event.pointerId;
    previousTouchPos = event.position;
}

void SwipeTakePhoto::HandleDrag(const PointerEvent& event) {
    // Only the latest finger, or the view would leap by the distance between two.
    if (!isDragging || !freeLookCamera || event.pointerId != finger_) return;
    const Vec2 moved = event.position - std::exchange(previousTouchPos, event.position);
    const Vec2 pixels = moved / Service<Screen>().Size() * Canvas::kReferenceSize;
    freeLookCamera->xAxis += pixels.x * speedCamY * kDegreesPerPixel;
    freeLookCamera->yAxis -= pixels.y * speedCamX * kOrbitPerPixel;
}

}  // namespace Velt
