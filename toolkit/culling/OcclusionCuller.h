#pragma once

#include "engine/render/Camera.h"

namespace Utilities {

class OcclusionCulledRenderer;

/// Switches registered renderers off while they are outside the main camera's view. It looks only
/// in frames in which the camera has moved.
class OcclusionCuller : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OcclusionCuller>& type);
    /// Null when the scene has none.
    static OcclusionCuller* Instance();

    void Register(OcclusionCulledRenderer& culled);
    void UnRegister(OcclusionCulledRenderer& culled);
    void Check();

    /// The scene's main camera when left empty.
    Ref<Engine::Camera> mainCamera;
    std::vector<Ref<OcclusionCulledRenderer>> culledRenderers;
    /// How many were in view at the last check.
    int visibleCount = 0;
    /// Whether it has found its camera.
    bool initialized = false;

private:
    void OnStarted() override { FindCamera(); }
    void OnLateFrame() override;
    void OnDeactivated() override;
    void FindCamera();

    static inline Ref<OcclusionCuller> mInstance;
    Vec3 mLastCamPos;
    /// No rotation is like this one, so the first check always looks.
    Quat mLastCamRot{0, 0, 0, 0};
};

}  // namespace Utilities
