#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/DynamicRenderer.h"

namespace Engine {

/// Emits and draws small sprites; see docs/animation.md. Playing and stopping take in the systems
/// on the objects below it, so one reference drives a whole effect.
class ParticleSystem final : public DynamicRenderer, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts emitting from the beginning, unless it is emitting already. On an inactive object it
    /// does nothing.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();

    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;
    void Build(Geometry& geometry, const View& view) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

    void Begin();
    void EmitFor(float seconds);
    void Emit(const Vec3& worldShift, float age);
    /// A place of birth and a direction, in the object's space.
    Ray Launch();
    float ObjectScale() const;
    float HalfSize(const Particle& particle) const;

    std::vector<Particle> particles_;
    RandomSource random_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float roundTime_ = 0;
    /// The fraction of a particle that the rates have gathered.
    float owed_ = 0;
    std::optional<Vec3> lastPosition_;
};

}  // namespace Engine
