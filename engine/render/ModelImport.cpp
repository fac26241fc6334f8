/*
 * Loads a glTF file into a Model, mirrored into game space. Importer walks the scene from its
 * roots and adds each node after its parent, along with its mesh and materials. Bones then change
 * from node numbers of the file to places in the model, and clips come last, since they need the
 * placed nodes and their meshes. An Importer is good for one Import, which moves the model out.
 */
#include "engine/render/MeshImport.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// Bounds the recursion of AddNode, where roots have depth 0.
constexpr int kDeepestNode = 64;
/// A mirrored rotation keeps its x and w.
constexpr Vec4 kMirroredRotation{1, -1, -1, 1};

class Importer {
public:
    explicit Importer(const std::string& path) : file_(path), placed_(file_->nodes.size(), -1) {}

    Model Import() {
        // A file that names no default scene has -1 here, and its first scene is used.
        const tinygltf::Scene& scene = file_.At(file_->scenes, std::max(file_->defaultScene, 0));
        for (const int root : scene.nodes) AddNode(root, -1, 0);
        // The walk may reach a joint later than the mesh it moves, so bones can be looked up only
        // when all nodes are placed.
        for (Model::Node& node : model_.nodes) {
            for (int& bone : node.bones) bone = Placed(bone);
        }
        for (const tinygltf::Animation& animation : file_->animations) AddClip(animation);
        return std::move(model_);
    }

private:
    template <class Vector>
    Vector ToVector(const std::vector<double>& numbers, Vector vector) const {
        if (numbers.empty()) return vector;
        if (numbers.size() != Vector::length()) file_.Fail("a vector has the wrong length");
        for (int i = 0; i < Vector::length(); ++i) {
            if (std::abs(numbers[i]) > std::numeric_limits<float>::max()) {
                file_.Fail("a number is not finite");
            }
            vector[i] = static_cast<float>(numbers[i]);
        }
        return vector;
    }

    int Placed(int node) const {
        if (file_.At(placed_, node) < 0) file_.Fail("a node is not in the scene");
        return placed_[node];
    }

    void AddNode(int index, int parent, int depth) {
        const tinygltf::Node& source = file_.At(file_->nodes, index);
        // A node met again, through a second parent or a cycle, already has its place, since that
        // is set before its children are visited.
        if (placed_[index] >= 0 || depth > kDeepestNode) file_.Fail("its nodes are not a tree");
        if (!source.matrix.empty()) file_.Fail("a node is placed by a matrix");
        placed_[index] = static_cast<int>(model_.nodes.size());

        Model::Node& node = model_.nodes.emplace_back();
        node.name = source.name.empty() ? "Node" + std::to_string(index) : source.name;
        node.parent = parent;
        node.position = ToVector(source.translation, Vec3()) * kMirror;
        // Mirroring x reverses turns about y and z and keeps those about x: 90 degrees about y
        // become -90.
        const Vec4 turn = ToVector(source.rotation, Vec4(0, 0, 0, 1)) * kMirroredRotation;
        node.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
        node.scale = ToVector(source.scale, Vec3(1));
        if (source.extras.Has("object"))
            node.object = source.extras.Get("object").Get<std::string>();
        if (source.mesh >= 0) AddMesh(source, node);
        // The children come last because adding them can move the elements of the vector, and then
        // `node` no longer refers to this one.
        for (const int child : source.children) AddNode(child, placed_[index], depth + 1);
    }

    void AddMesh(const tinygltf::Node& source, Model::Node& node) {
        const tinygltf::Mesh& mesh = file_.At(file_->meshes, source.mesh);
        const tinygltf::Skin* skin =
            source.skin >= 0 ? &file_.At(file_->skins, source.skin) : nullptr;
        // The skin is part of the key because the imported mesh holds its bones: one mesh under
        // two skins is imported twice.
        Asset<Mesh>& shared = meshes_[{source.mesh, source.skin}];
        if (!shared) shared = std::make_shared<Mesh>(ImportMesh(file_, mesh, skin));
        node.mesh = shared;
        if (skin) node.bones = skin->joints;
        // ImportMesh makes one part of each primitive in this same order, so materials and parts
        // line up.
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            node.materials.push_back(
                primitive.material < 0
                    ? Material("Lit")
                    : ToMaterial(file_.At(file_->materials, primitive.material)));
        }
    }

    Material ToMaterial(const tinygltf::Material& source) {
        Material material;
        // The material's name picks the shader, up to the first underscore or dot: "Lit_Wood"
        // gives "Lit". A name with neither is used whole.
        const std::string shader = source.name.substr(0, source.name.find_first_of("_."));
        try {
            material.shader = Shader::Find(shader);
        } catch (const ContentError& error) {
            throw ContentError(file_.Path() + ": " + error.what());
        }
        const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
        material.color = FromLinear(ToVector(base.baseColorFactor, Vec4(1)));
        if (base.baseColorTexture.index >= 0)
            material.texture = ToTexture(base.baseColorTexture.index);
        material.doubleSided = source.doubleSided;
        if (source.alphaMode == "BLEND") material.SetTransparent(true);
        return material;
    }

    Asset<Texture> ToTexture(int index) {
        const tinygltf::Texture& source = file_.At(file_->textures, index);
        // Only the horizontal wrapping is looked at, and a texture without a sampler repeats.
        const bool repeats =
            source.sampler < 0 ||
            file_.At(file_->samplers, source.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        Asset<Texture>& shared = textures_[{source.source, repeats}];
        if (!shared) {
            const std::string_view bytes =
                file_.Bytes(file_.At(file_->images, source.source).bufferView);
            // The texture gets its own copy of the bytes, as the file goes away with the importer.
            shared = std::make_shared<Texture>(std::string(bytes), file_.Path(), repeats);
        }
        return shared;
    }

    void AddClip(const tinygltf::Animation& animation) {
        ModelClip& clip = model_.clips.emplace_back();
        clip.name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            clip.channels.push_back(
                ToChannel(channel, file_.At(animation.samplers, channel.sampler)));
            clip.length = std::max(clip.length, clip.channels.back().times.back());
        }
    }

    ModelClip::Channel ToChannel(const tinygltf::AnimationChannel& source,
                                 const tinygltf::AnimationSampler& sampler) const {
        using enum ModelClip::Property;
        const Model::Node& node = model_.nodes[Placed(source.target_node)];
        ModelClip::Channel channel;
        channel.node = node.name;
        channel.stepped = sampler.interpolation == "STEP";
        Vec4 factors(1);
        if (source.target_path == "translation") {
            factors = {kMirror, 1};
        } else if (source.target_path == "rotation") {
            channel.property = Rotation;
            channel.width = 4;
            factors = kMirroredRotation;
        } else if (source.target_path == "scale") {
            channel.property = Scale;
        } else if (source.target_path == "weights" && node.mesh &&
                   !node.mesh->blendShapes.empty()) {
            channel.property = BlendShapes;
            channel.width = node.mesh->blendShapes.size();
            factors = Vec4(SkinnedMeshRenderer::kFullWeight);
        } else {
            file_.Fail("a clip moves what its node does not have");
        }
        channel.times = file_.Numbers(sampler.input, 1);
        channel.values =
            file_.Numbers(sampler.output, channel.property == BlendShapes ? 1 : channel.width);
        // There must be one group of values for each key: 10 keys of a rotation need 40 numbers. A
        // cubic spline stores two tangents with each value, so it has three times too many and
        // fails here.
        if (channel.values.size() != channel.times.size() * channel.width ||
            !std::ranges::is_sorted(channel.times)) {
            file_.Fail("the keys of a clip do not fit");
        }
        for (size_t i = 0; i < channel.values.size(); ++i) {
            // Each number takes the factor for its place in the key. Only blend shapes can be
            // wider than 4, and their factors are all equal, so wrapping round changes nothing:
            // with 6 shapes, number 11 has place 5 and takes factor 1.
            channel.values[i] *= factors[static_cast<int>(i % channel.width % 4)];
        }
        return channel;
    }

    // Has to stay above `placed_`, whose size the constructor takes from the opened file.
    GltfFile file_;
    Model model_;
    /// The place in the model of each node of the file, or -1.
    std::vector<int> placed_;
    std::map<std::pair<int, int>, Asset<Mesh>> meshes_;
    std::map<std::pair<int, bool>, Asset<Texture>> textures_;
};

}  // namespace

std::shared_ptr<Model> Model::Load(const std::string& path) {
    return std::make_shared<Model>(Importer(path).Import());
}

}  // namespace Engine
