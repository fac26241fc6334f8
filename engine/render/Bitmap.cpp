#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/Json.h"

namespace Engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};
constexpr std::string_view kPngMark = kPngSignature.substr(0, 4);
constexpr std::string_view kJpegMark = "\xFF\xD8";
constexpr size_t kPngSizeOffset = 16;
/// Each row of a PNG starts with how it is told from the one above: this one gives each byte as
/// the difference from that of the pixel on its left.
constexpr std::uint8_t kFromTheLeft = 1;

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data) {
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    const size_t start = file.size();
    file.append(type).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(file.data() + start);
    AppendBigEndian(file, static_cast<std::uint32_t>(
                              crc32(0, checked, static_cast<uInt>(file.size() - start))));
}

[[noreturn]] void Fail(const std::string& name, const std::string& problem) {
    throw ContentError(name + ": damaged image: " + problem);
}

Vec2 PngSize(std::string_view bytes) {
    std::uint32_t sides[2]{};
    if (bytes.size() >= kPngSizeOffset + sizeof sides) {
        std::memcpy(sides, bytes.data() + kPngSizeOffset, sizeof sides);
    }
    return {SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

/// One of the numbers in an attribute of a tag; 0 when it is missing.
float NumberIn(const std::string& tag, const std::string& attribute, int index = 0) {
    size_t at = 0;
    do {
        at = tag.find(attribute + "=", at + 1);
        if (at == std::string::npos) return 0;
    } while (!SDL_isspace(tag[at - 1]));
    const char* text = tag.c_str() + at + attribute.size() + 1;
    float number = 0;
    for (int i = 0; i <= index; ++i) {
        char* end = nullptr;
        number = std::strtof(text + std::strspn(text, "\"', "), &end);
        text = end;
    }
    return number;
}

Vec2 SvgSize(std::string_view bytes) {
    const size_t start = bytes.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string tag(bytes.substr(start, bytes.find('>', start) - start));
    const Vec2 size{NumberIn(tag, "width"), NumberIn(tag, "height")};
    return size.x > 0 ? size : Vec2(NumberIn(tag, "viewBox", 2), NumberIn(tag, "viewBox", 3));
}

/// The reader of vector pictures would draw what it understands of a torn one, and say nothing.
bool IsWhole(std::string_view bytes) {
    if (bytes.starts_with(kPngMark)) return bytes.rfind("IEND") != std::string_view::npos;
    const auto isText = [](unsigned char byte) { return byte >= ' ' || SDL_isspace(byte); };
    return bytes.rfind("</svg>") != std::string_view::npos && std::ranges::all_of(bytes, isText);
}

}  // namespace

Vec2 Bitmap::NativeSize(std::string_view bytes, const std::string& name) {
    const Vec2 size = bytes.starts_with(kPngMark) ? PngSize(bytes) : SvgSize(bytes);
    const auto fits = [](float side) { return side > 0 && side <= kLargestSide; };
    if (!fits(size.x) || !fits(size.y)) Fail(name, "no usable size");
    if (!IsWhole(bytes)) Fail(name, "it is garbled or cut short");
    return size;
}

Bitmap Bitmap::Decode(std::string_view bytes, const std::string& name, int width, int height) {
    // Pictures may be decoded side by side, and the readers' first use sets them up.
    [[maybe_unused]] static const int kReaders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const bool isJpeg = bytes.starts_with(kJpegMark);
    // This refuses a size that would exhaust the memory.
    if (!isJpeg) NativeSize(bytes, name);

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePointer decoded(
        isJpeg || bytes.starts_with(kPngMark)
            ? IMG_Load_RW(stream, 0)
            : IMG_LoadSizedSVG_RW(stream, std::clamp(width, 0, kLargestSide),
                                  std::clamp(height, 0, kLargestSide)),
        SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded) Fail(name, SDL_GetError());
    if (std::max(decoded->w, decoded->h) > kLargestSide) Fail(name, "no usable size");
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                              SDL_FreeSurface);
    if (!rgba || !rgba->pixels) Fail(name, SDL_GetError());

    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    return {rgba->w, rgba->h, {first, first + rgba->pitch * rgba->h}};
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at(static_cast<size_t>(y * width + x) * 4);
    return Color{1.0f * pixel[0], 1.0f * pixel[1], 1.0f * pixel[2], 1.0f * pixel[3]} * (1.0f / 255);
}

void Bitmap::MakeOpaque() {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
}

void Bitmap::HalveInto(Bitmap& half) const {
    half.width = std::max(width / 2, 1);
    half.height = std::max(height / 2, 1);
    half.pixels.resize(static_cast<size_t>(half.width * half.height) * 4);
    // Along a side of one pixel, the pixel is its own pair.
    const int right = width > 1 ? 4 : 0;
    const int below = height > 1 ? width * 4 : 0;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* row = &pixels[static_cast<size_t>(y * 2 * width) * 4];
        for (int x = 0; x < half.width; ++x, out += 4) {
            const std::uint8_t* in = row + x * 2 * 4;
            for (int part = 0; part < 4; ++part) {
                const int sum =
                    in[part] + in[part + right] + in[part + below] + in[part + below + right];
                out[part] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

// A photo is taken while the game waits, so the rows are packed as fast as zlib can. A drawn view
// is smooth, and its differences from the left still pack well: against zlib's usual effort, a
// photo takes a fifth of the time and half as much room again.
std::string Bitmap::EncodePng() const {
    // An opaque picture is stored without its alpha.
    bool opaque = true;
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) opaque &= pixels[alpha] == 255;
    const int channels = opaque ? 3 : 4;
    const size_t row = 1 + static_cast<size_t>(width) * channels;
    std::vector<std::uint8_t> rows(row * height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = &rows[y * row];
        const std::uint8_t* in = Pixel(0, y);
        *out++ = kFromTheLeft;
        for (int x = 0; x < width; ++x, in += 4, out += channels) {
            for (int part = 0; part < channels; ++part) {
                out[part] = static_cast<std::uint8_t>(in[part] - (x > 0 ? in[part - 4] : 0));
            }
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(),
                  static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("cannot make a PNG: the pixels could not be packed");
    }
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // Eight bits a channel, colour with or without alpha, and the only compression, filtering and
    // order that there are.
    header.append({8, opaque ? '\2' : '\6', 0, 0, 0});
    std::string file(kPngSignature);
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", packed);
    AppendChunk(file, "IEND", {});
    return file;
}

std::future<Bitmap> DecodeAside(std::function<Bitmap()> decoding) {
    return std::async(std::launch::async, [decoding = std::move(decoding)] {
        // SDL keeps a complaint, such as that about a damaged picture, in storage of the thread's
        // own, which it frees by itself only for the threads that it starts.
        struct Cleanup {
            Cleanup() = default;
            Cleanup(const Cleanup&) = delete;
            Cleanup& operator=(const Cleanup&) = delete;
            ~Cleanup() { SDL_TLSCleanup(); }
        } const cleanup;
        return decoding();
    });
}

}  // namespace Engine
