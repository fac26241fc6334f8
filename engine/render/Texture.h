#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Bitmap.h"

namespace Engine {

namespace Gl {
class Texture;
}

/// A picture for materials: a PNG, a JPEG or an SVG. It is decoded when it is first drawn, unless
/// it was foreseen.
class Texture {
public:
    static std::shared_ptr<Texture> Load(const std::string& path);

    Texture(std::string bytes, std::string name, bool repeats);
    ~Texture();

    /// Decodes those that are not yet, side by side, and uploads them. A scene's first frame
    /// meets many of them at once.
    static void UploadAll(std::span<const Texture* const> textures);
    /// Decodes those that are not yet on a thread beside the game, one after another, for
    /// `UploadForeseen` to upload: for what will be drawn later, such as a view that is off.
    static void Foresee(std::span<const Texture* const> textures);
    /// Uploads one foreseen texture that has been decoded, if there is one. Called once a frame,
    /// as a frame that uploaded them all at once would be the one that it meant to spare.
    static void UploadForeseen();

    bool IsUploaded() const { return uploaded_ != nullptr; }
    /// For drawing. A damaged picture is logged once and drawn white.
    void Bind() const;

private:
    /// Its picture, from what is being decoded aside or decoded now.
    Bitmap TakeDecoded() const;
    void Upload() const;
    void Upload(const Bitmap& bitmap) const;

    mutable std::string bytes_;
    /// While it is decoded aside.
    mutable std::future<Bitmap> decoding_;
    std::string name_;
    bool repeats_;
    mutable std::unique_ptr<Gl::Texture> uploaded_;
};

}  // namespace Engine
