#pragma once

#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/View.h"

namespace Engine {

class Material;

/// A compiled shader, and the feeding of the uniforms of shaders/Common.glsl.
class ShaderProgram {
public:
    /// What all draws of one view share.
    struct Pass {
        /// Different for each.
        std::uint64_t number = 0;
        View view;
        Lighting lighting;
        Vec2 pixels;
    };

    ShaderProgram(std::string_view source, const std::string& name);

    /// `shape` is the box round the vertices, before `toWorld` places them.
    void Use(const Pass& pass, const Material& material, const Mat4& toWorld, const Bounds& shape);

private:
    void Feed(const Pass& pass) const;

    Gl::Program program_;
    GLint toWorld_;
    GLint heights_;
    GLint color_;
    GLint textureOffset_;
    std::vector<std::pair<std::string, GLint>> properties_;
    std::uint64_t fedPass_ = 0;
};

}  // namespace Engine
