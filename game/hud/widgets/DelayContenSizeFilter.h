#pragma once

#include "engine/scene/Component.h"

namespace Velt {

/// Has its object's size fitter measure again, a moment after it is shown.
class DelayContenSizeFilter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DelayContenSizeFilter>& type);

private:
    void OnActivated() override;
    void Delay();
};

}  // namespace Velt
