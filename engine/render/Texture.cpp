#include "engine/render/Texture.h"

#include <future>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace Engine {
namespace {

/// Gives clear pixels the picture's mean colour, or filtering would draw a dark fringe.
void TintClearPixels(Bitmap& bitmap) {
    std::uint64_t sums[4]{};
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const std::uint8_t* pixel = &bitmap.pixels[i];
        for (int part = 0; part < 3; ++part) sums[part] += pixel[part] * pixel[3];
        sums[3] += pixel[3];
    }
    for (size_t i = 0; sums[3] > 0 && i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        if (pixel[3] > 0) continue;
        for (int part = 0; part < 3; ++part) {
            pixel[part] = static_cast<std::uint8_t>(sums[part] / sums[3]);
        }
    }
}

/// What a picture decodes to, or plain white where it cannot be decoded, which is logged.
template <class Decoding>
Bitmap DecodedOrWhite(Decoding decoding) {
    Bitmap bitmap{1, 1, {255, 255, 255, 255}};
    Log::Guard(nullptr, [&] { bitmap = decoding(); });
    return bitmap;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    std::string bytes = Service<Assets>().Read(path);
    // It is decoded only when it is first drawn, which is too late to refuse the scene.
    if (!path.ends_with(".jpg")) Bitmap::NativeSize(bytes, path);
    return std::make_shared<Texture>(std::move(bytes), path, false);
}

Texture::Texture(std::string bytes, std::string name, bool repeats)
    : bytes_(std::move(bytes)), name_(std::move(name)), repeats_(repeats) {}

Texture::~Texture() = default;

void Texture::Bind() const {
    if (!uploaded_) Upload();
    uploaded_->Bind();
}

void Texture::UploadAll(std::span<const Texture* const> textures) {
    std::vector<std::pair<const Texture*, std::future<Bitmap>>> decoding;
    for (const Texture* texture : textures) {
        const auto isDecoding = [&] {
            return std::ranges::any_of(decoding,
                                       [&](const auto& job) { return job.first == texture; });
        };
        if (texture->uploaded_ || isDecoding()) continue;
        decoding.emplace_back(texture, RunAside([texture] { return texture->Decode(); }));
    }
    for (auto& [texture, bitmap] : decoding) {
        texture->Upload(DecodedOrWhite([&] { return bitmap.get(); }));
    }
}

Bitmap Texture::Decode() const {
    Bitmap bitmap = Bitmap::Decode(std::exchange(bytes_, {}), name_);
    TintClearPixels(bitmap);
    return bitmap;
}

void Texture::Upload() const {
    Upload(DecodedOrWhite([this] { return Decode(); }));
}

void Texture::Upload(const Bitmap& bitmap) const {
    uploaded_ = std::make_unique<Gl::Texture>(bitmap);
    uploaded_->MakeMipmaps(bitmap);
    if (!repeats_) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace Engine
