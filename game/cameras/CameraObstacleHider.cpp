#include "game/cameras/CameraObstacleHider.h"

#include <algorithm>

#include "engine/cameras/RigBrain.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace {

constexpr float kSeeThroughAlpha = 0.3f;

bool SegmentMeets(const Bounds& box, const Vec3& from, const Vec3& to) {
    const Vec2 span = Crossing({from, to - from}, box);
    return std::max(span.x, 0.0f) <= std::min(span.y, 1.0f);
}

/// Whether the way crosses a face of the mesh as modelled. A collider may be coarser than what is
/// drawn, as the boxes round a round beanbag, whose corners hold a hand that hangs beside it.
bool StandsBetween(const MeshRenderer& renderer, const Vec3& camera, const Vec3& target) {
    const Mesh& mesh = *renderer.GetMesh();
    const Mat4 toLocal = glm::inverse(renderer.Object().WorldMatrix());
    const Vec3 from = toLocal * Vec4(camera, 1);
    const Vec3 way = Vec3(toLocal * Vec4(target, 1)) - from;
    for (const Mesh::Piece& piece : mesh.Pieces()) {
        if (!SegmentMeets(piece.box, from, from + way)) continue;
        for (const std::uint32_t first : piece.triangles) {
            const Vec3& a = mesh.points[mesh.indices[first]].position;
            const Vec3 ab = mesh.points[mesh.indices[first + 1]].position - a;
            const Vec3 ac = mesh.points[mesh.indices[first + 2]].position - a;
            const Vec3 p = glm::cross(way, ac);
            const float determinant = glm::dot(ab, p);
            if (std::abs(determinant) < 1e-12f) continue;
            const Vec3 s = from - a;
            const float u = glm::dot(s, p) / determinant;
            const Vec3 q = glm::cross(s, ab);
            const float v = glm::dot(way, q) / determinant;
            const float t = glm::dot(ac, q) / determinant;
            if (u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1) return true;
        }
    }
    return false;
}

}  // namespace

void CameraObstacleHider::Describe(TypeBuilder<CameraObstacleHider>& type) {
    type.Field("mosquito", &CameraObstacleHider::mosquito)
        .Field("obstacleLayers", &CameraObstacleHider::obstacleLayers);
}

void CameraObstacleHider::OnStarted() {
    if (auto* brain = Object().Get<RigBrain>())
        brain->shown = {this, &CameraObstacleHider::Refresh};
}

void CameraObstacleHider::OnFrame() {
    // A camera that a brain places moves after this, and calls back once it has.
    const auto* brain = Object().Get<RigBrain>();
    if (!brain || !brain->IsLive()) Refresh();
}

void CameraObstacleHider::Refresh() {
    for (const auto& renderer : hiddenRenderers) {
        if (renderer) SetTransparent(*renderer, false);
    }
    hiddenRenderers.clear();

    const auto* brain = Object().Get<RigBrain>();
    const VirtualCamera* live = brain ? brain->Current() : nullptr;
    subject_ = live && live->lookAt != mosquito ? live->lookAt : Ref<SceneObject>();

    const Vec3 camera = Object().Position();
    // A view of something else, as a human's close-up or a cage that the mosquito is about to
    // open, clears the way to what it shows, which may stand by a car or a wardrobe that then fills
    // the picture. The mosquito may be anywhere then, as behind that car or a rack, which would
    // turn see-through across the picture for nothing.
    ClearTheWay(camera, subject_ ? subject_->Position() + live->lookOffset : mosquito->Position());
}

void CameraObstacleHider::ClearTheWay(const Vec3& camera, const Vec3& target) {
    const float distance = glm::distance(camera, target);
    Physics::AllHits({camera, target - camera}, distance, hits_, obstacleLayers);
    for (const RayHit& hit : hits_) HideBehind(*hit.collider, camera, target);
    // A ray misses what it starts in, so the way back finds the furniture round the camera.
    Physics::AllHits({target, camera - target}, distance, hits_, obstacleLayers);
    for (const RayHit& hit : hits_) HideBehind(*hit.collider, camera, target);
}

void CameraObstacleHider::HideBehind(const Collider& collider, const Vec3& camera,
                                     const Vec3& target) {
    SceneObject& object = collider.Object();
    if (auto* renderer = object.Get<MeshRenderer>()) {
        if (!renderer->GetMesh() || StandsBetween(*renderer, camera, target)) Hide(*renderer);
        return;
    }
    // A prop's solid collider sits on a child of its own beside its meshes, and those may reach
    // beyond it; a room's furniture has its colliders on its one mesh.
    SceneObject* piece = &object;
    while (piece && !piece->GetInChildren<MeshRenderer>()) piece = piece->Parent();
    if (!piece) return;
    piece->Walk([&](SceneObject& part) {
        auto* renderer = part.Get<MeshRenderer>();
        if (renderer && part.IsActiveInHierarchy() && renderer->GetMesh() &&
            SegmentMeets(renderer->WorldBounds(), camera, target) &&
            StandsBetween(*renderer, camera, target)) {
            Hide(*renderer);
        }
    });
}

void CameraObstacleHider::Hide(MeshRenderer& renderer) {
    // What a cut scene shows, as a camera that shorts, stays as it is.
    for (const SceneObject* up = &renderer.Object(); up && subject_; up = up->Parent()) {
        if (up == subject_) return;
    }
    if (std::ranges::any_of(hiddenRenderers,
                            [&](const Ref<MeshRenderer>& hidden) { return hidden == &renderer; })) {
        return;
    }
    SetTransparent(renderer, true);
    hiddenRenderers.emplace_back(renderer);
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
