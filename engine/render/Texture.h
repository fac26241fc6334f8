#pragma once

#include <memory>
#include <string>

namespace Engine {

namespace Gl {
class Texture;
}

/// A picture for materials: a PNG, a JPEG or an SVG. It is decoded when it is first drawn.
class Texture {
public:
    static std::shared_ptr<Texture> Load(const std::string& path);

    Texture(std::string bytes, std::string name, bool repeats);
    ~Texture();

    /// For drawing. A damaged picture is logged once and drawn white.
    void Bind() const;

private:
    void Upload() const;

    mutable std::string bytes_;
    std::string name_;
    bool repeats_;
    mutable std::unique_ptr<Gl::Texture> uploaded_;
};

}  // namespace Engine
