/*
 * Builds the scene objects of a model below the object that asks for it. ModelRoot::Build first
 * makes an object for each node, and only then adds renderers and applies the nodes' JSON, because
 * a skinned mesh may name bones that come after it in the list.
 */
#include "engine/render/Model.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

void AddRenderer(const Model::Node& node, SceneObject& object,
                 const std::vector<SceneObject*>& objects) {
    MeshRenderer* renderer = nullptr;
    // Blend shapes alone also call for the skinned renderer, which then gets no bones and no root
    // bone.
    if (node.bones.empty() && node.mesh->blendShapes.empty()) {
        renderer = &object.Add<MeshRenderer>();
    } else {
        auto& skinned = object.Add<SkinnedMeshRenderer>();
        for (const int bone : node.bones) skinned.bones.emplace_back(objects[bone]);
        if (!node.bones.empty()) skinned.rootBone = skinned.bones.front();
        renderer = &skinned;
    }
    renderer->SetMesh(node.mesh);
    // The materials go in before GetMaterial is asked for the choice of shadow.
    renderer->materials = node.materials;
    // What is unlit has its shadow baked in, or shines.
    const Material& material = renderer->GetMaterial();
    if (material.shader->Name() == "Lit" && material.GetBlending().writesDepth) {
        renderer->shadows = ShadowMode::On;
    }
}

}  // namespace

void ModelRoot::Describe(TypeBuilder<ModelRoot>& type) {
    type.Cloned(&ModelRoot::model);
}

void ModelRoot::Build(SceneBuilder& builder, SceneObject& object, const Source& path) {
    const auto model = ReadValue<Asset<Model>>(path);
    if (!model) return;
    object.GetOrAdd<ModelRoot>().model = model;

    std::vector<SceneObject*> objects;
    for (const Model::Node& node : model->nodes) {
        // A parent comes before its children in the list, so its object is already there. A node
        // without one hangs on the object itself.
        SceneObject& made =
            SceneObject::Create(node.name, node.parent < 0 ? &object : objects[node.parent]);
        made.SetLocalPosition(node.position);
        made.SetLocalRotation(node.rotation);
        made.SetLocalScale(node.scale);
        objects.push_back(&made);
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        const Model::Node& node = model->nodes[i];
        if (node.mesh) AddRenderer(node, *objects[i], objects);
        if (!node.object.empty()) builder.Decorate(*objects[i], node.object, path.Text());
    }
}

}  // namespace Engine
