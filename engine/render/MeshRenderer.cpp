/*
 * Hands a mesh and its object's placement to the painter, and keeps the world bounds until the
 * object moves or the mesh changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Cloned(&MeshRenderer::mesh_);
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // A new mesh leaves the object's placement version alone, so without this WorldBounds would
    // return the old box.
    boundsVersion_.reset();
}

Bounds MeshRenderer::WorldBounds() const {
    const std::uint32_t version = Object().PlacementVersion();
    if (std::exchange(boundsVersion_, version) != version) {
        bounds_ = (mesh_ ? mesh_->bounds : Bounds{}).Transformed(Object().WorldMatrix());
    }
    return bounds_;
}

void MeshRenderer::Submit(Painter& painter) const {
    if (mesh_) painter.AddMesh(*mesh_, Object().WorldMatrix(), nullptr);
}

void MeshRenderer::SubmitShadow(Painter& painter) const {
    if (mesh_) painter.AddShadow(mesh_->bounds, Object().WorldMatrix());
}

}  // namespace Engine
