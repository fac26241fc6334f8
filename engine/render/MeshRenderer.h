#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh of a model, with a material for each of its parts.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const Asset<Mesh>& GetMesh() const { return mesh_; }
    virtual void SetMesh(Asset<Mesh> mesh);
    Bounds WorldBounds() const override;

protected:
    void Submit(Painter& painter) const override;
    void SubmitShadow(Painter& painter) const override;

private:
    Asset<Mesh> mesh_;
    mutable Bounds bounds_;
    mutable std::optional<std::uint32_t> boundsVersion_;
};

}  // namespace Engine
