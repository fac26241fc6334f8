/*
 * Turns a camera's fields and its object's pose into a view for drawing, and converts points
 * between the world and the screen. The projection and both conversions take the visible extent
 * from HalfExtent, and PixelRect supplies the aspect and the pixel scale, so a change to either
 * shifts them together.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("viewportMin", &Camera::viewportMin)
        .Field("viewportMax", &Camera::viewportMax)
        .Field("order", &Camera::order)
        .Field("layers", &Camera::layers)
        .Field("background", &Camera::background);
}

Camera* Camera::Main() {
    const Graphics& graphics = Service<Graphics>();
    Camera* first = nullptr;
    for (Camera* camera : graphics.cameras) {
        // A camera with a stage is passed over, even when it carries the tag.
        if (graphics.StageOf(*camera)) continue;
        if (camera->Object().tag == "MainCamera") return camera;
        // The comparison is strict, so of two cameras with the same order the one earlier in the
        // list wins.
        if (!first || camera->order < first->order) first = camera;
    }
    return first;
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Service<Screen>().Size();
    // The edges are rounded rather than the size, so neighbours meet without a gap: on a width of
    // 801, one that ends at 0.5 and one that starts there both get 401.
    const Vec2 min = glm::round(viewportMin * screen);
    // At least one pixel each way keeps Aspect from dividing by zero.
    return {min, glm::max(glm::round(viewportMax * screen), min + 1.0f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

View Camera::GetView(float aspect) const {
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    const Vec3 scale = Service<Graphics>().StageOf(*this) ? Object().Scale() : Vec3(1);
    // A frustum is given by its extent on the near plane, hence the depth of nearClip.
    const Vec2 half = HalfExtent(aspect, nearClip);
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                     : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return {position,       rotation * kRight,
            rotation * kUp, rotation * kForward,
            orthographic,   projection * glm::inverse(Compose(position, rotation, scale))};
}

// With a field of view of 60, a depth of 10 and an aspect of 2, this gives about 5.77 upwards and
// 11.55 sideways. An orthographic camera ignores the depth.
Vec2 Camera::HalfExtent(float aspect, float depth) const {
    return Vec2(aspect, 1) *
           (orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * depth);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    // For a unit rotation the conjugate is the inverse, so this brings the point into the camera's
    // own axes.
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const Vec2 half = HalfExtent(Aspect(), local.z);
    // A point beside the lens has no place on the screen.
    if (half.y == 0) return {};
    // Behind a perspective camera the extent is negative, so x and y come out mirrored; look at z
    // before using them.
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 viewport = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.min + Vec2(viewport) * pixels.Size(), viewport.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Rect pixels = PixelRect();
    // From -1 to 1 across the viewport: in one from 0 to 800, an x of 600 gives 0.5.
    const Vec2 fromCenter = (Vec2(point) - pixels.Center()) / pixels.Size() * 2.0f;
    return Object().Position() +
           Object().Rotation() * Vec3(fromCenter * HalfExtent(Aspect(), point.z), point.z);
}

void Camera::Render(RenderTarget& target) const {
    Service<Graphics>().Draw(*this, target);
}

void Camera::OnActivated() {
    Service<Graphics>().Join(this);
}

void Camera::OnDeactivated() {
    Service<Graphics>().Leave(this);
}

}  // namespace Engine
