#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Bitmap.h"

/// Owners of OpenGL objects, private to the engine. They need a current context, so keep them in
/// a service or an asset and make them only while drawing. Whoever draws sets all the state that
/// it relies on, and leaves the scissor test off and every colour channel writable.
namespace Engine::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &id_); }
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Object() { Delete(1, &id_); }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Buffer : public Object<glGenBuffers, glDeleteBuffers> {
public:
    /// Binds it and replaces all that it holds.
    template <class List>
    void Fill(GLenum target, const List& items, GLenum usage = GL_STREAM_DRAW) const {
        glBindBuffer(target, Id());
        const auto bytes = std::as_bytes(std::span(items));
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }
};

/// Feeds a shader input of the bound vertex array from the bound buffer. Integers read as 0 to 1.
void Attribute(GLuint location, int parts, GLenum type, size_t stride, size_t offset);

/// RGBA, smoothly filtered and clamped. It is left bound; v = 0 is the top row of a bitmap.
class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    /// `pixels` may be null.
    Texture(int width, int height, const void* pixels);
    explicit Texture(const Bitmap& bitmap)
        : Texture(bitmap.width, bitmap.height, bitmap.pixels.data()) {}

    void Bind() const { glBindTexture(GL_TEXTURE_2D, Id()); }
    /// From the picture that the texture was made of. They are made here rather than by the
    /// driver, which in software first builds a shader of its own for the job.
    void MakeMipmaps(const Bitmap& bitmap) const;
};

class Program {
public:
    /// One text holds both stages, under `#ifdef VERTEX` and `#else`; the version and the precision
    /// are put before it. Throws a `ContentError` that begins with `name`.
    Program(std::string_view source, const std::string& name);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    GLuint Id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    /// Slow enough to be worth keeping; -1 when there is none.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

}  // namespace Engine::Gl
