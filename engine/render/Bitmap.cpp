#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <thread>

#include "engine/core/Json.h"

namespace Engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};
constexpr std::string_view kPngMark = kPngSignature.substr(0, 4);
constexpr std::string_view kJpegMark = "\xFF\xD8";
constexpr size_t kPngSizeOffset = 16;
/// Smaller vector pictures are drawn whole: a band costs a thread and a parse of its own.
constexpr int kLeastBandedPixels = 512 * 512;
constexpr int kLeastBandRows = 64;
/// A large picture is drawn or packed in parts side by side, but each thread takes a heap of its
/// own, which keeps what is freed in it: after a hundred scenes the process had held 15 MB more at
/// its peak with four parts, and 50 MB more with fourteen.
constexpr int kMostParts = 2;
/// Each row of a PNG starts with how it is told from the one above: this one gives each byte as
/// the difference from that of the pixel on its left.
constexpr std::uint8_t kFromTheLeft = 1;
/// A photo is packed in pieces side by side; a piece smaller than this would pack less well.
constexpr size_t kLeastPackedPiece = 1 << 20;

/// How many parts to split work into that would take `most` at the most.
int PartsFor(size_t most) {
    const size_t threads = std::thread::hardware_concurrency();
    return static_cast<int>(std::max<size_t>(std::min({threads, most, size_t{kMostParts}}), 1));
}

/// The results of `work(0)` to `work(parts - 1)`, done side by side, the first on this thread.
template <class Work>
auto InParts(int parts, const Work& work) {
    using Result = decltype(work(0));
    std::vector<std::future<Result>> others;
    for (int part = 1; part < parts; ++part) {
        others.push_back(RunAside([&work, part] { return work(part); }));
    }
    std::vector<Result> results;
    results.push_back(work(0));
    for (std::future<Result>& other : others) results.push_back(other.get());
    return results;
}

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

/// One piece of a stream of zlib's, without its header: all but the last end on a whole byte and
/// leave the stream open, so that the pieces follow one another.
std::string PackedPiece(std::span<const std::uint8_t> bytes, bool last) {
    z_stream stream{};
    constexpr int kWithoutHeader = -15;
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kWithoutHeader, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("cannot make a PNG: zlib would not start");
    }
    // Room for the empty block that ends a piece on a whole byte.
    constexpr uLong kFlush = 16;
    std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())) + kFlush, '\0');
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    packed.resize(packed.size() - stream.avail_out);
    deflateEnd(&stream);
    if (result != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) {
        throw std::runtime_error("cannot make a PNG: the pixels could not be packed");
    }
    return packed;
}

/// The bytes as a stream of zlib's, packed in pieces side by side.
std::string Packed(std::span<const std::uint8_t> bytes) {
    const int pieces = PartsFor(bytes.size() / kLeastPackedPiece);
    const auto piece = [&](int index) {
        const size_t from = bytes.size() * index / pieces;
        const size_t to = bytes.size() * (index + 1) / pieces;
        return PackedPiece(bytes.subspan(from, to - from), index + 1 == pieces);
    };
    // A window of 32 KiB, the fastest packing, and its check.
    std::string stream = "\x78\x01";
    for (const std::string& packed : InParts(pieces, piece)) stream += packed;
    AppendBigEndian(stream, static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), bytes.data(),
                                                               static_cast<uInt>(bytes.size()))));
    return stream;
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

/// Where the attribute's name starts in the tag; npos when it has none.
size_t FindAttribute(std::string_view tag, std::string_view attribute) {
    for (size_t at = tag.find(attribute); at != std::string::npos;
         at = tag.find(attribute, at + 1)) {
        const size_t equals = at + attribute.size();
        if (at > 0 && SDL_isspace(tag[at - 1]) && equals < tag.size() && tag[equals] == '=') {
            return at;
        }
    }
    return std::string::npos;
}

/// One of the numbers in an attribute of a tag; 0 when it is missing.
float NumberIn(const std::string& tag, const std::string& attribute, int index = 0) {
    const size_t at = FindAttribute(tag, attribute);
    if (at == std::string::npos) return 0;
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

/// Takes the attribute out of the tag, if it has it with a value in quotes.
void EraseAttribute(std::string& tag, std::string_view attribute) {
    const size_t at = FindAttribute(tag, attribute);
    const size_t quote = at + attribute.size() + 1;
    if (at == std::string::npos || quote >= tag.size()) return;
    const size_t end = tag.find(tag[quote], quote + 1);
    if (end != std::string::npos) tag.erase(at, end + 1 - at);
}

/// Whether a length is a share of the view, which a band changes: one written with "%", or the end
/// of a gradient left to its default.
bool TakesShareOfView(std::string_view bytes) {
    if (bytes.find('%') != std::string_view::npos) return true;
    const std::pair<std::string_view, std::vector<std::string_view>> gradients[] = {
        {"<linearGradient", {"x1", "y1", "x2", "y2"}}, {"<radialGradient", {"cx", "cy", "r"}}};
    for (const auto& [name, ends] : gradients) {
        for (size_t at = bytes.find(name); at != std::string_view::npos;
             at = bytes.find(name, at + 1)) {
            const std::string_view tag = bytes.substr(at, bytes.find('>', at) - at);
            const auto given = [&](std::string_view end) {
                return FindAttribute(tag, end) != std::string::npos;
            };
            if (!std::ranges::all_of(ends, given)) return true;
        }
    }
    return false;
}

Bitmap FromSurface(SDL_Surface* decoded, const std::string& name) {
    if (!decoded) Fail(name, SDL_GetError());
    if (std::max(decoded->w, decoded->h) > Bitmap::kLargestSide) Fail(name, "no usable size");
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0),
                              SDL_FreeSurface);
    if (!rgba || !rgba->pixels) Fail(name, SDL_GetError());
    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    return {rgba->w, rgba->h, {first, first + rgba->pitch * rgba->h}};
}

Bitmap DrawSvg(std::string_view bytes, const std::string& name, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePointer decoded(IMG_LoadSizedSVG_RW(stream, width, height), SDL_FreeSurface);
    SDL_RWclose(stream);
    return FromSurface(decoded.get(), name);
}

/// The rasteriser's time grows with the area of each shape, so a large picture is drawn in bands
/// side by side. Each band is the picture with its view moved down and cut short, at the same
/// scale, so that its rows are drawn as they are in the whole. Null where the picture is too small
/// for it, where its scale is set by the height, which a band could not keep to the last bit, or
/// where a length is a share of the view.
std::optional<Bitmap> DrawSvgInBands(std::string_view bytes, const std::string& name, int width,
                                     int height) {
    const size_t start = bytes.find("<svg");
    const size_t end = bytes.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    std::string tag(bytes.substr(start, end - start));
    const Vec2 size = SvgSize(bytes);
    if (!(size.x > 0 && size.y > 0)) return std::nullopt;
    Rect viewBox{{NumberIn(tag, "viewBox"), NumberIn(tag, "viewBox", 1)}, {}};
    viewBox.max = viewBox.min + Vec2(NumberIn(tag, "viewBox", 2), NumberIn(tag, "viewBox", 3));
    if (!(viewBox.Size().x > 0 && viewBox.Size().y > 0)) viewBox = {{}, size};
    // The reader fits the picture to the width, or else to the height, and to the native size when
    // given neither; a band keeps the scale to the bit only where the width or nothing sets it.
    if (height > 0 && !(width > 0 && width / size.x <= height / size.y)) return std::nullopt;
    const float scale = width > 0 ? static_cast<float>(width) / size.x : 1.0f;
    const int across = static_cast<int>(std::ceil(size.x * scale));
    const int rows = static_cast<int>(std::ceil(size.y * scale));
    const int bands = PartsFor(static_cast<size_t>(rows / kLeastBandRows));
    if (across * rows < kLeastBandedPixels || bands < 2 || TakesShareOfView(bytes)) {
        return std::nullopt;
    }

    for (const char* attribute : {"width", "height", "viewBox"}) EraseAttribute(tag, attribute);
    const float viewPerUnit = viewBox.Size().y / size.y;
    const auto firstRow = [&](int band) { return rows * band / bands; };
    const auto draw = [&](int band) {
        const int first = firstRow(band);
        const int last = firstRow(band + 1);
        const float unitsHigh = static_cast<float>(last - first) / scale;
        std::string moved(bytes.substr(0, start));
        moved += fmt::format(
            R"({} width="{:.9g}" height="{:.9g}" viewBox="{:.9g} {:.9g} {:.9g} {:.9g}")", tag,
            size.x, unitsHigh, viewBox.min.x,
            viewBox.min.y + static_cast<float>(first) / scale * viewPerUnit, viewBox.Size().x,
            unitsHigh * viewPerUnit);
        moved += bytes.substr(end);
        // With a row to spare in the height, the width sets the scale as it does for the whole.
        return DrawSvg(moved, name, width, width > 0 ? last - first + 1 : 0);
    };
    const std::vector<Bitmap> drawn = InParts(bands, draw);
    Bitmap whole{across, rows, {}};
    for (int band = 0; band < bands; ++band) {
        const int count = firstRow(band + 1) - firstRow(band);
        const Bitmap& part = drawn[band];
        if (part.width != across || part.height < count) return std::nullopt;
        whole.pixels.insert(whole.pixels.end(), part.pixels.begin(),
                            part.pixels.begin() + static_cast<std::ptrdiff_t>(across) * count * 4);
    }
    return whole;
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

    if (!isJpeg && !bytes.starts_with(kPngMark)) {
        width = std::clamp(width, 0, kLargestSide);
        height = std::clamp(height, 0, kLargestSide);
        if (std::optional<Bitmap> banded = DrawSvgInBands(bytes, name, width, height)) {
            return *std::move(banded);
        }
        return DrawSvg(bytes, name, width, height);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePointer decoded(IMG_Load_RW(stream, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    return FromSurface(decoded.get(), name);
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

// A photo is taken while the game waits, so the rows are packed as fast as zlib can, in pieces side
// by side. A drawn view is smooth, and its differences from the left still pack well.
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
    const std::string packed = Packed(rows);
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

SdlThreadCleanup::~SdlThreadCleanup() {
    SDL_TLSCleanup();
}

}  // namespace Engine
