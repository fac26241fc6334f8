/*
 * Restarts the application at two sizes and asks OpenGL for the bits of its current surface.
 */
#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "tests/support/PixelTest.h"

using namespace Engine;

namespace {

using Offscreen = PixelTest;

TEST_F(Offscreen, EachApplicationGetsASurfaceOfItsSizeWithDepthAndStencil) {
    for (const int size : {64, 1}) {
        screenWidth = 2 * size;
        screenHeight = size;
        Restart();
        EXPECT_EQ(Service<Screen>().Size(), Vec2(2 * size, size));

        GLint depth = 0;
        GLint stencil = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depth);
        glGetIntegerv(GL_STENCIL_BITS, &stencil);
        EXPECT_GE(depth, 24);
        EXPECT_GE(stencil, 8);

        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The far corner, pixel (127, 63) and then (1, 0), turns red only if the surface reaches
        // its full size.
        EXPECT_THAT(Pixel(2 * size - 1, size - 1), IsColor(kRed));
    }
}

}  // namespace
