#pragma once

#include "engine/render/GltfFile.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// glTF is right-handed; the game is its mirror image in x.
inline constexpr Vec3 kMirror{-1, 1, 1};

/// A linear colour of a file as it is seen.
Color FromLinear(const Vec4& linear);

/// All primitives of a mesh as the parts of one. `skin` may be null.
Mesh ImportMesh(const GltfFile& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin);

}  // namespace Engine
