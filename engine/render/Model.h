#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class SceneBuilder;

/// One animation of a model, in game space.
struct ModelClip {
    enum class Property { Position, Rotation, Scale, BlendShapes };

    /// The keys of one local property of one node. There is at least one.
    struct Channel {
        std::string node;
        Property property = Property::Position;
        /// Holds each key until the next, instead of moving evenly between them.
        bool stepped = false;
        /// Numbers to a key: 3, 4 for a rotation (x, y, z, w), or one for each blend shape, in the
        /// units of `SkinnedMeshRenderer::SetBlendShapeWeight`.
        size_t width = 3;
        /// Seconds, never falling.
        std::vector<float> times;
        std::vector<float> values;
    };

    std::string name;
    float length = 0;
    std::vector<Channel> channels;
};

/// A binary glTF file, converted to game space.
struct Model {
    struct Node {
        std::string name;
        /// An earlier node, or -1.
        int parent = -1;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        /// May be null.
        Asset<Mesh> mesh;
        /// One for each part of the mesh.
        std::vector<Material> materials;
        /// The node of each bone of the mesh.
        std::vector<int> bones;
        /// JSON for its scene object; may be empty.
        std::string object;
    };

    /// Throws a `ContentError` that names the file when it is damaged.
    static std::shared_ptr<Model> Load(const std::string& path);

    std::vector<Node> nodes;
    std::vector<ModelClip> clips;
};

/// Marks the object whose "model" key made the nodes below it.
class ModelRoot final : public Component {
public:
    static void Describe(TypeBuilder<ModelRoot>& type);
    /// Handles the "model" key.
    static void Build(SceneBuilder& builder, SceneObject& object, const Source& path);

    Asset<Model> model;
};

}  // namespace Engine
