/*
 * Deforms a mesh on the processor, by its blend shapes and then by its bones. The order matters:
 * shapes shift points in the mesh's own space, and bones then carry them into the world. A mesh
 * with bones is therefore drawn with an identity matrix, and one without still needs its object's.
 * Bounds and shadows never look at the deformed points, but place each bone's box with the same
 * BoneToWorld that moves the vertices.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A bone smaller than this part of its mesh, such as a finger, adds nothing to a soft shadow.
constexpr float kSmallestShadowBone = 0.09f;

/// Four numbers that the processor adds and multiplies at once.
using Lanes = float __attribute__((vector_size(16)));

Lanes ToLanes(const Vec4& vector) {
    return Lanes{vector.x, vector.y, vector.z, vector.w};
}

}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>()
        .Cloned(&SkinnedMeshRenderer::bones)
        .Cloned(&SkinnedMeshRenderer::rootBone)
        .Cloned(&SkinnedMeshRenderer::weights_);
}

void SkinnedMeshRenderer::SetMesh(Asset<Mesh> mesh) {
    // Keeps one weight for each shape of the mesh, since the loops over weights_ index blendShapes
    // with it. The old buffers were made for the old mesh, so the next Submit makes new ones.
    weights_.assign(mesh ? mesh->blendShapes.size() : 0, 0);
    buffers_.reset();
    MeshRenderer::SetMesh(std::move(mesh));
}

Mat4 SkinnedMeshRenderer::BoneToWorld(size_t bone) const {
    if (bone < bones.size() && bones[bone]) return bones[bone]->WorldMatrix();
    // Undoing inverseBind puts the bone where it was modelled. ApplyBones multiplies by
    // inverseBind again, so the two cancel and the vertices just follow this object. This needs a
    // mesh that has such a bone.
    return Object().WorldMatrix() * glm::inverse(GetMesh()->bones[bone].inverseBind);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!GetMesh()) return MeshRenderer::WorldBounds();
    const Mesh& mesh = *GetMesh();
    std::optional<Bounds> posed;
    for (size_t i = 0; i < mesh.bones.size(); ++i) {
        if (!mesh.bones[i].hasVertices) continue;
        const Bounds box = mesh.bones[i].bounds.Transformed(BoneToWorld(i));
        if (!posed) posed = box;
        posed->Include(box.min);
        posed->Include(box.max);
    }
    const Bounds bounds = posed ? *posed : MeshRenderer::WorldBounds();

    float swell = 0;
    for (size_t i = 0; i < weights_.size(); ++i) {
        const Bounds& reach = mesh.blendShapes[i].reach;
        // Takes the longer side of the reach on each axis. A reach from (-1, 0, 0) to (3, 4, 0)
        // has length 5, so a weight of 50 adds 2.5. Shapes are summed because their shifts may add
        // up.
        swell += std::abs(weights_[i]) / kFullWeight * glm::length(glm::max(-reach.min, reach.max));
    }
    // Brings the swell into the world by the object's scale along y, which stands for all three
    // axes.
    swell *= glm::length(Vec3(Object().WorldMatrix()[1]));
    return {bounds.min - swell, bounds.max + swell};
}

// Meshes are deformed here rather than in a shader: software rendering does that many times slower.
void SkinnedMeshRenderer::Submit(Painter& painter) const {
    if (!GetMesh()) return;
    const Mesh& mesh = *GetMesh();
    const std::span<Mesh::Point> points = painter.Scratch(mesh.points);
    ApplyBlendShapes(points);
    if (!mesh.bones.empty()) ApplyBones(points);
    // Made once and kept between draws; after that only the points are moved.
    if (!buffers_) buffers_ = std::make_shared<MeshBuffers>(mesh);
    buffers_->Move(points);
    painter.AddMesh(mesh, mesh.bones.empty() ? Object().WorldMatrix() : Mat4(1), buffers_.get());
}

void SkinnedMeshRenderer::Deform(std::vector<Mesh::Point>& points) const {
    // Without a mesh the caller gets an empty list, not the points of an earlier call.
    points.clear();
    if (!GetMesh()) return;
    points.assign(GetMesh()->points.begin(), GetMesh()->points.end());
    ApplyBlendShapes(points);
    if (!GetMesh()->bones.empty()) ApplyBones(points);
}

void SkinnedMeshRenderer::ApplyBlendShapes(std::span<Mesh::Point> points) const {
    for (size_t i = 0; i < weights_.size(); ++i) {
        const float amount = weights_[i] / kFullWeight;
        if (amount == 0) continue;
        // Normals turn no further than they were modelled, or they would fold over.
        const float turn = std::clamp(amount, -1.0f, 1.0f);
        // At a weight of 150, positions move by 1.5 times their shift but normals by 1.
        for (const auto& [vertex, by] : GetMesh()->blendShapes[i].shifts) {
            points[vertex].position += by.position * amount;
            points[vertex].normal += by.normal * turn;
        }
    }
}

void SkinnedMeshRenderer::ApplyBones(std::span<Mesh::Point> points) const {
    const Mesh& mesh = *GetMesh();
    // Has a fixed size, so a mesh may have no more than kMostBones bones. Poses are worked out
    // once for each bone, not for each vertex.
    Lanes poses[Mesh::kMostBones][4];
    for (size_t i = 0; i < mesh.bones.size(); ++i) {
        // Goes from the mesh's space to the bone's as modelled, then to the world as the bone
        // stands now.
        const Mat4 pose = BoneToWorld(i) * mesh.bones[i].inverseBind;
        for (int column = 0; column < 4; ++column) poses[i][column] = ToLanes(pose[column]);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Mesh::Influence& influence = mesh.influences[i];
        const auto [from, facing] = points[i];
        Lanes position{};
        Lanes normal{};
        // The first weight of zero ends the list, so used influences must come first. Nothing
        // divides by their sum, so they must add up to 1 for a point to keep its place.
        for (int k = 0; k < 4 && influence.weights[k] > 0; ++k) {
            const Lanes* pose = poses[influence.bones[k]];
            const float weight = influence.weights[k];
            position += (pose[0] * from.x + pose[1] * from.y + pose[2] * from.z + pose[3]) * weight;
            // Leaves out pose[3], the translation, because a normal is a direction.
            normal += (pose[0] * facing.x + pose[1] * facing.y + pose[2] * facing.z) * weight;
        }
        points[i] = {{position[0], position[1], position[2]}, {normal[0], normal[1], normal[2]}};
    }
}

void SkinnedMeshRenderer::SubmitShadow(Painter& painter) const {
    if (!GetMesh() || GetMesh()->bones.empty()) return MeshRenderer::SubmitShadow(painter);
    const Mesh& mesh = *GetMesh();
    // Measured against the mesh's diagonal: if that is 2, a bone whose box has a diagonal of 0.18
    // or less casts nothing.
    const float smallest = glm::length(mesh.bounds.Size()) * kSmallestShadowBone;
    for (size_t i = 0; i < mesh.bones.size(); ++i) {
        const Bounds& box = mesh.bones[i].bounds;
        if (glm::length(box.Size()) > smallest) painter.AddShadow(box, BoneToWorld(i));
    }
}

}  // namespace Engine
