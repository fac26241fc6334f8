/*
 * Checks path finding and walking on a navigation mesh, in a small room built from boxes and in
 * the real room models. A NavMesh component gathers the floor and obstacles, Navigation answers
 * point queries on it, and a NavAgent plans a path with SetDestination and follows it frame by
 * frame. Furnish builds the common scene and hands back an agent that stands left of the wardrobe.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "tests/support/Boxes.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

struct NavigationTest : EngineTest {
    /// A room with a wardrobe in its middle and a table top, too low to pass, beside that.
    static NavAgent& Furnish() {
        // Made before any box exists, and one test queries the mesh without a Step, so the
        // geometry must be collected later than here.
        Make<NavMesh>();
        AddRoom();
        AddBox({0, 3, 0}, {4, 6, 4});
        AddBox({0, 2, 4}, {4, 0.2f, 4});
        // This trigger surrounds the agent's starting point. It must not cut a hole into the mesh,
        // or the agent would have nowhere to stand.
        AddBox({-6, 1, 0}, Vec3(2)).isTrigger = true;
        auto& agent = Make<NavAgent>();
        agent.Object().SetPosition({-6, 0, 0});
        agent.speed = 2;
        return agent;
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundFurnitureFacingItsWayAtAnyFrameRate) {
    for (const int rate : {30, 144}) {
        Restart();
        frameTime = 1.0f / rate;
        NavAgent& agent = Furnish();
        const SceneObject& walker = agent.Object();
        ASSERT_TRUE(agent.SetDestination({6, 1, 0}));
        // Wardrobe and table together block z from -2 to 6, so the short way leads past z = -2
        // with some clearance: roughly 4.2 + 5.4 + 4.2.
        EXPECT_NEAR(agent.RemainingDistance(), 13.8f, 0.4f);

        float seconds = 0;
        for (; agent.RemainingDistance() > 0 && seconds < 20; seconds += frameTime) {
            const Vec3 facing = walker.Forward();
            const Vec3 from = walker.Position();
            Step();
            // The sphere rides 2 above the floor, where the wardrobe and the table top would be
            // hit. Triggers are left out of overlaps, so the one at the start does no harm.
            ASSERT_FALSE(Physics::SphereOverlaps(walker.Position() + 2.0f * kUp, 0.5f));
            ASSERT_LE(Angle(facing, walker.Forward()), agent.turnSpeed * frameTime + 0.1f);
            // The first half second is exempt, since the agent starts out facing elsewhere and has
            // to turn first.
            if (seconds > 0.5f) ASSERT_LT(Angle(walker.Position() - from, walker.Forward()), 45);
        }
        EXPECT_THAT(walker.Position(), IsNear(Vec3(6, 0, 0)));
        // At speed 2 the 13.8 units alone take 6.9 s; the same total must come out at 30 and at
        // 144 frames per second.
        EXPECT_NEAR(seconds, 7.2f, 0.25f);
    }
}

TEST_F(NavigationTest, StoppingKeepsThePathAndBeingMovedPlansItAnew) {
    NavAgent& agent = Furnish();
    SceneObject& walker = agent.Object();
    agent.stoppingDistance = 1;
    agent.isStopped = true;
    agent.SetDestination({-6, 0, -8});
    walker.SetEuler({0, 30, 0});
    Run(1s);
    EXPECT_NEAR(agent.RemainingDistance(), 8, 1e-3f);
    EXPECT_NEAR(walker.Euler().y, 30, 1e-3f);

    // The path was planned from x = -6. After the jump it has to start from x = 6, and with a
    // stopping distance of 1 the walk ends at -6 + 1 = -5.
    walker.SetPosition({6, 0, -8});
    agent.isStopped = false;
    EXPECT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= agent.stoppingDistance; }));
    EXPECT_THAT(walker.Position(), IsNear(Vec3(-5, 0, -8), 0.01f));
}

TEST_F(NavigationTest, TheInsideOfFurnitureIsNotPartOfTheMesh) {
    Furnish();
    EXPECT_THAT(Navigation::SamplePosition({-6, 0, 0}, 1).value(), IsNear(Vec3(-6, 0, 0)));
    // The nearest walkable point is about 2.2 away, beyond the search radius of 1, while
    // ClosestEdge has no such limit and finds it at 2.7.
    EXPECT_FALSE(Navigation::SamplePosition({0.5f, 0, 0}, 1));
    EXPECT_THAT(Navigation::ClosestEdge({0.5f, 0, 0}).value(), IsNear(Vec3(2.7f, 0, 0), 0.3f));
    EXPECT_THAT(Navigation::ClosestEdge({8, 0, 0}).value(), IsNear(Vec3(9.3f, 0, 0), 0.2f));
    // A point far outside the room gets the same edge as one just inside it.
    EXPECT_THAT(Navigation::ClosestEdge({90, 0, 0}).value(), IsNear(Vec3(9.3f, 0, 0), 0.2f));
}

TEST_F(NavigationTest, EveryStopInTheRealRoomsCanBeReached) {
    for (const std::string room : {"living_room", "study", "kitchen", "bedroom", "workshop"}) {
        LoadObjects(
            R"({"name": "Room", "components": [{"type": "NavMesh"}], "model": "models/rooms/)" +
            room + R"(.glb"})");
        auto& agent = Make<NavAgent>();
        agent.speed = 4;
        agent.Object().SetPosition(Find("spot_human").Position());
        // The stops are visited in turn, so each path starts where the last one ended. Reaching a
        // distance of exactly 0 is not enough: the spot itself must lie on the mesh, or the agent
        // would halt beside it.
        for (int stop = 1; stop <= 5; ++stop) {
            const Vec3 spot = Find("spot_walk_" + std::to_string(stop)).Position();
            agent.SetDestination(spot);
            EXPECT_TRUE(RunUntil([&] { return agent.RemainingDistance() == 0; }));
            EXPECT_THAT(agent.Object().Position(), IsNear(spot, 0.05f)) << room << " " << stop;
        }
    }
}

TEST_F(NavigationTest, WithoutAFloorNothingIsFoundAndItIsSaidOnce) {
    Make<NavMesh>();
    AddBox({0, 3, 0}, Vec3(1));
    Step();
    ExpectError("no floor");
    EXPECT_FALSE(Make<NavAgent>().SetDestination({1, 0, 0}));
    EXPECT_FALSE(Navigation::ClosestEdge({}));
}

}  // namespace
