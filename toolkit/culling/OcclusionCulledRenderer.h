#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Utilities {

/// Where `CacheRenderers` looks.
enum class RendererCachingScheme { Self, Manual, Children };

constexpr auto EnumNames(RendererCachingScheme) {
    return std::array{"Self", "Manual", "Children"};
}

/// Renderers that the `OcclusionCuller` switches together.
class OcclusionCulledRenderer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OcclusionCulledRenderer>& type);

    void MakeVisible() { Switch(true); }
    void MakeInvisible() { Switch(false); }
    /// Each of these asks whether it holds for any of the renderers.
    bool IsVisible() const;
    bool InsideCamera(const Engine::Camera& camera) const {
        return InSidePlanes(camera.GetFrustum());
    }
    bool InSidePlanes(const Engine::Frustum& planes) const;
    void CacheRenderers();

    /// A static one is tested once, at its creation, and then stays as it is.
    bool isStatic = true;
    std::vector<Ref<Engine::Renderer>> renderers;
    RendererCachingScheme scheme = RendererCachingScheme::Self;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Switch(bool on);
};

}  // namespace Utilities
