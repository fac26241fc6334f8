/*
 * Places the image from the clock alone in each frame, so there is no state to reset: one figure,
 * then a rest, over and over.
 */
#include "game/tutorial/HandTutorial.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace Pirra {

void HandTutorial::Describe(TypeBuilder<HandTutorial>& type) {
    type.Field("imageRect", &HandTutorial::imageRect)
        .Field("width", &HandTutorial::width)
        .Field("height", &HandTutorial::height)
        .Field("speed", &HandTutorial::speed)
        .Field("centerPosition", &HandTutorial::centerPosition)
        .Field("offset", &HandTutorial::offset);
}

void HandTutorial::OnFrame() {
    // The speed is a divisor and has to be above 0. At speed 1 with an offset of 2, a round takes
    // about 6.28 + 2 = 8.28 s.
    const float figureSeconds = glm::two_pi<float>() / speed;
    const float t = Repeat(static_cast<float>(Time::Now()), figureSeconds + offset);
    // The rest uses angle 0, which is the centre, where the figure also starts and ends, so the
    // hand does not jump.
    const float angle = t < figureSeconds ? speed * t : 0;
    // The height is reached only by half, as sin * cos peaks at 0.5: 100 gives 50 up and down.
    imageRect->SetAnchoredPosition(centerPosition +
                                   std::sin(angle) * Vec2(width, std::cos(angle) * height));
}

}  // namespace Pirra
