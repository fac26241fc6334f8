/*
 * Waits 0.2 seconds after each activation, then switches the size fitter off and on again.
 */
#include "game/hud/widgets/DelayContenSizeFilter.h"

#include "engine/ui/ContentSizeFitter.h"

using namespace Engine;

namespace Velt {

void DelayContenSizeFilter::Describe(TypeBuilder<DelayContenSizeFilter>& type) {
    // CallLater asks for Delay by name, so this string and the one in OnActivated must match.
    type.Method("Delay", &DelayContenSizeFilter::Delay);
}

void DelayContenSizeFilter::OnActivated() {
    constexpr float kSeconds = 0.2f;
    CallLater("Delay", kSeconds);
}

void DelayContenSizeFilter::Delay() {
    auto& contentSizeFitter = Object().Require<ContentSizeFitter>();
    contentSizeFitter.SetEnabled(false);
    contentSizeFitter.SetEnabled(true);
}

}  // namespace Velt
