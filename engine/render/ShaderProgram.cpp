/*
 * Looks up uniform locations when a program is made, then feeds values at two rates: those of a
 * view once for each new pass number, and those of a material and its placing at every use. This
 * works because a program keeps its uniforms while others are in use.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/Material.h"

namespace Engine {

ShaderProgram::ShaderProgram(std::string_view source, const std::string& name)
    : program_(source, name),
      toWorld_(program_.Uniform("toWorld")),
      heights_(program_.Uniform("heights")),
      color_(program_.Uniform("_Color")),
      textureOffset_(program_.Uniform("textureOffset")) {
    GLint count = 0;
    glGetProgramiv(program_.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniform[64]{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_.Id(), i, sizeof uniform, nullptr, &size, &type, uniform);
        // A float whose name starts with an underscore is a material property, fed by name in Use.
        // _Color is fed separately from the material's colour.
        if (type == GL_FLOAT && uniform[0] == '_') {
            properties_.emplace_back(uniform, program_.Uniform(uniform));
        }
    }
}

void ShaderProgram::Use(const Pass& pass, const Material& material, const Mat4& toWorld,
                        const Bounds& shape) {
    program_.Use();
    // Compares and remembers in one step. A fresh program holds 0, so a pass numbered 0 would not
    // be fed to it.
    if (std::exchange(fedPass_, pass.number) != pass.number) Feed(pass);
    glUniformMatrix4fv(toWorld_, 1, GL_FALSE, &toWorld[0].x);
    glUniform2f(heights_, shape.min.y, shape.max.y);
    glUniform4f(color_, material.color.r, material.color.g, material.color.b, material.color.a);
    // A picture's v runs downwards. Wrapping keeps a long scroll precise.
    glUniform2f(textureOffset_, std::fmod(material.textureOffset.x, 1.0f),
                -std::fmod(material.textureOffset.y, 1.0f));
    for (const auto& [name, location] : properties_) glUniform1f(location, material.GetFloat(name));
}

// Looks uniforms up by name, which is affordable once a pass but is avoided for the values fed at
// each draw.
void ShaderProgram::Feed(const Pass& pass) const {
    const auto feed = [&](const char* name, const Vec3& value) {
        glUniform3fv(program_.Uniform(name), 1, &value.x);
    };
    const View& view = pass.view;
    // One uniform serves both projections: w is 0 for a direction towards the viewer, the same
    // everywhere, and 1 for the viewer's position.
    const Vec4 eye = view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1);
    glUniformMatrix4fv(program_.Uniform("worldToClip"), 1, GL_FALSE, &view.worldToClip[0].x);
    glUniform4fv(program_.Uniform("eye"), 1, &eye.x);
    glUniform2fv(program_.Uniform("viewSize"), 1, &pass.pixels.x);
    // The light's direction is the way it travels, so it is turned round to point at the sun.
    feed("toSun", -Normalized(pass.lighting.direction));
    feed("sun", pass.lighting.sun);
    feed("ambient", pass.lighting.ambient);
}

}  // namespace Engine
