/*
 * Reads the last frame back from the default framebuffer and turns its bytes into colours, which
 * tests compare or count.
 */
#include "tests/support/PixelTest.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/platform/OffscreenPlatform.h"

using namespace Engine;

namespace {

// The order of the four bytes is that of GL_RGBA with GL_UNSIGNED_BYTE, since glReadPixels writes
// straight into an array of these. Alpha is dropped and given as 1.
struct Bytes {
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
    std::uint8_t r, g, b, unused;
};

std::vector<Bytes> Read(int x, int y, int width, int height) {
    std::vector<Bytes> pixels(static_cast<size_t>(width * height));
    // The engine's own read framebuffer is bound again afterwards.
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    return pixels;
}

}  // namespace

std::unique_ptr<Platform> PixelTest::MakePlatform() {
    return std::make_unique<OffscreenPlatform>(screenWidth, screenHeight);
}

Color PixelTest::Pixel(int x, int y) {
    return Read(x, y, 1, 1).front().ToColor();
}

int PixelTest::CountPixels(const std::function<bool(const Color&)>& matches) {
    const Screen& screen = Service<Screen>();
    return static_cast<int>(
        std::ranges::count_if(Read(0, 0, screen.width, screen.height), matches, &Bytes::ToColor));
}

bool Resembles(const Color& a, const Color& b, float tolerance) {
    const Color apart = a - b;
    // The channel furthest apart decides, and alpha is left out. A tolerance of 0.04 allows about
    // 10 steps of 255.
    return std::max({std::abs(apart.r), std::abs(apart.g), std::abs(apart.b)}) <= tolerance;
}
