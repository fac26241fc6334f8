#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

/// The base of components that arrange their children.
class MyAlignment : public Engine::Component {
public:
    virtual void Initialize() {}
    /// At once.
    virtual void Align() {}
    /// Over time.
    virtual void AlignByTweener(Engine::Action /*onFinish*/) {}
};

}  // namespace Utilities
