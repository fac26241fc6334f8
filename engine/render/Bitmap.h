#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// Pixels in memory: four bytes each (RGBA, alpha not multiplied in), the top row first.
struct Bitmap {
    static constexpr int kLargestSide = 8192;

    /// Reads a PNG, a JPEG or an SVG. An SVG is drawn to fit `width` x `height`, keeping its
    /// proportions, or at its own size for 0. Throws a `ContentError` that begins with `name`.
    static Bitmap Decode(std::string_view bytes, const std::string& name, int width = 0,
                         int height = 0);
    /// The size of a PNG or an SVG, from its header alone. Throws like `Decode`.
    static Vec2 NativeSize(std::string_view bytes, const std::string& name);

    /// Counts from the top left.
    Color At(int x, int y) const;
    /// The four bytes of a pixel inside it, counting from the top left.
    const std::uint8_t* Pixel(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * width + x) * 4];
    }
    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Gives every pixel full alpha.
    void MakeOpaque();
    /// Half as wide and high, but at least one pixel, each pixel the mean of the two by two below
    /// it. A last odd row or column is left out.
    void HalveInto(Bitmap& half) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// As it goes, frees what SDL keeps for the thread, such as its complaint about a damaged picture:
/// SDL frees that by itself only for the threads that it starts.
struct SdlThreadCleanup {
    SdlThreadCleanup() = default;
    SdlThreadCleanup(const SdlThreadCleanup&) = delete;
    SdlThreadCleanup& operator=(const SdlThreadCleanup&) = delete;
    ~SdlThreadCleanup();
};

/// Runs `work` on a thread of its own, beside the one that draws.
template <class Work>
auto RunAside(Work work) {
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        const SdlThreadCleanup cleanup;
        return work();
    });
}

}  // namespace Engine
