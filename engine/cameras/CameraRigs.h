#pragma once

#include <vector>

namespace Engine {

class RigBrain;
class VirtualCamera;

/// The live virtual cameras and brains: `Service<CameraRigs>()`, driven by the frame loop.
class CameraRigs {
public:
    void BeforeStep();
    void AfterStep();
    /// After all else has moved, and with the bodies where they are drawn.
    void Tick();

private:
    friend class RigBrain;
    friend class VirtualCamera;

    VirtualCamera* Winner() const;

    /// In the order in which they became live.
    std::vector<VirtualCamera*> cameras_;
    std::vector<RigBrain*> brains_;
};

}  // namespace Engine
