/*
 * Draws the interface as triangles in as few batches as the order allows. `Prepare` comes first:
 * it lets the graphics get their pictures ready and finds the large opaque ones. `Draw` then has
 * each graphic paint itself, which calls back into `AddPlain` and `AddPicture`; their shapes are
 * cut, coloured and collected by `Add` and `Keep`, and `Flush` sends them off. Both steps need the
 * same span of graphics, back to front, as hiders point into it and are compared by address.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

/// Beyond this the pictures are dropped, and those still in use made again.
constexpr size_t kMostPixels = 64'000'000;
// Half a step of a colour byte; anything fainter is rounded down to an alpha of 0.
constexpr float kFaintest = 0.5f / 255;
/// Smaller areas hidden by a graphic cost more to leave out than they save.
constexpr float kLeastHidden = 128 * 128;
constexpr float kLeastCutOut = 64 * 64;
constexpr size_t kMostHiders = 4;
/// An object's matrix that turns it by less than this still shows rectangles upright.
constexpr float kUpright = 1e-4f;

// Both programs come from this text: `PAINT` is defined in front of it, with or without the
// picture. Positions arrive already in clip space.
constexpr const char* kShader = R"(
#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = corner;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
}
#else
uniform highp sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() { result = PAINT; }
#endif
)";

Rect Within(const Rect& frame, const Rect& fractions) {
    return {glm::mix(frame.min, frame.max, fractions.min),
            glm::mix(frame.min, frame.max, fractions.max)};
}

float AreaOf(const Rect& rect) {
    // Without the limit, a rectangle turned inside out on both axes would have a positive area: -2
    // * -3 = 6.
    const Vec2 size = glm::max(rect.Size(), 0.0f);
    return size.x * size.y;
}

/// In whole pixels, as a scissor needs, and those only where the area covers them wholly.
std::optional<Rect> OnScreen(const Rect& area, const ShownGraphic& shown) {
    const Mat4& matrix = shown.graphic->Object().WorldMatrix();
    // These two entries are 0 for an object that is not turned. For a turned one there is no
    // upright rectangle to give.
    if (std::abs(matrix[0][1]) > kUpright || std::abs(matrix[1][0]) > kUpright) return std::nullopt;
    const auto place = [&](const Vec2& point) {
        return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
    };
    const Vec2 a = place(area.min);
    const Vec2 b = place(area.max);
    // A negative scale swaps the corners, so they are sorted again.
    const Rect kept = Rect{glm::min(a, b), glm::max(a, b)}.Overlap(shown.clip);
    // Rounds inwards: 10.2 to 50.7 becomes 11 to 50.
    return Rect{glm::ceil(kept.min), glm::floor(kept.max)};
}

}  // namespace

CanvasPainter::CanvasPainter()
    : plain_(std::string("#define PAINT tint") + kShader, "the canvas's plain shader"),
      textured_(std::string("#define PAINT tint * texture(picture, uv)") + kShader,
                "the canvas's picture shader") {
    glBindVertexArray(layout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void CanvasPainter::Prepare(std::span<const ShownGraphic> graphics) {
    const bool rescaled =
        std::exchange(scaleFactor_, Canvas::ScaleFactor()) != Canvas::ScaleFactor();
    // Dropped before any graphic is asked to foresee, so those that get their pictures below put
    // them in the new atlas.
    if (rescaled || pictures_.PixelCount() > kMostPixels) pictures_ = {};
    for (const ShownGraphic& shown : graphics) {
        // The same test as in `Draw`, so nothing is prepared for a graphic that will not be
        // painted.
        if (shown.alpha * shown.graphic->color.a < kFaintest) continue;
        Log::Guard(shown.graphic, [&] { shown.graphic->Foresee(*this); });
    }
    FindHiders(graphics);
}

void CanvasPainter::FindHiders(std::span<const ShownGraphic> graphics) {
    hiders_.clear();
    for (const ShownGraphic& shown : graphics) {
        // Most graphics are too small to be worth asking.
        const std::optional<Rect> whole = OnScreen(shown.graphic->Rectangle().LocalRect(), shown);
        // A graphic that is faded by its group lets what is behind it show, so it hides nothing.
        if (shown.alpha < 1 || !whole || AreaOf(*whole) < kLeastHidden) continue;
        std::optional<Rect> area;
        Log::Guard(shown.graphic, [&] { area = shown.graphic->Hides(*this); });
        if (area) area = OnScreen(*area, shown);
        if (area && AreaOf(*area) >= kLeastHidden) hiders_.push_back({&shown, *area});
    }
    if (hiders_.size() > kMostHiders) {
        const auto larger = [](const Hider& a, const Hider& b) {
            return AreaOf(a.area) > AreaOf(b.area);
        };
        // Moves the four largest to the front, in no useful order.
        std::ranges::nth_element(hiders_, hiders_.begin() + kMostHiders, larger);
        hiders_.resize(kMostHiders);
        // Back to drawing order by address, as `Keep` relies on it to skip those behind.
        std::ranges::sort(hiders_, {}, &Hider::graphic);
    }
    // The whole interface is drawn over the scene.
    std::vector<Rect>& hidden = Service<Graphics>().hidden;
    hidden.clear();
    for (const Hider& hider : hiders_) hidden.push_back(hider.area);
}

void CanvasPainter::Draw(std::span<const ShownGraphic> graphics) {
    // Needed before any painting, as `Keep` divides by it.
    screenSize_ = Service<Screen>().Size();
    for (const ShownGraphic& shown : graphics) {
        if (shown.alpha * shown.graphic->color.a < kFaintest) continue;
        // `Add` and `Keep` take the matrix, clip, alpha and drawing order from here, so shapes can
        // be added only while a graphic paints.
        current_ = &shown;
        Log::Guard(shown.graphic, [&] { shown.graphic->Paint(*this); });
    }
    Flush();
}

void CanvasPainter::AddPlain(const Rect& area, const Color& color,
                             std::span<const HalfPlane> cuts) {
    // Texture 0 makes `Flush` choose the plain shader.
    Add(0, {area, {}}, color, cuts);
}

void CanvasPainter::AddPicture(const Patch& patch, const Rect& part, const Rect& area,
                               const Color& color, std::span<const HalfPlane> cuts) {
    for (const Rect& inked : patch.inked) {
        const Rect shared = inked.Overlap(part);
        if (shared.IsEmpty()) continue;
        // From fractions of the picture to fractions of the part shown. If the part spans 0 to 0.5
        // and the ink 0.25 to 1, they share 0.25 to 0.5, which is the right half of `area`.
        const Rect ofPart{(shared.min - part.min) / part.Size(),
                          (shared.max - part.min) / part.Size()};
        Add(patch.texture, {Within(area, ofPart), Within(patch.corners, shared)}, color, cuts);
    }
}

void CanvasPainter::Add(GLuint texture, Polygon shape, const Color& color,
                        std::span<const HalfPlane> cuts) {
    // The order matters: cuts are in the graphic's own coordinates, the clip is in screen pixels.
    for (const HalfPlane& cut : cuts) shape.Cut(cut);
    shape.Transform(current_->graphic->Object().WorldMatrix());
    shape.Clip(current_->clip);
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, 1), 0.0f, 1.0f);
    // Alpha goes into the colour too, to suit the blending in `Flush`: full red at alpha 0.5
    // becomes (128, 0, 0, 128).
    const glm::u8vec4 tint = straight * Clamp01(color.a * current_->alpha) * 255.0f + 0.5f;
    Keep(texture, shape, tint, 0);
}

void CanvasPainter::Keep(GLuint texture, const Polygon& shape, const glm::u8vec4& tint,
                         size_t hider) {
    const std::span<const Polygon::Corner> corners = shape.Corners();
    if (corners.size() < 3) return;
    // Only those in front hide it.
    while (hider < hiders_.size() && hiders_[hider].graphic <= current_) ++hider;
    // The box is only worked out when a hider is left to compare with.
    Rect box{corners[0].position, corners[0].position};
    if (hider < hiders_.size()) {
        for (const Polygon::Corner& corner : corners) {
            box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
        }
    }
    for (; hider < hiders_.size(); ++hider) {
        const Rect& hidden = hiders_[hider].area;
        const Rect shared = box.Overlap(hidden);
        // Wholly hidden, so nothing is kept.
        if (shared == box) return;
        if (AreaOf(shared) < kLeastCutOut) continue;
        // Each piece takes three more cuts at most.
        if (corners.size() + 3 > Polygon::kMostCorners) continue;
        const auto keepCut = [&](std::initializer_list<HalfPlane> cuts) {
            Polygon piece = shape;
            for (const HalfPlane& cut : cuts) piece.Cut(cut);
            // Each piece goes on to the remaining hiders only, which also bounds the depth of the
            // calls.
            Keep(texture, piece, tint, hider + 1);
        };
        const Vec2& low = hidden.min;
        const Vec2& high = hidden.max;
        // Beside it to the left and to the right, and below and above it in between.
        keepCut({{low, {-1, 0}}});
        keepCut({{high, {1, 0}}});
        keepCut({{low, {1, 0}}, {high, {-1, 0}}, {low, {0, -1}}});
        keepCut({{low, {1, 0}}, {high, {-1, 0}}, {high, {0, 1}}});
        return;
    }
    // Only neighbours in drawing order share a batch; joining others would change what covers
    // what.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, 0});
    // A fan around the first corner, which needs a convex shape: five corners give 0 1 2, 0 2 3
    // and 0 3 4.
    for (size_t last = 2; last < corners.size(); ++last) {
        for (const size_t i : {size_t{0}, last - 1, last}) {
            vertices_.push_back(
                {corners[i].position / screenSize_ * 2.0f - 1.0f, corners[i].uv, tint});
        }
        batches_.back().count += 3;
    }
}

void CanvasPainter::Flush() {
    if (batches_.empty()) return;
    glEnable(GL_BLEND);
    // The colours already contain their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(layout_.Id());
    buffer_.Fill(GL_ARRAY_BUFFER, vertices_);

    // The batches' vertices lie one after another in the buffer, so each starts where the last
    // ended.
    GLint first = 0;
    for (const Batch& batch : batches_) {
        (batch.texture == 0 ? plain_ : textured_).Use();
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, first, batch.count);
        first += batch.count;
    }
    glBindVertexArray(0);

    Graphics::Counts& counts = Service<Graphics>().counts;
    counts.draws += static_cast<int>(batches_.size());
    // By now `first` is the number of all vertices drawn.
    counts.triangles += first / 3;
    // Emptied for the next `Draw`, which would otherwise show these shapes again.
    vertices_.clear();
    batches_.clear();
}

}  // namespace Engine
