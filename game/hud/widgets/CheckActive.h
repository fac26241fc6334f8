#pragma once

#include "engine/scene/Component.h"

namespace Velt {

/// Writes to the debug log whenever it is shown.
class CheckActive : public Engine::Component {
    void OnActivated() override;
};

}  // namespace Velt
