/*
 * Turns the primitives of a glTF mesh into one Mesh in game space. ImportMesh makes a PartReader
 * for each primitive, which appends its data to the shared mesh and shifts its indices by the
 * number of points that were there before. Bones are read ahead of the primitives, as influences
 * are checked against their number, and Measure runs last, over the finished points.
 */
#include "engine/render/MeshImport.h"

#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

/// Reads one primitive onto the end of a mesh.
class PartReader {
public:
    PartReader(const GltfFile& file, const tinygltf::Primitive& primitive, Mesh& mesh)
        : file_(file), primitive_(primitive), mesh_(mesh), base_(mesh.points.size()) {
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end() || primitive.mode != TINYGLTF_MODE_TRIANGLES) {
            file.Fail("a mesh is not made of triangles");
        }
        // The positions decide how many vertices the primitive has; its other attributes must
        // match.
        count_ = file.At(file->accessors, position->second).count;
    }

    void ReadVertices() {
        const auto positions = Read<Vec3>(primitive_.attributes, "POSITION", {});
        const auto normals = Read<Vec3>(primitive_.attributes, "NORMAL", kUp);
        const auto uvs = Read<Vec2>(primitive_.attributes, "TEXCOORD_0", {});
        const auto colors = Read<Vec4>(primitive_.attributes, "COLOR_0", Vec4(1));
        for (size_t i = 0; i < count_; ++i) {
            mesh_.points.push_back({positions[i] * kMirror, normals[i] * kMirror});
            mesh_.paints.push_back({uvs[i], Pack(FromLinear(colors[i]))});
        }
    }

    void ReadIndices() {
        std::vector<float> indices(count_);
        // Without indices of its own, a primitive uses its vertices in order: 0, 1, 2 and so on.
        std::iota(indices.begin(), indices.end(), 0.0f);
        if (primitive_.indices >= 0) indices = file_.Numbers(primitive_.indices, 1);
        // Leftover indices that make no whole triangle are stored but stay out of the part: of 8,
        // it counts 6, and the next part starts after all 8.
        mesh_.parts.push_back({static_cast<std::uint32_t>(mesh_.indices.size()),
                               static_cast<std::uint32_t>(indices.size() / 3 * 3)});
        for (const float index : indices) {
            mesh_.indices.push_back(static_cast<std::uint32_t>(base_ + Checked(index, count_)));
        }
    }

    void ReadInfluences() {
        const auto bones = Read<Vec4>(primitive_.attributes, "JOINTS_0", {});
        const auto weights = Read<Vec4>(primitive_.attributes, "WEIGHTS_0", {1, 0, 0, 0});
        for (size_t i = 0; i < count_; ++i) {
            const Vec4 weight = glm::clamp(weights[i], 0.0f, 1.0f);
            const float sum = weight.x + weight.y + weight.z + weight.w;
            // Strongest first, as Measure takes bones[0] for the bone that a vertex belongs to.
            std::array order{0, 1, 2, 3};
            std::ranges::sort(order, [&](int a, int b) { return weight[a] > weight[b]; });
            Mesh::Influence& influence = mesh_.influences.emplace_back();
            for (int k = 0; k < 4; ++k) {
                influence.bones[k] =
                    static_cast<std::uint8_t>(Checked(bones[i][order[k]], mesh_.bones.size()));
                // The weights are scaled to add up to 1: 0.6 and 0.2 become 0.75 and 0.25. If all
                // are 0, the bone in front takes the whole vertex.
                influence.weights[k] = sum > 0 ? weight[order[k]] / sum : k == 0;
            }
        }
    }

    void ReadBlendShapes() {
        // ImportMesh sized the list from the first primitive, so the others must have as many
        // targets.
        if (primitive_.targets.size() != mesh_.blendShapes.size()) {
            file_.Fail("the parts of a mesh differ in their blend shapes");
        }
        for (size_t target = 0; target < primitive_.targets.size(); ++target) {
            const auto positions = Read<Vec3>(primitive_.targets[target], "POSITION", {});
            const auto normals = Read<Vec3>(primitive_.targets[target], "NORMAL", {});
            Mesh::BlendShape& shape = mesh_.blendShapes[target];
            for (size_t i = 0; i < count_; ++i) {
                // Only vertices that change place are kept, which keeps a shape short when it
                // moves a small part of the mesh. A shift of the normal alone is dropped.
                if (positions[i] == Vec3()) continue;
                shape.shifts.push_back({static_cast<std::uint32_t>(base_ + i),
                                        {positions[i] * kMirror, normals[i] * kMirror}});
                shape.reach.Include(positions[i] * kMirror);
            }
        }
    }

private:
    // A missing attribute gives the fallback to each vertex. One that is there must have a whole
    // vector for each, so 100 vertices need 200 numbers for their uvs.
    template <class Vector>
    std::vector<Vector> Read(const std::map<std::string, int>& attributes, const std::string& name,
                             const Vector& fallback) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return std::vector<Vector>(count_, fallback);
        const std::vector<float> numbers = file_.Numbers(found->second, Vector::length());
        if (numbers.size() != count_ * Vector::length()) file_.Fail(name + " has the wrong length");
        std::vector<Vector> vectors(count_);
        std::ranges::copy(numbers, glm::value_ptr(vectors.front()));
        return vectors;
    }

    size_t Checked(float index, size_t count) const {
        if (index < 0 || index >= static_cast<float>(count)) file_.Fail("an index is out of range");
        return static_cast<size_t>(index);
    }

    const GltfFile& file_;
    const tinygltf::Primitive& primitive_;
    Mesh& mesh_;
    size_t base_;
    size_t count_;
};

std::vector<Mesh::Bone> ReadBones(const GltfFile& file, const tinygltf::Skin& skin) {
    if (skin.joints.empty() || skin.joints.size() > Mesh::kMostBones) file.Fail("unsupported skin");
    std::vector<Mesh::Bone> bones(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return bones;
    const std::vector<float> numbers = file.Numbers(skin.inverseBindMatrices, 16);
    if (numbers.size() < bones.size() * 16) file.Fail("a skin lacks matrices");
    const Mat4 mirror = Compose({}, {}, kMirror);
    for (size_t i = 0; i < bones.size(); ++i) {
        // The right mirror takes a point from game space to that of the file, and the left one
        // takes the result back. A shift by (2, 3, 4) becomes one by (-2, 3, 4).
        bones[i].inverseBind = mirror * glm::make_mat4(&numbers[i * 16]) * mirror;
    }
    return bones;
}

void Measure(Mesh& mesh) {
    // Starting at a real point keeps the origin out of the box when the mesh lies away from it.
    mesh.bounds = {mesh.points.front().position, mesh.points.front().position};
    for (const Mesh::Point& point : mesh.points) mesh.bounds.Include(point.position);
    for (size_t i = 0; i < mesh.influences.size(); ++i) {
        // A vertex counts for its strongest bone alone, in that bone's own space. Influences run
        // parallel to the points, since either all primitives add them or none does.
        Mesh::Bone& bone = mesh.bones[mesh.influences[i].bones[0]];
        const Vec3 local = bone.inverseBind * Vec4(mesh.points[i].position, 1);
        if (!std::exchange(bone.hasVertices, true)) bone.bounds = {local, local};
        bone.bounds.Include(local);
    }
}

}  // namespace

Color FromLinear(const Vec4& linear) {
    const auto seen = [](float part) {
        // The sRGB curve, which is straight near black: 0.002 becomes about 0.026, and 0.5 about
        // 0.735. Alpha is no light level and stays as it is.
        return part <= 0.0031308f ? part * 12.92f : 1.055f * std::pow(part, 1 / 2.4f) - 0.055f;
    };
    return {seen(linear.r), seen(linear.g), seen(linear.b), linear.a};
}

Mesh ImportMesh(const GltfFile& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin) {
    Mesh mesh;
    mesh.blendShapes.resize(file.At(source.primitives, 0).targets.size());
    if (skin) mesh.bones = ReadBones(file, *skin);
    for (const tinygltf::Primitive& primitive : source.primitives) {
        PartReader reader(file, primitive, mesh);
        reader.ReadVertices();
        reader.ReadIndices();
        reader.ReadBlendShapes();
        if (skin) reader.ReadInfluences();
    }
    Measure(mesh);
    return mesh;
}

}  // namespace Engine
