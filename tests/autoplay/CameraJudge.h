#pragma once

#include <bitset>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class MeshRenderer;
}  // namespace Engine

namespace Autoplay {

/// Counts the frames in which the camera shows what a player should never see. It judges by the
/// meshes as they are drawn, not by the colliders that the camera itself heeds.
class CameraJudge {
public:
    struct Figures {
        /// The camera, or its near plane, in a solid mesh or a human's body.
        int inside = 0;
        /// Frames in which the mosquito flies at the player's command, and of those, the ones in
        /// which some of it is off the screen.
        int played = 0;
        int offScreen = 0;
        /// See-through meshes over more than a third of the screen.
        int seeThrough = 0;
    };

    /// Call after each frame of a scene with a mosquito; `inPlay` when it flies under control.
    void Watch(bool inPlay);
    const Figures& Counts() const { return figures_; }
    /// What the camera was in, or the see-through meshes that covered the most, and in how many
    /// frames.
    struct Culprit {
        int frames = 0;
        /// Where it first happened, to find it again in a run of the same seed.
        double firstSeconds = 0;
        Vec3 camera{0};
        Vec3 mosquito{0};
        /// The view that the camera shows, by name and by where it would be with nothing in the
        /// way.
        std::string shot;
        Vec3 wanted{0};
    };
    const std::map<std::string, Culprit>& Culprits() const { return culprits_; }
    /// What the last frame watched showed for the first time, if anything.
    const std::string& FoundNew() const { return foundNew_; }

    /// Exposed for the tests: whether a point or its near-plane sphere is in the mesh.
    static bool IsInside(const Engine::MeshRenderer& renderer, const Vec3& point, float clearance);
    /// The part of the view that the renderer covers, on a coarse grid.
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;
    using Cells = std::bitset<kColumns * kRows>;
    static void Cover(const Engine::MeshRenderer& renderer, const Engine::Mat4& worldToClip,
                      Cells& cells);
    static bool IsWhollyInView(const Engine::MeshRenderer& renderer,
                               const Engine::Mat4& worldToClip);

private:
    bool CameraIsInside(const Engine::Camera& camera);
    bool MosquitoIsOffScreen(const Engine::Camera& camera);
    bool SeeThroughCovers(const Engine::Camera& camera);
    void Blame(const std::string& what, const Engine::Camera& camera);

    Figures figures_;
    std::map<std::string, Culprit> culprits_;
    std::string foundNew_;
};

}  // namespace Autoplay
