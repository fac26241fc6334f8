#include "game/cameras/CameraObstacleHider.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace {

constexpr float kSeeThroughAlpha = 0.3f;

}  // namespace

void CameraObstacleHider::Describe(TypeBuilder<CameraObstacleHider>& type) {
    type.Field("mosquito", &CameraObstacleHider::mosquito)
        .Field("obstacleLayers", &CameraObstacleHider::obstacleLayers);
}

void CameraObstacleHider::OnFrame() {
    for (const auto& renderer : hiddenRenderers) {
        if (renderer) SetTransparent(*renderer, false);
    }
    hiddenRenderers.clear();

    const Vec3 toMosquito = mosquito->Position() - Object().Position();
    Physics::AllHits({Object().Position(), Normalized(toMosquito)}, glm::length(toMosquito), hits_,
                     obstacleLayers);
    for (const RayHit& hit : hits_) {
        if (auto* renderer = hit.collider->Object().Get<MeshRenderer>()) {
            SetTransparent(*renderer, true);
            hiddenRenderers.emplace_back(renderer);
        }
    }
}

void CameraObstacleHider::SetTransparent(MeshRenderer& renderer, bool transparent) {
    using enum BlendFactor;
    for (Material& material : renderer.materials) {
        if (material.GetFloat("_Surface") == 1) continue;
        material.SetFloat("_Mode", transparent ? 2 : 0);
        material.SetFloat("_SrcBlend", static_cast<float>(transparent ? SourceAlpha : One));
        material.SetFloat("_DstBlend",
                          static_cast<float>(transparent ? OneMinusSourceAlpha : Zero));
        material.SetFloat("_ZWrite", transparent ? 0 : 1);
        material.SetKeyword("_ALPHATEST_ON", false);
        material.SetKeyword("_ALPHABLEND_ON", transparent);
        material.SetKeyword("_ALPHAPREMULTIPLY_ON", false);
        material.renderQueue = transparent ? Material::kTransparentQueue : Material::kShadersQueue;
        material.color.a = transparent ? kSeeThroughAlpha : 1;
    }
}
