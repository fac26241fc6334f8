#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Camera;
class Component;
class Light;
class Painter;
class Renderer;
class SceneObject;
class RenderTarget;
class SeenThrough;
class Stage;
class DrawBuffer;
class Volume;

/// Knows what is live and draws it: `Service<Graphics>()`.
class Graphics {
public:
    /// What has been drawn since the frame's drawing began.
    struct Counts {
        int draws = 0;
        int triangles = 0;
    };

    explicit Graphics(bool hasPixels);
    ~Graphics();

    /// Without pixels, nothing may touch OpenGL.
    bool HasPixels() const { return hasPixels_; }

    /// Draws every live camera, and leaves the screen's framebuffer bound, the viewport on all of
    /// it and the depth, culling and scissor tests off. While time stands still, the picture of
    /// the same cameras and renderers is shown as it was last drawn: what moves on unscaled time
    /// stands still in it.
    void DrawCameras();
    void Draw(const Camera& camera, RenderTarget& target);
    void Draw(const Stage& stage, const Rect& pixels);
    /// The frame as it was last drawn, opaque. A window keeps it only until it is presented.
    Bitmap ReadScreen() const;

    /// Has the textures of the renderers on `object` and below, live or not, decoded beside the
    /// game and uploaded over the next frames, so that the frame that first shows them does not.
    void ForeseeTextures(const SceneObject& object);

    /// The stage that something is on; null when it is part of the scene.
    const Stage* StageOf(const Component& component) const;

    Counts counts;
    /// Areas of the screen, in pixels from the bottom left, that will be covered wholly before the
    /// frame is shown. The next `DrawCameras` fills nothing there, and then forgets them.
    std::vector<Rect> hidden;

    /// Components list themselves below while they are live.
    template <class Live>
    void Join(Live* live) {
        ListOf<Live>().push_back(live);
        ++turnover_;
    }
    template <class Live>
    void Leave(Live* live) {
        std::erase(ListOf<Live>(), live);
        ++turnover_;
    }

    std::vector<Camera*> cameras;
    std::vector<const Renderer*> renderers;
    std::vector<const Light*> lights;
    std::vector<const Volume*> volumes;
    std::vector<const Stage*> stages;
    std::vector<const SeenThrough*> seenThrough;

private:
    template <class Live>
    auto& ListOf() {
        if constexpr (std::is_same_v<Live, Camera>) return cameras;
        if constexpr (std::is_same_v<Live, Renderer>) return renderers;
        if constexpr (std::is_same_v<Live, Light>) return lights;
        if constexpr (std::is_same_v<Live, Volume>) return volumes;
        if constexpr (std::is_same_v<Live, Stage>) return stages;
        if constexpr (std::is_same_v<Live, SeenThrough>) return seenThrough;
    }
    /// Over the depth cleared in an area of the screen, which is scissored if it is not all of it.
    /// Adds the pixels that it hides to `unseen_`.
    void HideUnseen(const Rect& area, bool scissored);
    /// Nothing will show in the `unseen` pixels.
    void Paint(const Camera& camera, const Rect& pixels, std::span<const Rect> unseen = {});
    void Compose(std::span<const Camera* const> drawn, DrawBuffer* target);
    Painter& GetPainter();

    bool hasPixels_;
    bool inSoftware_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<DrawBuffer> canvas_;
    /// Counts the components that have joined or left.
    std::uint64_t turnover_ = 0;
    /// The canvas holds a picture drawn while time stood still, after this many.
    std::optional<std::uint64_t> stillSince_;
    std::vector<const Camera*> ordered_;
    std::vector<Rect> unseen_;
};

}  // namespace Engine
