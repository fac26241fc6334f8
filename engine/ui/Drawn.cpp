#include "engine/ui/Drawn.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

/// Less than this much alpha is not seen.
constexpr float kFaintest = 0.05f;
/// Where on a box it looks for a clear line from the camera, as fractions of its half size.
constexpr std::array<Vec3, 7> kProbes{{
    {0, 0, 0},
    {0.5f, 0, 0},
    {-0.5f, 0, 0},
    {0, 0.5f, 0},
    {0, -0.5f, 0},
    {0, 0, 0.5f},
    {0, 0, -0.5f},
}};
/// What lies this near the probed point does not hide it.
constexpr float kNearHit = 0.05f;

/// Nearer than this, in the depth of the view, a point has no steady place on the screen.
constexpr float kNearest = 0.01f;

/// The rectangle round a box on the screen, from -1 to 1 across the view, of the part of it in
/// front of the viewer; null when none is.
std::optional<Rect> FootprintInFront(const Bounds& box, const Mat4& toClip) {
    std::array<Vec4, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = toClip * Vec4(box.Corners()[i], 1);
    std::optional<Rect> footprint;
    const auto include = [&](const Vec4& clip) {
        const Vec2 at = Vec2(clip) / clip.w;
        footprint = footprint ? Rect{glm::min(footprint->min, at), glm::max(footprint->max, at)}
                              : Rect{at, at};
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        if (corners[i].w > kNearest) include(corners[i]);
        // Where the edges to the corners beside it cross into view.
        for (size_t axis = 1; axis < corners.size(); axis <<= 1) {
            const size_t j = i | axis;
            if (j == i || (corners[i].w > kNearest) == (corners[j].w > kNearest)) continue;
            const float t = (kNearest - corners[i].w) / (corners[j].w - corners[i].w);
            include(Lerp(corners[i], corners[j], t));
        }
    }
    return footprint;
}

bool IsOf(const SceneObject& part, const SceneObject& whole) {
    return &part == &whole || part.IsBelow(whole) || whole.IsBelow(part);
}

/// Whether a line from the camera reaches some of the box before anything solid that is not the
/// renderer's own. The depth test would show the same, and needs pixels.
bool IsInPlainView(const Vec3& eye, const Bounds& box, const SceneObject& object) {
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::any_of(kProbes, [&](const Vec3& probe) {
        const Vec3 point = box.Center() + probe * half;
        const Vec3 way = point - eye;
        const float length = glm::length(way);
        if (length <= kNearHit) return true;
        const auto hit = Physics::FirstHit({eye, way / length}, length - kNearHit);
        return !hit || !hit->collider || IsOf(hit->collider->Object(), object);
    });
}

void AddSights(Drawn& drawn) {
    const Graphics& graphics = Service<Graphics>();
    std::vector<const Camera*> cameras;
    for (const Camera* camera : graphics.cameras) {
        if (!graphics.StageOf(*camera)) cameras.push_back(camera);
    }
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (const Camera* camera : cameras) {
        const Rect area = camera->PixelRect();
        const View view = camera->GetView();
        const Frustum frustum(view.worldToClip);
        for (const Renderer* renderer : graphics.renderers) {
            const SceneObject& object = renderer->Object();
            if (!camera->layers.Has(object.layer) || graphics.StageOf(*renderer)) continue;
            const Bounds box = renderer->WorldBounds();
            if (!frustum.Intersects(box)) continue;
            const std::optional<Rect> footprint = FootprintInFront(box, view.worldToClip);
            if (!footprint) continue;
            const Rect rect = Rect{area.min + (footprint->min * 0.5f + 0.5f) * area.Size(),
                                   area.min + (footprint->max * 0.5f + 0.5f) * area.Size()}
                                  .Overlap(area);
            if (rect.IsEmpty()) continue;
            drawn.sights.push_back(
                {.path = object.Path(),
                 .rect = rect,
                 .distance = glm::distance(view.position, box.ClosestPoint(view.position)),
                 .inPlainView = IsInPlainView(view.position, box, object)});
        }
    }
}

void AddWidgets(Drawn& drawn) {
    for (const ShownGraphic& shown : Service<Canvases>().Shown()) {
        const Graphic& graphic = *shown.graphic;
        const float alpha = shown.alpha * graphic.color.a;
        const Rect rect = graphic.Rectangle().ScreenRect().Overlap(shown.clip);
        if (alpha < kFaintest || rect.IsEmpty()) continue;
        const auto* text = dynamic_cast<const Text*>(&graphic);
        const auto* image = dynamic_cast<const Image*>(&graphic);
        const Mat4& matrix = graphic.Object().WorldMatrix();
        drawn.widgets.push_back({.path = graphic.Object().Path(),
                                 .rect = rect,
                                 .text = text ? text->GetText() : std::string(),
                                 .picture = image && image->sprite ? image->sprite->path : "",
                                 .filled = image ? image->FillAmount() : 1,
                                 .turn = glm::degrees(std::atan2(matrix[0][1], matrix[0][0])),
                                 .alpha = alpha});
    }
}

}  // namespace

Drawn Drawn::Take() {
    Drawn drawn{.time = Time::UnscaledNow(), .screen = Service<Screen>().Size()};
    AddSights(drawn);
    AddWidgets(drawn);
    return drawn;
}

}  // namespace Engine
