/*
 * Each watched frame is judged by the meshes as drawn: whether a solid one holds the camera,
 * whether see-through ones cover too much of the view, and, during play, whether part of the
 * mosquito is outside it. Watch drives the three checks and adds to the counters, while Blame
 * keeps one record per culprit. The mesh tests share PlacePoints, which puts vertices in world
 * space; IsInside then works with triangles and rays there, and Cover projects them onto a grid of
 * cells. Blame reads the rig's current view without checking it, so Watch returns early when there
 * is none.
 */
#include "tests/autoplay/CameraJudge.h"

#include <vector>

#include "engine/cameras/RigBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/props/MosquitoBot.h"

using namespace Engine;

namespace Autoplay {
namespace {
/// Layers of what is solid: furniture, props, humans and the room itself.
constexpr LayerMask kSolidLayers = LayerMask::Of({0, 7, 8, 9, 10});
// On the grid of 64 by 36 cells this is 768 of 2304: a frame with 768 covered cells still passes,
// one with 769 counts.
constexpr float kMostSeeThrough = 1.0f / 3;
/// Of the six rays from a point, this many must leave through the back of a face for the point to
/// be enclosed. One may slip out through a seam of boxes that overlap.
constexpr int kEnclosingRays = 5;

/// The near plane's corners are this far from the camera.
float Clearance(const Camera& camera) {
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2));
    // The vector runs to a corner of the view at depth 1, and the near distance scales it down.
    // With a field of view of 60 degrees, an aspect of 16:9 and a near plane at 0.1, that is
    // (1.03, 0.58, 1), of length 1.55, so the clearance is about 0.155.
    return glm::length(Vec3(halfHeight * camera.Aspect(), halfHeight, 1)) * camera.nearClip;
}

/// The mesh's points where it is drawn.
void PlacePoints(const MeshRenderer& renderer, std::vector<Vec3>& placed,
                 std::vector<Vec3>* normals = nullptr) {
    const Mesh& mesh = *renderer.GetMesh();
    placed.resize(mesh.points.size());
    if (normals) normals->resize(mesh.points.size());
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    // A skinned renderer whose mesh has no influences is placed by its object's matrix, like a
    // rigid one.
    if (!skinned || mesh.influences.empty()) {
        const Mat4& toWorld = renderer.Object().WorldMatrix();
        // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
        // Their lengths are not restored, which is enough for IsInside, as it uses only the sign
        // of a dot product.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(toWorld)));
        for (size_t i = 0; i < placed.size(); ++i) {
            placed[i] = toWorld * Vec4(mesh.points[i].position, 1);
            if (normals) (*normals)[i] = turn * mesh.points[i].normal;
        }
        return;
    }
    std::vector<Mat4> poses(mesh.bones.size());
    for (size_t i = 0; i < poses.size(); ++i) {
        // The inverse bind matrix is applied first and takes a point from the mesh's space to the
        // bone's; the bone's present pose then takes it to the world.
        poses[i] = skinned->BoneToWorld(i) * mesh.bones[i].inverseBind;
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const Mesh::Influence& influence = mesh.influences[i];
        Vec3 at{0};
        Vec3 facing{0};
        // The loop ends at the first weight of zero, so a vertex must have its used weights at the
        // front. The weights are not normalized here: they have to add up to 1 for the point to
        // land in the right place.
        for (int k = 0; k < 4 && influence.weights[k] > 0; ++k) {
            const Mat4& pose = poses.at(influence.bones[k]);
            at += Vec3(pose * Vec4(mesh.points[i].position, 1)) * influence.weights[k];
            // With 0 as the fourth component, the pose turns the normal but does not shift it.
            facing += Vec3(pose * Vec4(mesh.points[i].normal, 0)) * influence.weights[k];
        }
        placed[i] = at;
        if (normals) (*normals)[i] = facing;
    }
}

/// How far along the ray it meets the triangle, when it does.
std::optional<float> Meets(const Vec3& origin, const Vec3& direction, const Vec3& a, const Vec3& b,
                           const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    // Near zero the ray runs parallel to the triangle's plane, or the triangle has no area, and
    // the divisions below would blow up. Taking the absolute value lets hits from both sides
    // through, which IsInside needs to recognise the back of a face.
    if (std::abs(determinant) < 1e-12f) return {};
    const Vec3 s = origin - a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1) return {};
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(direction, q) / determinant;
    if (v < 0 || u + v > 1) return {};
    const float t = glm::dot(ac, q) / determinant;
    // A triangle behind the origin gives a negative t and is no hit. The distance is in lengths of
    // the direction, so unit rays give world units.
    return t > 0 ? std::optional(t) : std::nullopt;
}

// One material that is not of surface 1 makes the whole renderer solid. A renderer with no mesh is
// rejected first, so IsInside can use the mesh without a check.
bool IsSolid(const MeshRenderer& renderer) {
    return renderer.GetMesh() &&
           std::ranges::any_of(renderer.materials, [](const Material& material) {
               return material.GetFloat("_Surface") != 1;
           });
}

/// What the hider has made see-through for now: those see-through by nature say so.
bool IsMadeSeeThrough(const MeshRenderer& renderer) {
    return std::ranges::any_of(renderer.materials, [](const Material& material) {
        return material.GetFloat("_Surface") != 1 && material.HasKeyword("_ALPHABLEND_ON");
    });
}

/// The mesh renderers that the camera draws, with those of the mosquito left out.
std::vector<const MeshRenderer*> MeshesDrawn(const Camera& camera) {
    std::vector<const MeshRenderer*> drawn;
    const Graphics& graphics = Service<Graphics>();
    const SceneObject* mosquito = &Player().Object();
    for (const Renderer* renderer : graphics.renderers) {
        // The friends freed from a cage are mosquitoes too, and fly past the camera that shows it.
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (!mesh || !mesh->IsLive() || !camera.layers.Has(mesh->Object().layer) ||
            !kSolidLayers.Has(mesh->Object().layer) ||
            graphics.StageOf(*mesh) != graphics.StageOf(camera)) {
            continue;
        }
        bool isMosquito = false;
        // The climb through the parents finds the player's object at any height above the mesh, so
        // that body parts nested deep in the mosquito are left out too.
        for (const SceneObject* up = &mesh->Object(); up && !isMosquito; up = up->Parent()) {
            isMosquito = up == mosquito;
        }
        if (!isMosquito && !mesh->Object().GetInParents<Velt::MosquitoBot>()) drawn.push_back(mesh);
    }
    return drawn;
}

}  // namespace

void CameraJudge::Watch(bool inPlay) {
    const Ref<RigBrain>& brain = GameManager::instance->rigBrain;
    const Camera* camera = brain ? brain->Object().Get<Camera>() : nullptr;
    // Before the scene's first picture the camera stands where it was made.
    foundNew_.clear();
    // By now the last frame's finding is cleared, so a frame that cannot be judged reports nothing
    // new.
    if (!camera || !camera->IsLive() || !brain->Current()) return;
    // This check and the next also run outside play. Both can count the same frame, but each adds
    // at most one to its own figure.
    if (CameraIsInside(*camera)) ++figures_.inside;
    if (SeeThroughCovers(*camera)) ++figures_.seeThrough;
    // A cut scene that shows something else, as a freed friend flying off, is no part of play.
    const VirtualCamera* shown = brain->Current();
    const SceneObject* mosquito = &Player().Object();
    if (!inPlay || !shown || (shown->follow != mosquito && shown->lookAt != mosquito)) return;
    ++figures_.played;
    if (MosquitoIsOffScreen(*camera)) ++figures_.offScreen;
}

// There are two ways to be inside: a triangle comes closer than the clearance, or the point is
// enclosed by faces seen from behind. The second catches a camera deep in a large mesh, far from
// all its surfaces.
bool CameraJudge::IsInside(const MeshRenderer& renderer, const Vec3& point, float clearance) {
    const Bounds bounds = renderer.WorldBounds();
    // The bounds give a cheap way out before any vertex is placed. For a point within them the
    // closest point is the point itself.
    if (bounds.ClosestPoint(point) != point &&
        glm::distance(bounds.ClosestPoint(point), point) > clearance) {
        return false;
    }
    // The buffers are kept between calls to spare allocations, and each call overwrites them, so
    // two calls must not run at the same time.
    static std::vector<Vec3> placed;
    static std::vector<Vec3> normals;
    PlacePoints(renderer, placed, &normals);
    const Mesh& mesh = *renderer.GetMesh();
    constexpr std::array<Vec3, 6> kRays{Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                        Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
    std::array<float, 6> nearest{};
    nearest.fill(INFINITY);
    std::array<bool, 6> leavesByBack{};
    // A double-sided material marks a surface with no inside, such as a sheet; for such a mesh
    // only the distance to its triangles counts.
    const bool hasInside = std::ranges::none_of(
        renderer.materials, [](const Material& material) { return material.doubleSided; });
    const float reach = clearance * clearance;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3& a = placed[mesh.indices[i]];
        const Vec3& b = placed[mesh.indices[i + 1]];
        const Vec3& c = placed[mesh.indices[i + 2]];
        const Vec3 closest = ClosestOnTriangle(point, a, b, c);
        // Squared lengths are compared, which spares a root for each triangle.
        if (glm::dot(closest - point, closest - point) < reach) return true;
        if (!hasInside) continue;
        // By the normals that light it, as the winding depends on the handedness of the space.
        const Vec3 normal =
            normals[mesh.indices[i]] + normals[mesh.indices[i + 1]] + normals[mesh.indices[i + 2]];
        for (size_t ray = 0; ray < kRays.size(); ++ray) {
            const std::optional<float> t = Meets(point, kRays[ray], a, b, c);
            // Only the nearest face on each ray decides. From a point to the left of a box, the
            // ray to the right meets the left face first, whose normal points against it, so the
            // entry becomes false; the right face lies farther off and cannot change it, whichever
            // is visited first.
            if (t && *t < nearest[ray]) {
                nearest[ray] = *t;
                leavesByBack[ray] = glm::dot(normal, kRays[ray]) > 0;
            }
        }
    }
    // In a closed box all six rays leave through backs. With one side open there are still five
    // and the point is enclosed; with two open there are four and it is not.
    return hasInside && std::ranges::count(leavesByBack, true) >= kEnclosingRays;
}

// Cells are only ever set, never cleared, so the caller passes an empty grid to measure one
// renderer. Nothing is tested for depth: parts hidden behind other meshes count as covered too.
void CameraJudge::Cover(const MeshRenderer& renderer, const Mat4& worldToClip, Cells& cells) {
    static std::vector<Vec3> placed;
    PlacePoints(renderer, placed);
    const Mesh& mesh = *renderer.GetMesh();
    const auto fill = [&](const Vec2& a, const Vec2& b, const Vec2& c) {
        // From -1 to 1 across the view to cells, and the centres of the cells inside.
        const auto toCells = [](const Vec2& p) {
            // The middle of the view, (0, 0), becomes (32, 18), and its lower left corner, (-1,
            // -1), becomes (0, 0).
            return Vec2((p.x + 1) / 2 * kColumns, (p.y + 1) / 2 * kRows);
        };
        const Vec2 pa = toCells(a);
        const Vec2 pb = toCells(b);
        const Vec2 pc = toCells(c);
        // This is twice the signed area; its sign tells the winding on the screen. Triangles seen
        // edge-on have almost none and are dropped.
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
        if (std::abs(area) < 1e-9f) return;
        const int left = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int right = std::min(kColumns - 1, static_cast<int>(std::max({pa.x, pb.x, pc.x})));
        const int bottom = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int top = std::min(kRows - 1, static_cast<int>(std::max({pa.y, pb.y, pc.y})));
        const auto edge = [](const Vec2& from, const Vec2& to, const Vec2& p) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                const Vec2 p(column + 0.5f, row + 0.5f);
                // Multiplying by the area gives the three edge values the same sign for both
                // windings, so front and back faces fill alike. A centre right on an edge counts,
                // which leaves no gaps between neighbouring triangles.
                const float e0 = edge(pa, pb, p) * area;
                const float e1 = edge(pb, pc, p) * area;
                const float e2 = edge(pc, pa, p) * area;
                if (e0 >= 0 && e1 >= 0 && e2 >= 0) cells.set(row * kColumns + column);
            }
        }
    };
    std::vector<Vec4> polygon;
    std::vector<Vec4> clipped;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        polygon.clear();
        for (size_t k = 0; k < 3; ++k) {
            polygon.push_back(worldToClip * Vec4(placed[mesh.indices[i + k]], 1));
        }
        // Cut off what lies before the near plane, where z < -w.
        clipped.clear();
        // Each edge of the triangle is walked in turn: a corner in front of the plane is kept, and
        // where an edge crosses the plane the crossing point is added. One corner cut off leaves
        // four points, two leave three, and all three leave none.
        for (size_t k = 0; k < polygon.size(); ++k) {
            const Vec4& from = polygon[k];
            const Vec4& to = polygon[(k + 1) % polygon.size()];
            const float dFrom = from.z + from.w;
            const float dTo = to.z + to.w;
            if (dFrom >= 0) clipped.push_back(from);
            if ((dFrom >= 0) != (dTo >= 0)) {
                // The signs differ here, so the divisor is never zero. With dFrom 1 and dTo -3 the
                // crossing lies 1 / 4 of the way along.
                clipped.push_back(from + (to - from) * (dFrom / (dFrom - dTo)));
            }
        }
        if (clipped.size() < 3) continue;
        const auto onScreen = [](const Vec4& p) { return Vec2(p) / std::max(p.w, 1e-6f); };
        // The cut polygon is convex, so a fan from its first point covers it exactly.
        for (size_t k = 1; k + 1 < clipped.size(); ++k) {
            fill(onScreen(clipped[0]), onScreen(clipped[k]), onScreen(clipped[k + 1]));
        }
    }
}

bool CameraJudge::IsWhollyInView(const MeshRenderer& renderer, const Mat4& worldToClip) {
    const Mesh& mesh = *renderer.GetMesh();
    const bool isSkinned = !mesh.influences.empty();
    const Mat4 toClip = isSkinned ? worldToClip : worldToClip * renderer.Object().WorldMatrix();
    // A rigid mesh is tested by its own box turned with the object, which fits closer than a box
    // along the world's axes. A skinned one follows its bones, so its world bounds are used, and
    // these must not go through the object's matrix again.
    const Bounds box = isSkinned ? renderer.WorldBounds() : mesh.bounds;
    // The view is convex, so when the corners are in it, the whole box is. The reverse does not
    // hold: an empty corner of the box outside the view is enough for false. The far plane is not
    // tested.
    return std::ranges::all_of(box.Corners(), [&](const Vec3& corner) {
        const Vec4 clip = toClip * Vec4(corner, 1);
        return clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w &&
               clip.z >= -clip.w;
    });
}

bool CameraJudge::CameraIsInside(const Camera& camera) {
    const Vec3 at = camera.Object().Position();
    const float clearance = Clearance(camera);
    for (const MeshRenderer* renderer : MeshesDrawn(camera)) {
        // The first match ends the search, so a frame blames one mesh even if the camera is in
        // several.
        if (IsSolid(*renderer) && IsInside(*renderer, at, clearance)) {
            Blame("in " + renderer->Object().Path(), camera);
            return true;
        }
    }
    return false;
}

bool CameraJudge::MosquitoIsOffScreen(const Camera& camera) {
    const Mat4 worldToClip = camera.GetView().worldToClip;
    const Ref<SceneObject>& visual = Player().mosquitoVisual;
    if (!visual) return false;
    bool off = false;
    visual->Walk([&](SceneObject& part) {
        const auto* renderer = part.Get<MeshRenderer>();
        if (renderer && renderer->IsLive() && renderer->GetMesh() &&
            !IsWhollyInView(*renderer, worldToClip)) {
            off = true;
        }
    });
    return off;
}

bool CameraJudge::SeeThroughCovers(const Camera& camera) {
    const Mat4 worldToClip = camera.GetView().worldToClip;
    Cells cells;
    const MeshRenderer* widest = nullptr;
    size_t most = 0;
    for (const MeshRenderer* renderer : MeshesDrawn(camera)) {
        if (!IsMadeSeeThrough(*renderer) ||
            !camera.GetFrustum().Intersects(renderer->WorldBounds())) {
            continue;
        }
        // Each renderer gets its own grid to find the widest, and the union makes overlaps count
        // once: two meshes of 500 cells that share 300 cover 700 together, which is still below
        // the limit.
        Cells own;
        Cover(*renderer, worldToClip, own);
        if (own.count() > most) {
            most = own.count();
            widest = renderer;
        }
        cells |= own;
    }
    if (static_cast<float>(cells.count()) <= kMostSeeThrough * kColumns * kRows) return false;
    // Being over the limit means that some renderer covered at least one cell, so the widest is
    // set here.
    Blame("through " + widest->Object().Path(), camera);
    return true;
}

void CameraJudge::Blame(const std::string& what, const Camera& camera) {
    Culprit& culprit = culprits_[what];
    // A new entry starts at zero frames. Only its first frame gets past this line and records time
    // and places; later ones just raise the count.
    if (culprit.frames++ > 0) return;
    // When one frame brings two new culprits, the see-through one replaces the other, as Watch
    // checks for it last.
    foundNew_ = what;
    culprit.firstSeconds = Time::UnscaledNow();
    culprit.camera = camera.Object().Position();
    culprit.mosquito = Player().Object().Position();
    const SceneObject& shown = GameManager::instance->rigBrain->Current()->Object();
    culprit.shot = shown.Name();
    culprit.wanted = shown.Position();
}

}  // namespace Autoplay
