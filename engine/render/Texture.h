#pragma once

#include <memory>
#include <span>
#include <string>

namespace Engine {

struct Bitmap;
namespace Gl {
class Texture;
}

/// A picture for materials: a PNG, a JPEG or an SVG. It is decoded when it is first drawn.
class Texture {
public:
    static std::shared_ptr<Texture> Load(const std::string& path);

    Texture(std::string bytes, std::string name, bool repeats);
    ~Texture();

    /// Decodes those that are not yet, side by side, and uploads them. A scene's first frame
    /// meets many of them at once.
    static void UploadAll(std::span<const Texture* const> textures);

    bool IsUploaded() const { return uploaded_ != nullptr; }
    /// For drawing. A damaged picture is logged once and drawn white.
    void Bind() const;

private:
    Bitmap Decode() const;
    void Upload() const;
    void Upload(const Bitmap& bitmap) const;

    mutable std::string bytes_;
    std::string name_;
    bool repeats_;
    mutable std::unique_ptr<Gl::Texture> uploaded_;
};

}  // namespace Engine
