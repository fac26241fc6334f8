/*
 * Throws a ball in a bare room and compares its flight with the previewed curve. Arm builds the
 * hand, the curve and the ball from JSON, then makes one step so that the preview is drawn before
 * a test reads it. The ball notes each place where it is told it has hit, which gives the tests a
 * landing point to compare.
 */
#include "game/GameTypes.h"
#include "game/throwing/ProjectileThrower.h"
#include "tests/support/Boxes.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Velt;

struct Ball : ThrowableItem {
    void HitPosition(const Vec3& pos) override { hits.push_back(pos); }
    std::vector<Vec3> hits;
};

struct ThrowingTest : EngineTest {
    void Register(TypeRegistry& types) override {
        Velt::RegisterTypes(types);
        // Added to the game's own types so that the JSON below can create a Ball by name.
        types.Add<Ball>();
    }
    ProjectileThrower& Arm() {
        // The ball's file is written before the hand that names it as its template is loaded.
        WriteAsset("ball.json", R"({"name": "Ball", "components": [{"type": "Ball", "rb": "."},
            {"type": "RigidBody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.05}]})");
        LoadObjects(
            R"({"name": "Hand", "position": [0, 2, 0], "rotation": [-30, 0, 0], "components": [
            {"type": "ProjectileThrower", "isUseTrajectory": true, "trajectoryPredictor": "/Arc",
             "throwableItemTemplate": "ball.json", "throwPosition": ".", "timeDelay": 0.5,
             "throwProperties": {"initialSpeed": 14, "mass": 2, "drag": 0.3}}]},
          {"name": "Arc", "components": [{"type": "LineRenderer"}, {"type": "TrajectoryPredictor",
             "layerMask": [8, 10], "colorHit": "#FF0000", "colorOutHit": "#0000FF"}]})");
        AddRoom();
        Step();
        return Find<ProjectileThrower>("Hand");
    }
};

TEST_F(ThrowingTest, AThrowLandsWhereItsPreviewSaid) {
    ProjectileThrower& thrower = Arm();
    const auto& line = Find<LineRenderer>("Arc");
    // A copy, because the line is switched off as soon as the throw begins.
    const Vec3 foretold = line.points.back();
    EXPECT_NEAR(foretold.y, 0, 1e-3f);

    thrower.Use();
    EXPECT_FALSE(line.IsEnabled());
    // The throw has a delay of 0.5 s, so at 0.9 s the ball is in flight and must point along its
    // path.
    Run(0.9s);
    const auto& ball = Find<Ball>("Ball");
    EXPECT_THAT(ball.Object().Forward(), IsNear(Normalized(ball.rb->velocity)));
    EXPECT_FALSE(thrower.Object().IsActive());
    Run(5s);
    // Exactly one hit is expected, within 0.1 of the preview's last point.
    EXPECT_THAT(ball.hits, testing::ElementsAre(IsNear(foretold, 0.1f)));
}

TEST_F(ThrowingTest, ThePreviewShowsItsTargetAndEndsWithItsPoints) {
    ProjectileThrower& thrower = Arm();
    auto& line = Find<LineRenderer>("Arc");
    EXPECT_EQ(line.GetMaterial().color.b, 1);
    AddBox({0, 2, 4.5f}, {1, 4, 1}).Object().tag = "Teacher";
    Step();
    // The box is 1 deep around z 4.5, so its near face, where the curve has to end, is at 4.
    EXPECT_NEAR(line.points.back().z, 4, 1e-3f);
    // Red is the hit colour given in the JSON; before the tagged box was there the line was blue.
    EXPECT_EQ(line.GetMaterial().color.r, 1);

    // The steps beyond the line still find the target.
    thrower.trajectoryPredictor->maxPoints = 10;
    thrower.trajectoryPredictor->addPoint = 40;
    Step();
    EXPECT_EQ(line.points.size(), 10u);
    EXPECT_EQ(line.GetMaterial().color.r, 1);

    // With nothing to throw there must be no preview either.
    thrower.throwableItemTemplate = nullptr;
    Step();
    EXPECT_FALSE(line.IsEnabled());
}

}  // namespace
