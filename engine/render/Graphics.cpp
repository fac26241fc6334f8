/*
 * Draws the live components to the screen, to a render target, or into an area for a stage.
 * `DrawCameras` and the `Draw` for a target go through `Compose`, which binds a surface, clears it
 * and calls `Paint` for each camera; a stage goes straight to `Paint`. Smooth quality, a
 * saturation or stopped time send the picture through `canvas_` first. `StageOf` decides which
 * cameras, lights and renderers belong together.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr int kShadowQuality = 1;
constexpr int kSmoothQuality = Screen::kQualityLevels - 1;
/// Software drawing sorts a view's triangles into tiles on this thread, and only then fills the
/// tiles on its own threads. Handed over in parts, one part is filled while the next is sorted.
/// Each part costs a little to hand over, and the driver keeps the tile lists of as many parts as
/// were ever waiting at once.
constexpr Painter::Batches kSoftwareBatches{.parts = 4, .least = 4000};

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null name becomes an empty one, which matches no mark and so counts as hardware.
    const std::string_view device = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return device.find(mark) != device.npos; });
}

/// The whole pixels that stand for an area.
Rect WholePixels(const Rect& pixels) {
    // The size is rounded apart from the corner, so it does not change with where the area lies:
    // 0.4 to 10.6 becomes 0 to 10, since the size 10.2 rounds to 10.
    const Vec2 from(RoundToInt(pixels.min.x), RoundToInt(pixels.min.y));
    return {from, from + Vec2(RoundToInt(pixels.Size().x), RoundToInt(pixels.Size().y))};
}

void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
    const Rect whole = WholePixels(pixels);
    set(static_cast<GLint>(whole.min.x), static_cast<GLint>(whole.min.y),
        static_cast<GLsizei>(whole.Size().x), static_cast<GLsizei>(whole.Size().y));
}

/// Clears the depth and the stencil, and the colour too unless that is fully transparent.
void Clear(const Color& color) {
    // `glClear` leaves the depth as it is while depth writes are masked off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color.a > 0 ? GL_COLOR_BUFFER_BIT : 0));
}

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SetArea(glViewport, {{}, Service<Screen>().Size()});
}

// Goes depth first through the object and its children. The pointers are borrowed from the
// materials, and a texture that several materials share is listed once for each.
void GatherTextures(const SceneObject& object, std::vector<const Texture*>& textures) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer) continue;
        for (const Material& material : renderer->materials) {
            if (material.texture) textures.push_back(material.texture.get());
        }
    }
    for (const auto& child : object.Children()) GatherTextures(*child, textures);
}

}  // namespace

Graphics::Graphics(bool hasPixels)
    : hasPixels_(hasPixels), inSoftware_(hasPixels && DrawsInSoftware()) {
    // Hardware drawing starts at the highest quality level; software drawing keeps the level the
    // screen already has.
    if (hasPixels && !inSoftware_) Service<Screen>().quality = kSmoothQuality;
}

// Defined here, where `Painter` and `DrawBuffer` are complete types, as their owning pointers need
// to delete them.
Graphics::~Graphics() = default;

// An object is on a stage if it is the stage's own object or lies below it. The first match in
// `stages` wins.
const Stage* Graphics::StageOf(const Component& component) const {
    const SceneObject& object = component.Object();
    for (const Stage* stage : stages) {
        if (&object == &stage->Object() || object.IsBelow(stage->Object())) return stage;
    }
    return nullptr;
}

void Graphics::DrawCameras() {
    if (!hasPixels_) return;
    counts = {};
    ordered_.clear();
    for (const Camera* camera : cameras) {
        if (StageOf(*camera)) continue;
        // `upper_bound` puts a camera after those of equal order, so ties are drawn in the order
        // they joined: orders 1, 0, 1 come out as 0, first 1, second 1.
        ordered_.insert(std::ranges::upper_bound(ordered_, camera->order, {}, &Camera::order),
                        camera);
    }
    Compose(ordered_, nullptr);
    hidden.clear();
    // So that the room is filled in while the interface over it is sorted.
    if (inSoftware_) glFlush();
    Texture::UploadForeseen();
}

void Graphics::ForeseeTextures(const SceneObject& object) {
    if (!hasPixels_) return;
    std::vector<const Texture*> textures;
    GatherTextures(object, textures);
    Texture::Foresee(textures);
}

void Graphics::Draw(const Camera& camera, RenderTarget& target) {
    if (!hasPixels_) return;
    target.MakeBuffers();
    // A target, unlike null, tells `Compose` to give the camera the whole surface and to leave the
    // hidden areas and the still picture out of it.
    Compose(std::array{&camera}, target.buffer_.get());
}

void Graphics::Draw(const Stage& stage, const Rect& pixels) {
    // Written as a negated test so that a size that is not a number is turned away too, along with
    // areas less than a pixel wide or high.
    if (!hasPixels_ || !(pixels.Size().x >= 1 && pixels.Size().y >= 1)) return;
    for (const Camera* camera : cameras) {
        if (StageOf(*camera) != &stage) continue;
        // The viewport does not limit `glClear`, so the scissor does. A fully transparent colour
        // clears only depth and stencil, which leaves what is already in the area as the backdrop.
        SetArea(glScissor, pixels);
        glEnable(GL_SCISSOR_TEST);
        Clear(kBlack.WithAlpha(0));
        glDisable(GL_SCISSOR_TEST);
        Paint(*camera, pixels);
    }
    BindScreen();
}

void Graphics::Compose(std::span<const Camera* const> drawn, DrawBuffer* target) {
    const Screen& screen = Service<Screen>();
    const Rect whole{{}, target ? target->Size() : screen.Size()};
    const auto bindResult = [&] { target ? target->Bind() : BindScreen(); };
    float saturation = 0;
    for (const Volume* volume : volumes) saturation += volume->saturation;
    const bool smooth = screen.quality >= kSmoothQuality;
    // While time stands still so does the scene, and the picture of it is shown again.
    const bool still = !target && Time::Scale() == 0 && !drawn.empty();
    const bool indirect = (smooth || saturation != 0 || still) && !drawn.empty();

    if (indirect) {
        // The canvas is kept from frame to frame and made anew only when its size or smoothness
        // changes. A new one holds no picture, so the still one is forgotten with it.
        const glm::ivec2 size(whole.max);
        if (!canvas_ || !canvas_->Is(size.x, size.y, smooth)) {
            canvas_ = std::make_unique<DrawBuffer>(size.x, size.y, smooth);
            stillSince_.reset();
        }
        canvas_->Bind();
    } else {
        bindResult();
    }

    // An empty `stillSince_` equals no count. If a component joined or left since the picture was
    // kept, the counts differ and the cameras are drawn again.
    const bool shownAgain = still && stillSince_ == turnover_;
    const auto areaOf = [&](const Camera* camera) { return target ? whole : camera->PixelRect(); };
    if (!shownAgain) {
        // The first camera's own clear does for the whole surface only if it covers all of it and
        // has a background that is not fully transparent. Otherwise old pixels would show around
        // or behind it.
        if (drawn.empty() || areaOf(drawn[0]) != whole || drawn[0]->background.a == 0) {
            Clear(kBlack);
        }
        for (const Camera* camera : drawn) {
            const Rect area = areaOf(camera);
            SetArea(glScissor, area);
            if (area != whole) glEnable(GL_SCISSOR_TEST);
            Clear(camera->background);
            // A picture kept while time stands still may be shown after what hid it has moved.
            unseen_.clear();
            if (!target && !still) HideUnseen(area, area != whole);
            Paint(*camera, area, unseen_);
            glDisable(GL_SCISSOR_TEST);
        }
    }
    if (still) {
        // A moving frame on the screen drops the kept picture, and so does a target drawn through
        // the canvas, which paints over it. A target drawn directly leaves the canvas alone, so
        // the picture stays good.
        stillSince_ = turnover_;
    } else if (!target || indirect) {
        stillSince_.reset();
    }

    if (indirect) {
        const Gl::Texture& picture = canvas_->Resolve();
        bindResult();
        SetArea(glViewport, whole);
        Clear(kBlack);
        GetPainter().Show(picture, saturation);
    }
    BindScreen();
}

// The nearest depth there is fails every depth test, so nothing is filled in those pixels.
void Graphics::HideUnseen(const Rect& area, bool scissored) {
    const size_t before = unseen_.size();
    for (const Rect& covered : hidden) {
        const Rect shared = covered.Overlap(area);
        if (shared.IsEmpty()) continue;
        // The state changes only once a shared area is found, so the early return below has
        // nothing to put back.
        if (unseen_.size() == before) {
            glEnable(GL_SCISSOR_TEST);
            glClearDepthf(0);
        }
        SetArea(glScissor, shared);
        glClear(GL_DEPTH_BUFFER_BIT);
        unseen_.push_back(WholePixels(shared));
    }
    if (unseen_.size() == before) return;
    // Later clears count on a clear depth of 1, and the camera's own scissor area has to hold
    // again while it is painted.
    glClearDepthf(1);
    SetArea(glScissor, area);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
}

void Graphics::Paint(const Camera& camera, const Rect& pixels, std::span<const Rect> unseen) {
    const Stage* stage = StageOf(camera);
    const Light* light = nullptr;
    for (const Light* candidate : lights) {
        // There is no break, so the last light in the list on the same stage wins. It stays null
        // if there is none, and a null stage matches the scene's own lights.
        if (StageOf(*candidate) == stage) light = candidate;
    }
    const Vec2 size = pixels.Size();
    Painter& painter = GetPainter();
    painter.Begin(camera.GetView(size.x / size.y), pixels, light,
                  !stage && Service<Screen>().quality >= kShadowQuality, unseen);
    for (const Renderer* renderer : renderers) {
        if (camera.layers.Has(renderer->Object().layer) && StageOf(*renderer) == stage) {
            painter.Add(*renderer);
        }
    }
    SetArea(glViewport, pixels);
    painter.Finish();
}

Painter& Graphics::GetPainter() {
    // Made on first use. Callers have checked for pixels by then, so no painter is made without
    // them.
    if (!painter_) {
        painter_ =
            std::make_unique<Painter>(counts, inSoftware_ ? kSoftwareBatches : Painter::Batches{});
    }
    return *painter_;
}

Bitmap Graphics::ReadScreen() const {
    const Screen& screen = Service<Screen>();
    // Without pixels the bitmap comes from a new target of the screen's size, and the screen is
    // not bound.
    if (!hasPixels_) return RenderTarget(screen.width, screen.height).Read();
    BindScreen();
    return ReadPixels(screen.width, screen.height);
}

}  // namespace Engine
