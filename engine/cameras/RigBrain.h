#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Callback.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Camera;
class SkinnedMeshRenderer;

/// Gives the camera on its object the view of the winning virtual camera, blending from one to the
/// next. With no live virtual camera the view stays as it is.
class RigBrain : public Component {
public:
    static void Describe(TypeBuilder<RigBrain>& type);

    float blendSeconds = 0.8f;
    /// Also places the cameras before each physics step, for code that steers by them there. What
    /// the steps do to a rig is then drawn interpolated, like a body.
    bool updateInPhysicsStep = false;
    /// The solid colliders that the camera and its near plane stay clear of.
    LayerMask shellLayers = LayerMask::Of({10});
    /// The solid colliders and meshes that the camera of a virtual camera with `follow` comes in
    /// front of when the view's spot lies behind them. It is cast as a sphere from its target.
    LayerMask obstacleLayers;

    /// Run each frame once the camera stands where the frame shows it, as by what clears the way
    /// to its target: run earlier, that would judge the way from where the camera stood before.
    Callback<void()> shown;

    /// The virtual camera that it shows or is blending to; null when there has been none.
    VirtualCamera* Current() const { return current_.Get(); }
    bool IsBlending() const { return blend_ < 1; }
    /// How far a cramped camera has swung round its target from where its virtual camera placed
    /// it, in degrees.
    float Swing() const { return turn_; }
    /// Counts that much of the swing as made by the virtual camera, whose heading has just turned
    /// by as much: the picture stays as it is.
    void TakeSwing(float degrees) { turn_ -= degrees; }
    /// The next change of view cuts rather than blends, as to the view of something that has just
    /// been moved across the room, which a blend would show from afar.
    void CutToNext() { cutToNext_ = true; }

private:
    friend class CameraRigs;

    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void Show(VirtualCamera& winner, float seconds, float lag);
    /// By Euler angles, which keeps the horizon level where the shortest turn would roll it.
    Quat BlendUpright(const Quat& from, const Quat& to, float t);
    View ViewInsideShell(const VirtualCamera& source, float seconds);
    LayerMask ObstaclesFor(const VirtualCamera& source) const;
    /// Where the camera stands that is pushed from the anchor towards the wanted place: slid along
    /// the shell, and in front of the first obstacle, of which the target is none.
    Vec3 Clear(const Vec3& anchor, const Vec3& wanted, float clearance, const SceneObject* target,
               LayerMask obstacles) const;
    /// Where a camera that is pressed closer than `needed` to its target stands once it has risen
    /// (or sunk) from `low` to look over it.
    Vec3 Rise(const Vec3& anchor, const Vec3& low, float needed, float clearance,
              const SceneObject* target, LayerMask obstacles) const;
    /// The turn about its target, in degrees, that frees a cramped camera; null when no turn does.
    std::optional<float> FreeTurn(const Vec3& anchor, const Vec3& wanted, float clearance,
                                  const SceneObject* target, LayerMask obstacles, float needed,
                                  float seconds) const;
    /// Whether a sphere there is in a body on those layers, or on its skin, as drawn, other than
    /// `own`'s, as the mosquito's.
    bool InBody(const Vec3& point, float radius, LayerMask obstacles,
                const SceneObject* own) const {
        return BodyAround(point, radius, obstacles, own) != nullptr;
    }
    /// The body as drawn that the point, or a sphere round it, is in, deformed into `deformed_`;
    /// not `own`'s, nor one that `carried` hangs from, as the human whom the mosquito bites.
    const SkinnedMeshRenderer* BodyAround(const Vec3& point, float radius, LayerMask obstacles,
                                          const SceneObject* own,
                                          const SceneObject* carried = nullptr) const;
    /// Whether the shell itself stands that close to the target on the way.
    bool IsWallPressed(const Vec3& anchor, const Vec3& wanted, float clearance) const;
    /// For a view pressed onto its target by something at the target, as a prop that it has just
    /// put down or the bars that it clings to: the place past it, when that is clear and nothing
    /// else stands in the way. The view then looks past it, as a player looks past a lamp post.
    std::optional<Vec3> PastWhatPresses(const Vec3& anchor, const Vec3& wanted, float clearance,
                                        const SceneObject* target, LayerMask obstacles) const;
    /// Where the casts for a target start: moved off the shell, and off what is drawn on it with
    /// no collider, as a skirting that the target flies half in, until a sphere there is clear.
    Vec3 OffTheShell(const Vec3& target, float clearance, const SceneObject* own) const;
    /// Whether a sphere there touches a face of a mesh on those layers, other than a body's. The
    /// casts heed the boxes round pieces, and inside a box only the faces that a ray meets: a
    /// thin thing as a string passes beside the ray.
    bool TouchesFace(const Vec3& point, float radius, const SceneObject* target,
                     LayerMask obstacles) const;
    /// For a place where the near plane touches a face: one a little aside where it does not, or
    /// else the farthest of a few along the way from the anchor; the place itself when none is.
    Vec3 OffFaces(const Vec3& anchor, const Vec3& place, float radius, const SceneObject* target,
                  LayerMask obstacles) const;
    /// Whether some piece of a solid mesh on those layers, other than the target's or a body's,
    /// has a box that a sphere there meets, and `holds` for it.
    bool AnyPieceAround(
        const Vec3& point, float radius, const SceneObject* target, LayerMask layers,
        const std::function<bool(const Mesh&, const Mesh::Piece&, const Mat4&)>& holds) const;
    /// Whether a sphere there meets the box round a piece of a mesh on those layers.
    bool InMeshBox(const Vec3& point, float radius, const SceneObject* target,
                   LayerMask obstacles) const;
    /// The part of the way that a sphere goes before it meets a mesh on those layers.
    /// With the part that it may go at most.
    float FreeOfMeshes(const Vec3& from, const Vec3& to, float radius, const SceneObject* target,
                       LayerMask obstacles, float free = 1) const;

    Ref<Camera> camera_;
    /// The points of the body that a way starts in, as drawn.
    mutable std::vector<Mesh::Point> deformed_;
    mutable std::vector<const SkinnedMeshRenderer*> bodiesStartedIn_;
    Ref<VirtualCamera> current_;
    View blendFrom_;
    Vec3 blendTurn_;
    /// With a target, `blendFrom_.position` is from the target too, and this is where the view
    /// looked when the blend began.
    Vec3 blendAim_;
    float blend_ = 1;
    /// Which way a cramped camera gives way, from 1 for up to -1 for down.
    float dodge_ = 1;
    /// How far a view from above has come down to its target's height, from 0 to 1, as furniture
    /// stands over the target.
    float under_ = 0;
    /// How far a cramped camera has turned round its target, in degrees.
    float turn_ = 0;
    bool hasShown_ = false;
    bool cutToNext_ = false;
};

}  // namespace Engine
