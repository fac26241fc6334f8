/*
 * Simulates particles on the CPU and draws them as quads that face the camera. `Begin` starts a
 * round; `OnLateFrame` then moves and ages the living, removes the dead and lets `EmitFor` work
 * out how many births fell due. `Emit` takes a place and direction from `Launch` and stores the
 * particle in the object's space, or in the world's if `worldSpace` is set. Whatever reads
 * `particles_` has to keep to that same space, as `WorldBounds` and `Build` do. Stopping ends the
 * births only, so the last particles live out their time.
 */
#include "engine/particles/ParticleSystem.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Reads the factors as evenly spaced keys with straight lines between them; none means 1. With {0,
// 1, 0} and `t` 0.75 the place is 1.5, halfway between the second and third key, which gives 0.5.
// At `t` 1 the next key is held to the last.
float Along(const std::vector<float>& factors, float t) {
    if (factors.empty()) return 1;
    const float place = Clamp01(t) * static_cast<float>(factors.size() - 1);
    const auto key = static_cast<size_t>(place);
    return Lerp(factors[key], factors[std::min(key + 1, factors.size() - 1)],
                place - static_cast<float>(key));
}

template <class Visit>
void ForEachSystem(SceneObject& top, Visit visit) {
    top.Walk([&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
        }
    });
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<DynamicRenderer>()
        .Field("playOnActivation", &ParticleSystem::playOnActivation)
        .Field("looping", &ParticleSystem::looping)
        .Field("unscaledTime", &ParticleSystem::unscaledTime)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("delay", &ParticleSystem::delay)
        .Field("duration", &ParticleSystem::duration)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("ratePerUnit", &ParticleSystem::ratePerUnit)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("center", &ParticleSystem::center)
        .Field("radius", &ParticleSystem::radius)
        .Field("spread", &ParticleSystem::spread)
        .Field("life", &ParticleSystem::life)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("colors", &ParticleSystem::colors)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("orbit", &ParticleSystem::orbit)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("lift", &ParticleSystem::lift);
}

void ParticleSystem::Play() {
    // A system that is already emitting, or is not live, is left as it is by `Begin`.
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::OnCreated() {
    // The object's id is the seed, not the clock.
    random_ = RandomSource(static_cast<std::uint64_t>(Object().Id()));
}

void ParticleSystem::OnActivated() {
    DynamicRenderer::OnActivated();
    if (playOnActivation) Begin();
}

void ParticleSystem::OnDeactivated() {
    DynamicRenderer::OnDeactivated();
    // Cleared so that `Begin` works again after the next activation.
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Begin() {
    if (emitting_ || !IsLive()) return;
    emitting_ = true;
    burstDue_ = true;
    // Counts up from below 0, so a delay of 0.5 starts at -0.5 and births wait until it has passed
    // 0.
    roundTime_ = -delay;
    owed_ = 0;
    // An effect is as a rule put in its place after it has been started.
    lastPosition_.reset();
    particles_.reserve(maxParticles);
}

void ParticleSystem::OnLateFrame() {
    // A system that has stopped keeps running until its last particle is gone.
    if (!emitting_ && particles_.empty()) return;
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (seconds <= 0) return;

    // Particles in the object's space need the world's down turned into that space, or gravity
    // would tilt with the object.
    const Vec3 down = worldSpace ? -kUp : glm::inverse(Object().Rotation()) * -kUp;
    const Vec3 pull = down * (gravity * seconds);
    // An exponential, so that two short frames slow a particle as much as one long frame. A `drag`
    // of 1 over 0.1 s keeps about 0.9 of the speed.
    const float kept = std::exp(-drag * seconds);
    const Quat turn = FromEuler({0, worldSpace ? 0 : orbit * seconds, 0});
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = turn * (particle.velocity * kept + pull);
        // Turning the place as well as the velocity carries particles round the axis instead of
        // merely bending their flight.
        particle.position = turn * particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the removal, which makes room under `maxParticles`, and after the moving, since
    // `Emit` itself advances the newborn by their age.
    if (emitting_) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    const Vec3 position = Object().Position();
    const Vec3 back = lastPosition_.value_or(position) - position;
    // Kept up to date during the delay too, so that a move made then does not pay for births
    // later.
    lastPosition_ = position;
    roundTime_ += seconds;
    if (roundTime_ <= 0) return;

    if (std::exchange(burstDue_, false)) {
        for (int i = 0; i < burst; ++i) Emit({}, 0);
    }
    // What is left of `owed_` after a frame is below 1, so the loop is entered only when `due` is
    // above 0 and the division holds. If 5 fall due with nothing left over, they are born 4/5,
    // 3/5, 2/5, 1/5 and 0 of the frame ago.
    const float due = rate * seconds + ratePerUnit * glm::length(back);
    // Each is born where and when it fell due, so that a fast stream shows no clumps.
    for (owed_ = std::min(owed_ + due, static_cast<float>(maxParticles)); owed_ >= 1;) {
        owed_ -= 1;
        const float ago = Clamp01(owed_ / due);
        Emit(back * ago, seconds * ago);
    }

    if (roundTime_ < duration) return;
    // Subtracted, not reset, so a round of 1 s that ends at 1.02 leaves 0.02 to the next. The
    // delay is not repeated.
    roundTime_ -= duration;
    burstDue_ = true;
    emitting_ = looping;
}

// Draws a starting place and a direction of length 1, both in the object's space.
Ray ParticleSystem::Launch() {
    const float around = random_.Range(0.0f, kFullTurn);
    const Vec3 side{std::cos(around), std::sin(around), 0};
    const float part = random_.Range(0.0f, 1.0f);

    if (shape == EmitterShape::Sphere || shape == EmitterShape::Shell) {
        const float z = random_.Range(-1.0f, 1.0f);
        // An even `z` together with an even angle spreads the directions evenly over the sphere,
        // without crowding at the poles.
        const Vec3 outwards = side * std::sqrt(1 - z * z) + kForward * z;
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw
        // of 0.5 lands at 0.79 of the radius.
        const float reach = shape == EmitterShape::Shell ? 1 : std::cbrt(part);
        return {center + outwards * (radius * reach), outwards};
    }
    // The same for a disc, whose area grows with the square.
    const float reach = shape == EmitterShape::Ring ? 1 : std::sqrt(part);
    // The lean grows with the distance from the axis. With a `spread` of 30, a draw of 0.25 starts
    // at half the radius and leans by 15 degrees.
    const float tilt = glm::radians(spread) * reach;
    return {center + side * (radius * reach), kForward * std::cos(tilt) + side * std::sin(tilt)};
}

void ParticleSystem::Emit(const Vec3& worldShift, float age) {
    if (std::ssize(particles_) >= maxParticles) return;
    const auto draw = [this](const Vec2& range) { return random_.Range(range.x, range.y); };
    const Ray launch = Launch();
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * draw(speed),
                      .age = age,
                      .life = draw(life),
                      .size = draw(size),
                      .rotation = draw(rotation),
                      .spin = draw(spin),
                      .color = kWhite};
    // Also keeps the later divisions by `life` from dividing by 0.
    if (particle.life <= 0) return;
    if (!colors.empty()) particle.color = colors[random_.Range(0, static_cast<int>(colors.size()))];

    // Catches up on the part of the frame since its birth, in a straight line without gravity or
    // drag.
    particle.position += particle.velocity * age;
    if (worldSpace) {
        // The shift applies only here, because particles in the object's space move along with the
        // object anyway.
        particle.position = Object().PointToWorld(particle.position) + worldShift;
        // The 0 leaves out the object's position, so only rotation and scale act on the velocity.
        particle.velocity = Object().WorldMatrix() * Vec4(particle.velocity, 0);
        // Scaled once at birth; `Build` therefore uses a scale of 1 in world space.
        particle.size *= ObjectScale();
    }
    particles_.push_back(particle);
}

float ParticleSystem::ObjectScale() const {
    // The length of the matrix's first column, so the scale along x stands for all three.
    return glm::length(Vec3(Object().WorldMatrix()[0]));
}

float ParticleSystem::HalfSize(const Particle& particle) const {
    return 0.5f * particle.size * Along(sizeOverLife, particle.age / particle.life);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {Object().Position(), Object().Position()};
    Bounds bounds{particles_.front().position, particles_.front().position};
    for (const Particle& particle : particles_) {
        // Covers the picture however it is turned: a corner lies at most the sum of both half
        // sides away. With a half size of 0.05 and a `stretch` of 3, the reach is 0.2 and the
        // corner is 0.158 away. `lift` is added because `Build` moves the picture by that much.
        const Vec3 reach(HalfSize(particle) * (1 + std::max(stretch, 1.0f)) + lift);
        bounds.Include(particle.position - reach);
        bounds.Include(particle.position + reach);
    }
    return worldSpace ? bounds : bounds.Transformed(Object().WorldMatrix());
}

void ParticleSystem::Build(Geometry& geometry, const View& view) const {
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object().WorldMatrix();
    const float scale = worldSpace ? 1 : ObjectScale();
    for (const Particle& particle : particles_) {
        Vec3 place = toWorld * Vec4(particle.position, 1);
        if (lift > 0) place += view.Towards(place) * lift;
        const float half = HalfSize(particle) * scale;
        const Color color = particle.color * colorOverLife.At(particle.age / particle.life);
        if (stretch > 0) {
            const Vec3 way = Normalized(Vec3(toWorld * Vec4(particle.velocity, 0)));
            // At right angles to both the flight and the line to the camera, so the long picture
            // shows its broad side.
            const Vec3 across = Normalized(glm::cross(way, view.Towards(place)));
            geometry.AddQuad(place, way * (half * stretch), across * half, color);
        } else {
            const float angle = glm::radians(particle.rotation + particle.spin * particle.age);
            // Both carry the half size, so the two edges passed on stay equally long and at right
            // angles at any angle. At 0 they are simply `right` and `up`.
            const float c = std::cos(angle) * half;
            const float s = std::sin(angle) * half;
            geometry.AddQuad(place, view.right * c + view.up * s, view.up * c - view.right * s,
                             color);
        }
    }
}

}  // namespace Engine
