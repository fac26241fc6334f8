/*
 * Decides whether a screen area would cover something the player needs to see. `DrawnBounds` gives
 * a world box, `ScreenBox` projects it, and `HidesTheWay` tests the result against the area for
 * the mosquito, the jars and the suck markers in turn. The jars come in as a list, so a caller can
 * gather them once with `FindJars` and test several areas.
 */
#include "game/hud/APILogic.h"

#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIPosSuck.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/props/BloodContain.h"

using namespace Engine;

namespace Velt::APILogic {
namespace {

/// Half the size of the box round the mosquito's body and wings.
constexpr Vec3 kMosquitoReach{0.15f};

}  // namespace

// Empty when no live mesh renderer is found, which `HidesTheWay` takes as nothing to cover.
std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsLive()) continue;
        const Bounds box = renderer->WorldBounds();
        // The first live renderer supplies the starting box, so the result encloses drawn boxes
        // and nothing else.
        if (!all) all = box;
        all->Include(box.min);
        all->Include(box.max);
    }
    return all;
}

std::optional<Rect> ScreenBox(const Bounds& box, const Camera& camera) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out so that the first corner sets both ends: for an x of 120, the smaller of
    // `kFar` and 120 and the larger of `-kFar` and 120 are both 120.
    Rect area{Vec2(kFar), Vec2(-kFar)};
    bool inFront = false;
    for (const Vec3& corner : box.Corners()) {
        const Vec3 point = camera.WorldToScreen(corner);
        if (point.z <= 0) {
            // Behind the camera a corner has no true place; it stretches the box to the edge.
            area.min = glm::min(area.min, Vec2(-kFar));
            // One such corner is enough to make the box overlap any area on the screen, provided
            // another corner lies in front.
            area.max = glm::max(area.max, Vec2(kFar));
            continue;
        }
        inFront = true;
        area.min = glm::min(area.min, Vec2(point));
        area.max = glm::max(area.max, Vec2(point));
    }
    // With no corner in front, the stretched area means nothing, so the box counts as unseen.
    if (!inFront) return std::nullopt;
    return area;
}

std::vector<Ref<SceneObject>> FindJars() {
    std::vector<Ref<SceneObject>> jars;
    for (BloodContain* jar : Service<World>().FindAll<BloodContain>())
        jars.emplace_back(jar->Object());
    return jars;
}

bool HidesTheWay(const Rect& area, const std::vector<Ref<SceneObject>>& jars) {
    const Camera& camera = Hud().GetMainCamera();
    const auto meets = [&](const std::optional<Bounds>& box) {
        if (!box) return false;
        const std::optional<Rect> seen = ScreenBox(*box, camera);
        return seen && !seen->Overlap(area).IsEmpty();
    };
    const Vec3 mosquito = Player().Object().Position();
    // The reach is a half size, so this box is 0.3 wide and centred on the mosquito.
    if (meets(Bounds{mosquito - kMosquitoReach, mosquito + kMosquitoReach})) return true;
    const bool hidesAJar = std::ranges::any_of(jars, [&](const Ref<SceneObject>& jar) {
        // The list may be older than the present state of the scene, so null and inactive jars are
        // passed over.
        return jar && jar->IsActiveInHierarchy() && meets(DrawnBounds(*jar));
    });
    // Without a `UIGamePlay` there are no markers to test, and the answer for the jars stands.
    if (hidesAJar || !UIGamePlay::ins) return hidesAJar;
    // Markers are UI elements with a screen rectangle of their own, so they need no projection
    // through the camera.
    return std::ranges::any_of(UIGamePlay::ins->listUIPosSuck, [&](const Ref<UIPosSuck>& marker) {
        return marker->model->IsActiveInHierarchy() &&
               !RectOf(*marker->model).ScreenRect().Overlap(area).IsEmpty();
    });
}

}  // namespace Velt::APILogic
