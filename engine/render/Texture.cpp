#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>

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

/// What a picture's bytes decode to, ready for filtering. Throws like `Bitmap::Decode`.
Bitmap Decoded(std::string bytes, const std::string& name) {
    Bitmap bitmap = Bitmap::Decode(bytes, name);
    TintClearPixels(bitmap);
    return bitmap;
}

bool IsReady(const std::future<Bitmap>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Foreseen textures that are not uploaded yet, and the threads that decode them. Both belong to
/// the thread that draws. The list outlives the textures that a static may hold.
std::vector<const Texture*>& Foreseen() {
    static auto* foreseen = new std::vector<const Texture*>;
    return *foreseen;
}
std::vector<std::future<void>>& Decoders() {
    static std::vector<std::future<void>> decoders;
    return decoders;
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

Texture::~Texture() {
    std::erase(Foreseen(), this);
}

void Texture::Bind() const {
    if (!uploaded_) Upload();
    uploaded_->Bind();
}

void Texture::Foresee(std::span<const Texture* const> textures) {
    struct Job {
        std::string bytes;
        std::string name;
        std::promise<Bitmap> decoded;
    };
    std::vector<Job> jobs;
    for (const Texture* texture : textures) {
        if (texture->uploaded_ || texture->decoding_.valid()) continue;
        Job& job = jobs.emplace_back(std::exchange(texture->bytes_, {}), texture->name_);
        texture->decoding_ = job.decoded.get_future();
        Foreseen().push_back(texture);
    }
    if (jobs.empty()) return;
    // One thread for them all: they are wanted later, and the driver's threads fill the frames
    // meanwhile. It holds its own bytes and names, as a texture may go before it is decoded.
    Decoders().push_back(RunAside([jobs = std::move(jobs)]() mutable {
        for (Job& job : jobs) {
            try {
                job.decoded.set_value(Decoded(std::move(job.bytes), job.name));
            } catch (...) {
                job.decoded.set_exception(std::current_exception());
            }
        }
    }));
}

void Texture::UploadForeseen() {
    std::erase_if(Decoders(), [](const std::future<void>& decoder) {
        return decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const auto decoded = std::ranges::find_if(
        Foreseen(), [](const Texture* texture) { return IsReady(texture->decoding_); });
    if (decoded != Foreseen().end()) (*decoded)->Upload();
}

void Texture::UploadAll(std::span<const Texture* const> textures) {
    std::vector<std::pair<const Texture*, std::future<Bitmap>>> decoding;
    for (const Texture* texture : textures) {
        const auto isDecoding = [&] {
            return std::ranges::any_of(decoding,
                                       [&](const auto& job) { return job.first == texture; });
        };
        if (texture->uploaded_ || isDecoding()) continue;
        if (texture->decoding_.valid()) {
            decoding.emplace_back(texture, std::move(texture->decoding_));
            continue;
        }
        decoding.emplace_back(texture, RunAside([bytes = std::exchange(texture->bytes_, {}),
                                                 name = texture->name_]() mutable {
                                  return Decoded(std::move(bytes), name);
                              }));
    }
    for (auto& [texture, bitmap] : decoding) {
        texture->Upload(DecodedOrWhite([&] { return bitmap.get(); }));
    }
}

Bitmap Texture::TakeDecoded() const {
    if (decoding_.valid()) return DecodedOrWhite([this] { return decoding_.get(); });
    return DecodedOrWhite([this] { return Decoded(std::exchange(bytes_, {}), name_); });
}

void Texture::Upload() const {
    Upload(TakeDecoded());
}

void Texture::Upload(const Bitmap& bitmap) const {
    std::erase(Foreseen(), this);
    uploaded_ = std::make_unique<Gl::Texture>(bitmap);
    uploaded_->MakeMipmaps(bitmap);
    if (!repeats_) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace Engine
