#pragma once

#include <span>

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Draws a mesh that has bones, blend shapes or both.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    /// The weight at which a blend shape is as it was modelled.
    static constexpr float kFullWeight = 100;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    void SetMesh(Asset<Mesh> mesh) override;
    Bounds WorldBounds() const override;

    size_t BlendShapeCount() const { return weights_.size(); }
    /// Both throw when there is no such shape. Weights are not clamped.
    float BlendShapeWeight(size_t index) const { return weights_.at(index); }
    void SetBlendShapeWeight(size_t index, float weight) { weights_.at(index) = weight; }

    /// The mesh's points as they are drawn now: in the world with bones, else in the object's
    /// space.
    void Deform(std::vector<Mesh::Point>& points) const;
    /// From a bone's space to the world, as the bone stands now; an empty one stays as modelled.
    Mat4 BoneToWorld(size_t bone) const;

    /// They may be replaced. What hangs on an empty one stays as modelled, on this object.
    std::vector<Ref<SceneObject>> bones;
    Ref<SceneObject> rootBone;

private:
    void Submit(Painter& painter) const override;
    void SubmitShadow(Painter& painter) const override;
    void ApplyBlendShapes(std::span<Mesh::Point> points) const;
    void ApplyBones(std::span<Mesh::Point> points) const;

    std::vector<float> weights_;
    mutable std::shared_ptr<MeshBuffers> buffers_;
};

}  // namespace Engine
