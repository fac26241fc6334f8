/*
 * Times whole frames of a canvas full of buttons, either with a platform that has no pixels or
 * drawn offscreen at 1280x720. The difference between the two is the price of drawing, and the run
 * with no buttons shows what an empty canvas costs.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

/// Sliced buttons, each with an icon and a label: three objects apiece.
void BuildButtons(int count) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < count; ++i) {
        SceneObject& button = SceneObject::Create("Button", &canvas);
        button.Add<Image>().sprite = LoadAsset<Sprite>("sprites/ui/button_green.svg");
        RectOf(button).SetSize({160, 64});
        // Ten to a row, in a grid centered for 100 buttons: the first is at -4.5 * (190, 100) =
        // (-855, -450) and the last at (855, 450). Fewer buttons fill only the first rows.
        RectOf(button).SetAnchoredPosition((Vec2(i % 10, i / 10) - 4.5f) * Vec2(190, 100));
        SceneObject& icon = SceneObject::Create("Icon", &button);
        icon.Add<Image>().sprite = LoadAsset<Sprite>("sprites/icons/coin.svg");
        RectOf(icon).SetOffsets({-76, -24}, {-28, 24});
        SceneObject::Create("Label", &button).Add<Text>().SetText(std::to_string(i * 7));
    }
}

void CanvasFrame(benchmark::State& state) {
    const bool pixels = state.range(1) != 0;
    BenchApplication app(pixels ? std::make_unique<OffscreenPlatform>(1280, 720)
                                : std::make_unique<Platform>());
    BuildButtons(static_cast<int>(state.range(0)));
    // Start hooks and first layouts fall into these untimed frames.
    app.Step();
    app.Step();
    for (auto _ : state) {
        app.Step();
        // GL calls may return before their work is done, so without this wait part of the drawing
        // would escape the timer.
        if (pixels) glFinish();
    }
}

// Real time, because waiting for the graphics uses little processor time.
BENCHMARK(CanvasFrame)
    ->ArgNames({"buttons", "pixels"})
    ->ArgsProduct({{0, 20, 100}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
