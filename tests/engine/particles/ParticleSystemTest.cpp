/*
 * Checks how particle systems emit, stop, move and fall, by counting their particles and measuring
 * their bounds after a set time. Load builds an object with a single system from a few JSON
 * fields; the first test uses a template with a child system instead. A size of 0 makes the bounds
 * enclose the bare particle positions, so they can be compared with exact numbers.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

class Particles : public EngineTest {
protected:
    ParticleSystem& Load(const std::string& fields) {
        // The fields are spliced in behind a comma, so they must be a non-empty list of members
        // without braces.
        LoadObjects(R"({"name": "Effect", "components": [{"type": "ParticleSystem", )" + fields +
                    "}]}");
        return Find<ParticleSystem>("Effect");
    }
};

TEST_F(Particles, AStoppedEffectLetsItsParticlesFinishAndTakesItsChildrenAlong) {
    LoadObjects(R"({"name": "Spray", "template": "templates/effects/spray.json"})");
    auto& spray = Find<ParticleSystem>("Spray");
    auto& droplets = Find<ParticleSystem>("Droplets");
    Run(0.5s);
    EXPECT_EQ(spray.ParticleCount(), 0);

    spray.Play();
    Run(2s);
    EXPECT_NEAR(spray.WorldBounds().max.z, 5, 1);
    spray.Stop();
    Step();
    // Stopping lets live particles finish, so the child still has some after a frame. Were it to
    // go on emitting, the sum below could not reach 0.
    EXPECT_GT(droplets.ParticleCount(), 0);
    Run(1.2s);
    EXPECT_EQ(spray.ParticleCount() + droplets.ParticleCount(), 0);
}

TEST_F(Particles, ABurstComesOnceForEachShowingAndLeavesTheGamesRandomNumbersAlone) {
    ParticleSystem& system = Load(R"("burst": 5, "duration": 0.1, "life": 3, "speed": [1, 2])");
    // A copy, not a reference: it keeps the state from before the effect ran. The speed range
    // makes the system draw random numbers, and the game's next number must still equal the
    // copy's.
    RandomSource untouched = Service<RandomSource>();
    Run(1s);
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_FALSE(system.IsEmitting());
    system.Object().SetActive(false);
    system.Object().SetActive(true);
    Step();
    // The first five would live for 3 s and are just 1 s old, so a count of 5 and not 10 shows
    // that hiding removed them.
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_EQ(Random::Range(0, 1000000), untouched.Range(0, 1000000));
}

TEST_F(Particles, TheRateHoldsAtAnyFrameRateUpToTheLimit) {
    // At 0.004 s a frame earns 0.12 of a particle, so the fraction must be carried over; at 0.1 s
    // it earns 3. Either way 2 s give 60. After 4 s it would be 120, but the limit holds it at 70,
    // and with a life of 9 s none has died.
    for (const float seconds : {0.004f, 0.1f}) {
        frameTime = seconds;
        ParticleSystem& system =
            Load(R"("rate": 30, "looping": true, "life": 9, "maxParticles": 70)");
        Run(2s);
        EXPECT_NEAR(system.ParticleCount(), 60, 1);
        Run(2s);
        EXPECT_EQ(system.ParticleCount(), 70);
    }
}

TEST_F(Particles, ATrailInWorldSpaceFillsThePathButNotTheJumpToItsStart) {
    ParticleSystem& system = Load(R"("ratePerUnit": 10, "worldSpace": true, "size": 0)");
    system.Object().SetPosition({50, 0, 0});
    Step();
    system.Object().SetPosition({52, 0, 0});
    Step();
    EXPECT_EQ(system.ParticleCount(), 20);
    // Moving 2 units at 10 per unit gives 20 particles, the first one spacing past the start. The
    // jump to x = 50 before the first frame gives none.
    EXPECT_NEAR(system.WorldBounds().min.x, 50.1, 0.01);
}

TEST_F(Particles, GravityPullsDownHoweverTheObjectIsTurned) {
    ParticleSystem& system = Load(R"("burst": 1, "gravity": 2, "life": 2, "size": 0)");
    system.Object().SetEuler({90, 30, 0});
    Run(1s);
    // Half of 2 times 1 s squared is a fall of 1, straight down in world space despite the turned
    // object.
    EXPECT_THAT(system.WorldBounds().Center(), IsNear(Vec3(0, -1, 0), 0.05f));
}

}  // namespace
