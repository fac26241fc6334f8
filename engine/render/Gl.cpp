/*
 * Wraps the OpenGL calls that compile shaders, describe vertex inputs and fill textures. Program
 * builds both stages from one text and judges them only once they are linked; a texture works
 * without mipmaps until MakeMipmaps adds them.
 */
#include "engine/render/Gl.h"

#include <array>

#include "engine/core/Json.h"

namespace Engine::Gl {
namespace {

/// Gives the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum stage, std::string_view source) {
    // Full precision is the faster one in software.
    std::string text = "#version 300 es\nprecision highp float;\n";
    if (stage == GL_VERTEX_SHADER) text += "#define VERTEX\n";
    text += source;
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // This only marks the shader; it lives on until the program that it is attached to lets go of
    // it.
    glDeleteShader(shader);
    return complaint.data();
}

}  // namespace

void Attribute(GLuint location, int parts, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, the pointer argument is a byte offset into that buffer.
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Texture::Texture(int width, int height, const void* pixels) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::MakeMipmaps(const Bitmap& bitmap) const {
    Bind();
    // Two bitmaps take turns, so a level is never written over the one it is read from. A picture
    // of 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1.
    std::array<Bitmap, 2> levels;
    const Bitmap* above = &bitmap;
    for (int level = 1; above->width > 1 || above->height > 1; ++level) {
        Bitmap& next = levels.at(level % 2);
        above->HalveInto(next);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, next.width, next.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, next.pixels.data());
        above = &next;
    }
    // Comes last because this filter needs the whole chain down to one pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Program::Program(std::string_view source, const std::string& name) : id_(glCreateProgram()) {
    std::string complaints = AttachStage(id_, GL_VERTEX_SHADER, source);
    complaints += AttachStage(id_, GL_FRAGMENT_SHADER, source);
    // A stage that failed to compile makes linking fail too, so one check covers both.
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> complaint{};
    glGetProgramInfoLog(id_, complaint.size(), nullptr, complaint.data());
    // A constructor that throws never reaches its destructor, so the program is deleted here.
    glDeleteProgram(id_);
    throw ContentError(name + ": " + complaints + complaint.data());
}

}  // namespace Engine::Gl
