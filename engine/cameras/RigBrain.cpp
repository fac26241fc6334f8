#include "engine/cameras/RigBrain.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <utility>

#include "engine/cameras/CameraRigs.h"
#include "engine/cameras/FreeLookRig.h"
#include "engine/core/Service.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

constexpr float kLeastClearance = 0.2f;
/// A camera that a wall presses closer than this to its target rises to look over it or, with
/// less headroom than that takes, sinks to look up at it.
constexpr float kCrampedDistance = 1;
constexpr float kRiseWhenCramped = 0.9f;
constexpr float kHeadroom = 0.6f;
constexpr float kDodgePerSecond = 6;
/// How far beyond its target a displaced camera aims, so that it never turns round.
constexpr float kAimBeyond = 0.2f;
/// The part of a blend by which a view has turned to its target.
constexpr float kTurnedAt = 0.5f;
/// A camera pressed this close to its target looks at the target itself.
constexpr float kLookAtTargetWithin = 0.6f;
/// The turns round its target that a cramped camera tries, in degrees, and how fast it makes them:
/// the view then finds the open side of the room instead of looking down on the mosquito from over
/// it. Backed into a niche, as between a door's frame and a cabinet, only the way out in front is
/// open.
constexpr std::array kTurns{25.0f,   -25.0f, 50.0f,   -50.0f, 75.0f,   -75.0f, 100.0f,
                            -100.0f, 130.0f, -130.0f, 155.0f, -155.0f, 180.0f};
constexpr float kTurnPerSecond = 240;
/// A camera pressed this close to its target makes the turn that frees it at once, or else looks
/// past what presses it.
constexpr float kTrappedWithin = 0.3f;
constexpr float kWholeTurn = 360;
/// How much farther than its near plane reaches a camera keeps from the faces that it stands by.
constexpr float kNearPlaneMargin = 1.5f;
/// How far a body as drawn may stand out of the boxes round its bones, bent.
constexpr float kBoneSlack = 0.3f;
/// A camera that moves farther than this in a frame has jumped.
constexpr float kJump = 0.25f;
/// The places along a way from inside or beside a body where the camera may stop.
constexpr int kBodySteps = 8;
/// The part of its gap to a piece that a way beside it keeps.
constexpr float kBesideShare = 0.9f;
/// The sphere that moves the start of the casts off the shell.
constexpr float kPushRadius = 0.05f;
/// The free-look rig's camera swings more gently, as the player steers by its picture.
constexpr float kSwingPerSecond = 180;

/// From the camera to the corners of its near plane.
float NearPlaneReach(const Camera& camera, float fieldOfView) {
    const float halfHeight = std::tan(glm::radians(fieldOfView / 2));
    const Vec3 corner{halfHeight * camera.Aspect(), halfHeight, 1};
    return glm::length(corner) * camera.nearClip;
}

/// The sphere that the casts keep clear, which is wider than the near plane.
float Clearance(const Camera& camera, float fieldOfView) {
    return std::max(NearPlaneReach(camera, fieldOfView), kLeastClearance);
}

/// The part of the way from one point to another, in the space of `toLocal`, that a sphere goes
/// before it meets the box; 1 when it never does, or starts inside it or beside it.
float SweepToBox(const Vec3& from, const Vec3& to, float radius, const Bounds& box,
                 const Mat4& toLocal, const Vec3& scale) {
    const Vec3 swell = radius / scale;
    const Bounds swollen{box.min - swell, box.max + swell};
    const Vec3 start = toLocal * Vec4(from, 1);
    const Vec3 end = toLocal * Vec4(to, 1);
    if (swollen.ClosestPoint(start) == start) return 1;
    const Vec2 span = Crossing({start, end - start}, swollen);
    return span.x <= span.y && span.x >= 0 && span.x < 1 ? span.x : 1;
}

/// Where a way meets a triangle: how far along, and whether it enters by the face.
struct Meeting {
    float t;
    bool enters;
};

std::optional<Meeting> Meet(const Vec3& start, const Vec3& way, std::span<const Mesh::Point> points,
                            std::span<const std::uint32_t> indices, std::uint32_t first) {
    const Vec3& a = points[indices[first]].position;
    const Vec3 ab = points[indices[first + 1]].position - a;
    const Vec3 ac = points[indices[first + 2]].position - a;
    const Vec3 p = glm::cross(way, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-12f) return {};
    const Vec3 s = start - a;
    const float u = glm::dot(s, p) / determinant;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(way, q) / determinant;
    const float t = glm::dot(ac, q) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || t < 0) return {};
    // By the normals of all three corners: on a smooth body one corner's may lean the other way.
    const Vec3 normal = points[indices[first]].normal + points[indices[first + 1]].normal +
                        points[indices[first + 2]].normal;
    return Meeting{t, glm::dot(normal, way) < 0};
}

/// For a way that starts inside the box round a piece, or beside it, as on a human in a beanbag:
/// the part of it that stays clear of the piece's triangles, in the piece's space. Only a face
/// that it enters by stops it, so it leaves what it starts in.
float SweepInPiece(const Vec3& start, const Vec3& end, float radius, const Mesh& mesh,
                   const Mesh::Piece& piece) {
    const Vec3 way = end - start;
    const float length = glm::length(way);
    if (!(length > 0)) return 1;
    float nearest = 1;
    for (const std::uint32_t first : piece.triangles) {
        const std::optional<Meeting> meeting = Meet(start, way, mesh.points, mesh.indices, first);
        if (meeting && meeting->enters) nearest = std::min(nearest, meeting->t);
    }
    return nearest < 1 ? std::max(nearest - radius / length, 0.0f) : 1;
}

/// For a way that starts inside a body, as from the human's hips, or on or beside it, as from the
/// mosquito on the human: the farthest of some places along it, up to `bound`, where a sphere is
/// clear of the body's faces and outside it, with the points as drawn. So it may pass an arm or a
/// leg, as a view of the human looks past them, but it ends in none, nor with its near plane on the
/// skin.
float SweepOutOfBody(const Vec3& start, const Vec3& end, float radius,
                     std::span<const Mesh::Point> points, std::span<const std::uint32_t> indices,
                     float bound) {
    const Vec3 way = end - start;
    if (!(glm::length(way) > 0)) return 1;
    const Bounds near{glm::min(start, end) - radius, glm::max(start, end) + radius};
    std::vector<Meeting> meetings;
    std::vector<std::uint32_t> nearby;
    for (std::uint32_t first = 0; first + 2 < indices.size(); first += 3) {
        if (const std::optional<Meeting> meeting = Meet(start, way, points, indices, first)) {
            meetings.push_back(*meeting);
        }
        Bounds box{points[indices[first]].position, points[indices[first]].position};
        box.Include(points[indices[first + 1]].position);
        box.Include(points[indices[first + 2]].position);
        if (glm::all(glm::lessThanEqual(box.min, near.max)) &&
            glm::all(glm::greaterThanEqual(box.max, near.min))) {
            nearby.push_back(first);
        }
    }
    std::ranges::sort(meetings, {}, &Meeting::t);
    for (int step = kBodySteps; step > 0; --step) {
        const float t = bound * static_cast<float>(step) / kBodySteps;
        // Inside when the way last went in by a face before this place and next comes out by one,
        // which an open part, as a sleeve, does not fool.
        const auto after = std::ranges::upper_bound(meetings, t, {}, &Meeting::t);
        if (after != meetings.begin() && std::prev(after)->enters && after != meetings.end() &&
            !after->enters) {
            continue;
        }
        const Vec3 place = start + way * t;
        const bool clear = std::ranges::none_of(nearby, [&](std::uint32_t first) {
            const Vec3 closest = ClosestOnTriangle(place, points[indices[first]].position,
                                                   points[indices[first + 1]].position,
                                                   points[indices[first + 2]].position);
            return glm::distance(closest, place) < radius;
        });
        if (clear) return t;
    }
    return 0;
}

Vec3 ScaleOf(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])),
            glm::length(Vec3(matrix[2]))};
}

/// Whether a point, or a sphere round it, is in a body as drawn: when the nearest face along
/// nearly every axis is left by its back, as one ray may slip out through a seam.
bool Encloses(std::span<const Mesh::Point> points, std::span<const std::uint32_t> indices,
              const Vec3& point, float radius) {
    constexpr std::array<Vec3, 6> kRays{Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                        Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
    std::array<float, kRays.size()> nearest{};
    nearest.fill(INFINITY);
    std::array<bool, kRays.size()> leaves{};
    for (std::uint32_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vec3& a = points[indices[first]].position;
        const Vec3& b = points[indices[first + 1]].position;
        const Vec3& c = points[indices[first + 2]].position;
        if (glm::distance(ClosestOnTriangle(point, a, b, c), point) < radius) return true;
        for (size_t ray = 0; ray < kRays.size(); ++ray) {
            const std::optional<Meeting> meeting = Meet(point, kRays[ray], points, indices, first);
            if (meeting && meeting->t < nearest[ray]) {
                nearest[ray] = meeting->t;
                leaves[ray] = !meeting->enters;
            }
        }
    }
    return std::ranges::count(leaves, true) >= static_cast<long>(kRays.size()) - 1;
}

bool IsWithin(const SceneObject& object, const SceneObject* root) {
    for (const SceneObject* up = &object; up; up = up->Parent()) {
        if (up == root) return true;
    }
    return false;
}

/// Between two places seen from a target, by heading and height at `t` and by distance at `reach`,
/// so that the way goes round the target and never through it.
Vec3 RoundTarget(const Vec3& from, const Vec3& to, float t, float reach) {
    const float near = glm::length(from);
    const float far = glm::length(to);
    if (near < 1e-4f || far < 1e-4f) return Lerp(from, to, t);
    // Straight above or below, one place has no heading of its own.
    const float start = glm::length(Flat(from)) > 1e-4f ? Heading(from) : Heading(to);
    const float end = glm::length(Flat(to)) > 1e-4f ? Heading(to) : start;
    const float heading = glm::radians(start + DeltaAngle(start, end) * Clamp01(t));
    const float height = Lerp(std::asin(std::clamp(from.y / near, -1.0f, 1.0f)),
                              std::asin(std::clamp(to.y / far, -1.0f, 1.0f)), t);
    return Lerp(near, far, reach) * Vec3(std::sin(heading) * std::cos(height), std::sin(height),
                                         std::cos(heading) * std::cos(height));
}

/// How much a camera pressed to `near` its target from `far` still looks where it looked, rather
/// than at the target itself: not at all within `kLookAtTargetWithin`.
float Pressed(float near, float far) {
    return far > kLookAtTargetWithin
               ? Clamp01((near - kLookAtTargetWithin) / (far - kLookAtTargetWithin))
               : 1;
}

}  // namespace

void RigBrain::Describe(TypeBuilder<RigBrain>& type) {
    type.Field("blendSeconds", &RigBrain::blendSeconds)
        .Field("updateInPhysicsStep", &RigBrain::updateInPhysicsStep)
        .Field("shellLayers", &RigBrain::shellLayers)
        .Field("obstacleLayers", &RigBrain::obstacleLayers);
}

void RigBrain::OnActivated() {
    camera_ = Object().Require<Camera>();
    hasShown_ = false;
    Service<CameraRigs>().brains_.push_back(this);
}

void RigBrain::OnDeactivated() {
    std::erase(Service<CameraRigs>().brains_, this);
}

void RigBrain::Show(VirtualCamera& winner, float seconds, float lag) {
    if (!camera_) return;
    const Ref<SceneObject>& target = winner.lookAt ? winner.lookAt : winner.follow;
    const bool switches = current_ != &winner;
    if (switches) {
        current_ = winner;
        blendFrom_ = {Object().Position(), Object().Rotation(), camera_->fieldOfView};
        blendTurn_ = {};
        const bool cut = std::exchange(cutToNext_, false);
        blend_ = hasShown_ && !cut ? 0 : 1;
        if (target) {
            // A target that the old view does not show, as one that has just been moved far, is
            // cut to: on the way it would be lost.
            const Vec3 at = target->Position();
            const Vec3 seen = camera_->WorldToViewport(at);
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) blend_ = 1;
            blendFrom_.position -= at;
            blendAim_ = blendFrom_.position +
                        blendFrom_.rotation * kForward * glm::length(blendFrom_.position);
        }
    }
    blend_ = blendSeconds > 0 ? std::min(blend_ + seconds / blendSeconds, 1.0f) : 1;

    winner.Place(lag);
    View view = ViewInsideShell(winner, seconds);
    if (IsBlending()) {
        const float t = glm::smoothstep(0.0f, 1.0f, blend_);
        const Vec3 at = target ? target->Position() : Vec3{};
        // The distance changes early, as the aim turns: so a view that was near its target backs
        // off before it swings round.
        const float early = glm::smoothstep(0.0f, kTurnedAt, blend_);
        View blended{target ? at + RoundTarget(blendFrom_.position, view.position - at, t, early)
                            : Lerp(blendFrom_.position, view.position, t),
                     BlendUpright(blendFrom_.rotation, view.rotation, t),
                     Lerp(blendFrom_.fieldOfView, view.fieldOfView, t)};
        if (target) {
            // It goes with its target, and turns from the point that it looked at towards the one
            // that it will look at, both kept where they are from the target: so a target that
            // both views show stays in the picture. The way goes round the target, and in front of
            // the furniture, where it looks more at the target itself, as a pressed view does.
            // Pressed to its target on the way, as by the human that the mosquito lands on, it
            // gives way as the view does.
            const Vec3 way = blended.position;
            const float clearance = Clearance(*camera_, blended.fieldOfView);
            const float needed = std::min(glm::distance(at, way), kCrampedDistance);
            const Vec3 from = OffTheShell(at, clearance, target.Get());
            const Vec3 risen =
                Rise(from, Clear(from, way, clearance, target.Get(), ObstaclesFor(winner)), needed,
                     clearance, target.Get(), ObstaclesFor(winner));
            // Where nothing lets it away from its target, as from the mosquito on an ankle under
            // a table, it comes from the place of the view, which the view has found clear.
            blended.position =
                glm::distance(from, risen) < clearance
                    ? Clear(view.position, way, clearance, target.Get(), ObstaclesFor(winner))
                    : risen;
            // The way may pass a face that the casts do not heed, as the edge of a top beyond its
            // collider: the near plane keeps off it here as the view's place does.
            const float near = NearPlaneReach(*camera_, blended.fieldOfView) * kNearPlaneMargin;
            if (TouchesFace(blended.position, near, target.Get(), ObstaclesFor(winner))) {
                blended.position =
                    OffFaces(from, blended.position, near, target.Get(), ObstaclesFor(winner));
            }
            const Vec3 aim = Lerp(
                at,
                Lerp(at + blendAim_,
                     view.position + view.rotation * kForward * glm::distance(at, view.position),
                     early),
                Pressed(glm::distance(at, blended.position), glm::distance(at, way)));
            if (glm::length(aim - blended.position) > 1e-3f) {
                blended.rotation = LookRotation(aim - blended.position, kUp);
            }
        }
        view = blended;
    }
    // The casts judge bodies by the boxes round their bones, which a bent limb overfills or a
    // blend's way may cross: a step into a body as drawn is not taken, and the view looks on from
    // where it stood.
    // Only a jump, as a blend's way flicking across a limb, is checked: a camera that moves on
    // steadily meets the boxes round the bones first, and the body is deformed here only then.
    const Vec3 stood = Object().Position();
    const bool cuts = switches && !IsBlending();
    if (target && ObstaclesFor(winner).bits != 0 && hasShown_ && !cuts &&
        glm::distance(stood, view.position) > kJump) {
        const float near = NearPlaneReach(*camera_, view.fieldOfView);
        if (InBody(view.position, near * kNearPlaneMargin, ObstaclesFor(winner), target.Get()) &&
            !InBody(stood, near, ObstaclesFor(winner), target.Get())) {
            const Vec3 look = view.position + view.rotation * kForward - stood;
            view.position = stood;
            if (glm::length(look) > 1e-3f) view.rotation = LookRotation(look, kUp);
        }
    }
    // A body may also come to a view that moves on steadily, as a beaten human lying beside it,
    // drawn beyond the boxes round his bones: the view comes nearer its target until it is out of
    // him. Not out of the body that its target is on, as the human being bitten, which it would
    // deform in every frame.
    const float reach = NearPlaneReach(*camera_, view.fieldOfView);
    if (const SkinnedMeshRenderer* body =
            target && ObstaclesFor(winner).bits != 0 && !cuts
                ? BodyAround(view.position, reach, ObstaclesFor(winner), target.Get(), target.Get())
                : nullptr) {
        const Vec3 at = target->Position();
        const Vec3 in = view.position;
        for (int step = kBodySteps - 1; step > 0; --step) {
            view.position = Lerp(at, in, static_cast<float>(step) / kBodySteps);
            if (!Encloses(deformed_, body->GetMesh()->indices, view.position, reach)) break;
        }
        if (glm::length(at - view.position) > 1e-3f) {
            view.rotation = LookRotation(at - view.position, kUp);
        }
    }
    Object().SetPosition(view.position);
    Object().SetRotation(view.rotation);
    camera_->fieldOfView = view.fieldOfView;
}

const SkinnedMeshRenderer* RigBrain::BodyAround(const Vec3& point, float radius,
                                                LayerMask obstacles, const SceneObject* own,
                                                const SceneObject* carried) const {
    for (const Renderer* renderer : Service<Graphics>().renderers) {
        const auto* body = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        if (!body || !body->IsLive() || !body->GetMesh() || body->GetMesh()->bones.empty() ||
            !obstacles.Has(body->Object().layer) || IsWithin(body->Object(), own) ||
            (carried && body->Object().Parent() && IsWithin(*carried, body->Object().Parent()))) {
            continue;
        }
        const Bounds bounds = body->WorldBounds();
        if (glm::distance(bounds.ClosestPoint(point), point) > radius + kBoneSlack) continue;
        // Deformed only near the box round one of its bones, which a bent limb leaves by little.
        const Mesh& mesh = *body->GetMesh();
        bool nearBone = false;
        for (size_t i = 0; i < mesh.bones.size() && !nearBone; ++i) {
            if (!mesh.bones[i].hasVertices) continue;
            const Mat4 toWorld = body->BoneToWorld(i);
            const Vec3 local = glm::inverse(toWorld) * Vec4(point, 1);
            const Vec3 swell = (radius + kBoneSlack) / ScaleOf(toWorld);
            const Bounds near{mesh.bones[i].bounds.min - swell, mesh.bones[i].bounds.max + swell};
            nearBone = near.ClosestPoint(local) == local;
        }
        if (!nearBone) continue;
        body->Deform(deformed_);
        if (Encloses(deformed_, mesh.indices, point, radius)) return body;
    }
    return nullptr;
}

LayerMask RigBrain::ObstaclesFor(const VirtualCamera& source) const {
    // A camera placed by hand, as in a cut scene, stands where it is put.
    return source.follow ? obstacleLayers : LayerMask{};
}

Vec3 RigBrain::Clear(const Vec3& anchor, const Vec3& wanted, float clearance,
                     const SceneObject* target, LayerMask obstacles) const {
    const Vec3 position = Physics::SlideSphere(anchor, wanted, clearance, shellLayers);
    const float reach = glm::distance(anchor, position);
    if (obstacles.bits == 0 || reach == 0) return position;
    const float free = Physics::SphereCast(anchor, position, clearance, obstacles) / reach;
    return Lerp(anchor, position,
                FreeOfMeshes(anchor, position, clearance, target, obstacles, std::min(free, 1.0f)));
}

float RigBrain::FreeOfMeshes(const Vec3& from, const Vec3& to, float radius,
                             const SceneObject* target, LayerMask obstacles, float free) const {
    // Not every piece that is drawn has a collider, nor one that fits it, so the meshes themselves
    // are heeded too: by a box round each piece, or round what each bone moves.
    Bounds way{glm::min(from, to) - radius, glm::max(from, to) + radius};
    // What stands out of the shell, as a pilaster, is drawn there too.
    const LayerMask drawnIn{obstacles.bits | shellLayers.bits};
    for (const Renderer* renderer : Service<Graphics>().renderers) {
        const auto* drawn = dynamic_cast<const MeshRenderer*>(renderer);
        if (!drawn || !drawn->IsLive() || !drawn->GetMesh() ||
            !drawnIn.Has(drawn->Object().layer) || IsWithin(drawn->Object(), target) ||
            std::ranges::none_of(drawn->materials, [](const Material& material) {
                return material.GetFloat("_Surface") != 1;
            })) {
            continue;
        }
        const Bounds bounds = drawn->WorldBounds();
        if (glm::any(glm::greaterThan(bounds.min, way.max)) ||
            glm::any(glm::lessThan(bounds.max, way.min))) {
            continue;
        }
        const Mesh& mesh = *drawn->GetMesh();
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(drawn);
        if (skinned && !mesh.bones.empty()) {
            // A body that the way starts in or beside, as its bones overlap, is heeded by its faces
            // as they are drawn.
            float body = 1;
            for (size_t i = 0; i < mesh.bones.size() && body > 0; ++i) {
                if (!mesh.bones[i].hasVertices) continue;
                const Mat4 toWorld = skinned->BoneToWorld(i);
                const Mat4 toLocal = glm::inverse(toWorld);
                const Vec3 start = toLocal * Vec4(from, 1);
                const Vec3 swell = radius / ScaleOf(toWorld);
                const Bounds beside{mesh.bones[i].bounds.min - swell,
                                    mesh.bones[i].bounds.max + swell};
                if (beside.ClosestPoint(start) == start) body = -1;
                body = std::min(body, SweepToBox(from, to, radius, mesh.bones[i].bounds, toLocal,
                                                 ScaleOf(toWorld)));
            }
            if (body < 0) {
                bodiesStartedIn_.push_back(skinned);
            } else {
                free = std::min(free, body);
            }
            continue;
        }
        const Mat4& toWorld = drawn->Object().WorldMatrix();
        const Mat4 toLocal = glm::inverse(toWorld);
        const Vec3 scale = ScaleOf(toWorld);
        const Vec3 start = toLocal * Vec4(from, 1);
        for (const Mesh::Piece& piece : mesh.Pieces()) {
            const Vec3 nearest = piece.box.ClosestPoint(start);
            if (nearest == start) {
                free = std::min(free, SweepInPiece(start, toLocal * Vec4(to, 1),
                                                   radius / std::max({scale.x, scale.y, scale.z}),
                                                   mesh, piece));
                continue;
            }
            // Beside a piece, as beside a curtain, a sphere that touches it already would pass
            // through: one as far as the gap is stops it.
            const float gap = glm::distance(nearest, start) * std::min({scale.x, scale.y, scale.z});
            free = std::min(free, SweepToBox(from, to, std::min(radius, gap * kBesideShare),
                                             piece.box, toLocal, scale));
        }
    }
    // Only once all else is heeded, as the place that it stops at must be out of the body too.
    for (const SkinnedMeshRenderer* body : bodiesStartedIn_) {
        body->Deform(deformed_);
        free = SweepOutOfBody(from, to, radius, deformed_, body->GetMesh()->indices, free);
    }
    bodiesStartedIn_.clear();
    return free;
}

Vec3 RigBrain::OffTheShell(const Vec3& target, float clearance, const SceneObject* own) const {
    // A wall and the skirting on it push the same way: each only as far as the others have not,
    // or the target would be taken twice as far, as into the tyres stacked in front of the wall.
    Vec3 moved{0};
    const auto push = [&](const Vec3& away, float by) {
        moved += away * std::max(by - glm::dot(moved, away), 0.0f);
    };
    for (const Vec3& way : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
        if (const std::optional<RayHit> hit =
                Physics::FirstHit({target, way}, clearance, shellLayers)) {
            push(hit->normal, clearance - hit->distance);
        }
    }
    for (const Renderer* renderer : Service<Graphics>().renderers) {
        const auto* drawn = dynamic_cast<const MeshRenderer*>(renderer);
        if (!drawn || !drawn->IsLive() || !drawn->GetMesh() ||
            dynamic_cast<const SkinnedMeshRenderer*>(drawn) ||
            !shellLayers.Has(drawn->Object().layer) || IsWithin(drawn->Object(), own)) {
            continue;
        }
        const Bounds bounds = drawn->WorldBounds();
        if (glm::distance(bounds.ClosestPoint(target), target) >= clearance) continue;
        const Mat4& toWorld = drawn->Object().WorldMatrix();
        const Vec3 local = glm::inverse(toWorld) * Vec4(target, 1);
        for (const Mesh::Piece& piece : drawn->GetMesh()->Pieces()) {
            const Vec3 nearest = Vec3(toWorld * Vec4(piece.box.ClosestPoint(local), 1));
            const float gap = glm::distance(nearest, target);
            // From inside a piece no side is the way out.
            if (gap > 1e-4f && gap < clearance) push((target - nearest) / gap, clearance - gap);
        }
    }
    // Never into the furniture beside it, as a drum that stands at the wall.
    const Vec3 pushed = target + moved;
    const float length = glm::length(moved);
    if (length < 1e-4f || obstacleLayers.bits == 0) return pushed;
    const float free =
        std::min(Physics::SphereCast(target, pushed, kPushRadius, obstacleLayers) / length, 1.0f);
    return Lerp(target, pushed,
                FreeOfMeshes(target, pushed, kPushRadius, own, obstacleLayers, free));
}

bool RigBrain::TouchesFace(const Vec3& point, float radius, const SceneObject* target,
                           LayerMask obstacles) const {
    // Not the shell's: its colliders keep the camera farther off, and the room round it is one
    // piece, whose every face this would test in every frame.
    const LayerMask furniture{obstacles.bits & ~shellLayers.bits};
    return AnyPieceAround(
        point, radius, target, furniture,
        [&](const Mesh& mesh, const Mesh::Piece& piece, const Mat4& toWorld) {
            return std::ranges::any_of(piece.triangles, [&](std::uint32_t first) {
                const auto at = [&](std::uint32_t k) {
                    return Vec3(toWorld * Vec4(mesh.points[mesh.indices[first + k]].position, 1));
                };
                const Vec3 closest = ClosestOnTriangle(point, at(0), at(1), at(2));
                return glm::distance(closest, point) < radius;
            });
        });
}

Vec3 RigBrain::OffFaces(const Vec3& anchor, const Vec3& place, float radius,
                        const SceneObject* target, LayerMask obstacles) const {
    // A little aside first, as a string is passed by a hair; then nearer along the way.
    const Vec3 way = place - anchor;
    const Vec3 across = glm::length(Flat(way)) > 1e-4f ? Normalized(glm::cross(kUp, way)) : kRight;
    const LayerMask solid{shellLayers.bits | obstacles.bits};
    for (const float aside : {2.0f, 4.0f}) {
        for (const Vec3& side : {across, -across, kUp, -kUp}) {
            const Vec3 moved = place + side * radius * aside;
            if (!Physics::SphereOverlaps(moved, radius, solid) &&
                !TouchesFace(moved, radius, target, obstacles)) {
                return moved;
            }
        }
    }
    for (int step = kBodySteps - 1; step > 0; --step) {
        const Vec3 nearer = Lerp(anchor, place, static_cast<float>(step) / kBodySteps);
        if (!TouchesFace(nearer, radius, target, obstacles)) return nearer;
    }
    return place;
}

bool RigBrain::InMeshBox(const Vec3& point, float radius, const SceneObject* target,
                         LayerMask obstacles) const {
    return AnyPieceAround(point, radius, target, LayerMask{obstacles.bits | shellLayers.bits},
                          [](const Mesh&, const Mesh::Piece&, const Mat4&) { return true; });
}

bool RigBrain::AnyPieceAround(
    const Vec3& point, float radius, const SceneObject* target, LayerMask layers,
    const std::function<bool(const Mesh&, const Mesh::Piece&, const Mat4&)>& holds) const {
    for (const Renderer* renderer : Service<Graphics>().renderers) {
        const auto* drawn = dynamic_cast<const MeshRenderer*>(renderer);
        if (!drawn || !drawn->IsLive() || !drawn->GetMesh() ||
            dynamic_cast<const SkinnedMeshRenderer*>(drawn) || !layers.Has(drawn->Object().layer) ||
            IsWithin(drawn->Object(), target) ||
            std::ranges::none_of(drawn->materials, [](const Material& material) {
                return material.GetFloat("_Surface") != 1;
            })) {
            continue;
        }
        const Bounds bounds = drawn->WorldBounds();
        if (glm::distance(bounds.ClosestPoint(point), point) > radius) continue;
        const Mat4& toWorld = drawn->Object().WorldMatrix();
        const Vec3 local = glm::inverse(toWorld) * Vec4(point, 1);
        const Vec3 swell = radius / ScaleOf(toWorld);
        const Mesh& mesh = *drawn->GetMesh();
        for (const Mesh::Piece& piece : mesh.Pieces()) {
            const Bounds swollen{piece.box.min - swell, piece.box.max + swell};
            if (swollen.ClosestPoint(local) == local && holds(mesh, piece, toWorld)) return true;
        }
    }
    return false;
}

std::optional<float> RigBrain::FreeTurn(const Vec3& anchor, const Vec3& wanted, float clearance,
                                        const SceneObject* target, LayerMask obstacles,
                                        float needed, float seconds) const {
    const bool steers = dynamic_cast<const FreeLookRig*>(Current()) != nullptr;
    const auto reach = [&](float turn) {
        const Vec3 place = anchor + glm::angleAxis(glm::radians(turn), kUp) * (wanted - anchor);
        return Clear(anchor, place, clearance, target, obstacles);
    };
    const auto frees = [&](float turn, const Vec3& reached) {
        // The cast from a target that stands in a piece's box heeds only the faces that it enters
        // by, so the free-look rig, which swings wherever the player flies, takes no turn into one.
        return glm::distance(anchor, reached) >= needed &&
               (turn == 0 || !steers || !InMeshBox(reached, clearance, target, obstacles));
    };
    // Back towards the view as placed where that is free, else on where it is, else the nearest
    // turn that frees it; each reached at a steady rate, so that the view swings and never jumps.
    // A view pressed onto its target, as when something is suddenly put in its way or its target
    // sinks into a body, would show the inside of what presses it on the way: it cuts there.
    // The walls only slide it along them, which shows nothing that it should not.
    const auto pressed = [&](float turn, const Vec3& reached) {
        const Vec3 place = anchor + glm::angleAxis(glm::radians(turn), kUp) * (wanted - anchor);
        return glm::distance(anchor, reached) < kTrappedWithin &&
               !IsWallPressed(anchor, place, clearance);
    };
    const Vec3 kept = reach(turn_);
    const bool trapped = pressed(turn_, kept);
    const float step = trapped ? kWholeTurn : (steers ? kSwingPerSecond : kTurnPerSecond) * seconds;
    const float back = turn_ > 0 ? std::max(turn_ - step, 0.0f) : std::min(turn_ + step, 0.0f);
    if (turn_ != 0 && frees(back, reach(back))) return back;
    if (turn_ != 0 && frees(turn_, kept)) return turn_;
    for (const float turn : kTurns) {
        if (!frees(turn, reach(turn))) continue;
        const float toward =
            turn > turn_ ? std::min(turn_ + step, turn) : std::max(turn_ - step, turn);
        // Nor does it swing through a place where it would be pressed so.
        return pressed(toward, reach(toward)) ? turn : toward;
    }
    return turn_ != 0 ? std::optional(turn_) : std::nullopt;
}

bool RigBrain::IsWallPressed(const Vec3& anchor, const Vec3& wanted, float clearance) const {
    const Vec3 slid = Physics::SlideSphere(anchor, wanted, clearance, shellLayers);
    return glm::distance(anchor, slid) < kTrappedWithin;
}

std::optional<Vec3> RigBrain::PastWhatPresses(const Vec3& anchor, const Vec3& wanted,
                                              float clearance, const SceneObject* target,
                                              LayerMask obstacles) const {
    // What presses it is as near as that, as the sphere of a cast beside a piece shrinks to the
    // gap.
    const float near = kTrappedWithin + 2 * clearance;
    const float length = glm::distance(anchor, wanted);
    if (!(length > near)) return {};
    // Never through the walls: in front of them, where they stand in the way.
    const float open = Physics::SphereCast(anchor, wanted, clearance, shellLayers);
    const Vec3 place = Lerp(anchor, wanted, std::min(open / length, 1.0f));
    const LayerMask solid{shellLayers.bits | obstacles.bits};
    if (glm::distance(anchor, place) < near || Physics::SphereOverlaps(place, clearance, solid) ||
        InMeshBox(place, clearance, target, obstacles)) {
        return {};
    }
    // From there, only what is at the target stops the way back.
    const Vec3 back = Clear(place, anchor, clearance, target, obstacles);
    if (glm::distance(back, anchor) > near) return {};
    return place;
}

Vec3 RigBrain::Rise(const Vec3& anchor, const Vec3& low, float needed, float clearance,
                    const SceneObject* target, LayerMask obstacles) const {
    const float lack = needed - glm::distance(anchor, low);
    if (lack <= 0) return low;
    const LayerMask solid{shellLayers.bits | obstacles.bits};
    const Vec3 high =
        Physics::SlideSphere(low, low + kUp * (lack * kRiseWhenCramped * dodge_), clearance, solid);
    if (obstacles.bits == 0) return high;
    return Lerp(low, high, FreeOfMeshes(low, high, clearance, target, obstacles));
}

Quat RigBrain::BlendUpright(const Quat& from, const Quat& to, float t) {
    const Vec3 start = ToEuler(from);
    const Vec3 end = ToEuler(to);
    // Once under way it keeps its way round, also when the target passes behind it.
    for (int axis = 0; axis < 3; ++axis) {
        blendTurn_[axis] += DeltaAngle(start[axis] + blendTurn_[axis], end[axis]);
    }
    return FromEuler(start + blendTurn_ * t);
}

RigBrain::View RigBrain::ViewInsideShell(const VirtualCamera& source, float seconds) {
    const SceneObject& wanted = source.Object();
    View view{wanted.Position(), wanted.Rotation(), source.fieldOfView};
    const Ref<SceneObject>& target = source.lookAt ? source.lookAt : source.follow;
    const float clearance = Clearance(*camera_, view.fieldOfView);
    const Vec3 anchor =
        target ? OffTheShell(target->Position(), clearance, target.Get()) : view.position;

    const LayerMask obstacles = ObstaclesFor(source);
    const LayerMask solid{shellLayers.bits | obstacles.bits};
    const std::optional<RayHit> overhead = Physics::FirstHit({anchor, kUp}, kHeadroom, solid);
    const float dodge = overhead ? -1 : 1;
    dodge_ = std::clamp(dodge_ + dodge * kDodgePerSecond * seconds, -1.0f, 1.0f);
    // Under furniture, as beneath the bottom shelf of a rack or a kitchen island's top, a view from
    // above would look through it, and one from below is pressed onto the floor: it comes to its
    // target's height, at its distance, from where the way out at the side is open.
    const bool covered = target && overhead && obstacles.Has(overhead->collider->Object().layer);
    under_ = std::clamp(under_ + (covered ? 1.0f : -1.0f) * kDodgePerSecond * seconds, 0.0f, 1.0f);
    if (target && under_ > 0) {
        const Vec3 flat = Flat(view.position - anchor);
        const Vec3 facing = Flat(view.rotation * kForward);
        const Vec3 back = glm::length(flat) > 1e-3f     ? Normalized(flat)
                          : glm::length(facing) > 1e-3f ? -Normalized(facing)
                                                        : -kForward;
        const Vec3 level = anchor + back * glm::distance(anchor, view.position);
        view.position = Lerp(view.position, level, under_);
        const Vec3 look = target->Position() - view.position;
        if (glm::length(look) > 1e-3f) {
            view.rotation = glm::slerp(view.rotation, LookRotation(look, kUp), under_);
        }
    }

    Vec3 position = Clear(anchor, view.position, clearance, target.Get(), obstacles);
    const float distance = glm::distance(anchor, view.position);
    const float needed = std::min(distance, kCrampedDistance);
    // Also the free-look rig's camera swings, though its heading is where the player flies: rising
    // over the mosquito would look at the floor. The heading may then turn after it.
    if (target) {
        const float lacked = needed - glm::distance(anchor, position);
        const std::optional<float> turn = lacked > 0 || turn_ != 0
                                              ? FreeTurn(anchor, view.position, clearance,
                                                         target.Get(), obstacles, needed, seconds)
                                              : 0.0f;
        turn_ = turn.value_or(0);
        if (turn_ != 0) {
            const Quat round = glm::angleAxis(glm::radians(turn_), kUp);
            view.position = anchor + round * (view.position - anchor);
            view.rotation = round * view.rotation;
            position = Clear(anchor, view.position, clearance, target.Get(), obstacles);
        }
    } else {
        turn_ = 0;
    }
    // Pressed onto what it is pressed by, it would rise from that face: it rises from its target.
    const bool trapped = target && glm::distance(anchor, position) < kTrappedWithin &&
                         !IsWallPressed(anchor, view.position, clearance);
    if (trapped) position = anchor;
    position = Rise(anchor, position, needed, clearance, target.Get(), obstacles);
    if (target) {
        const float near = NearPlaneReach(*camera_, view.fieldOfView) * kNearPlaneMargin;
        if (TouchesFace(position, near, target.Get(), obstacles)) {
            position = OffFaces(anchor, position, near, target.Get(), obstacles);
        }
        if (glm::distance(anchor, position) < kTrappedWithin) {
            position = PastWhatPresses(anchor, view.position, clearance, target.Get(), obstacles)
                           .value_or(position);
        }
    }
    const Vec3 shift = position - view.position;
    if (target && glm::length(shift) > 1e-4f) {
        // The nearer it is pressed to its target, the more it looks at the target itself, which
        // would otherwise drop out of the picture below the point that the view aims at.
        const Vec3 aim = view.position + view.rotation * kForward * (distance + kAimBeyond);
        const Vec3 at = target->Position();
        const float kept = Pressed(glm::distance(at, position), distance);
        const Vec3 look = Lerp(at, aim, kept) - position;
        if (glm::length(look) > 1e-3f) view.rotation = LookRotation(look, kUp);
    }
    view.position = position;
    return view;
}

}  // namespace Engine
