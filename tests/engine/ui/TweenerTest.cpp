/*
 * Loads objects whose tweeners are described in JSON, lets game time run, and checks where they
 * point or stand after playing, stopping and replaying.
 */
#include "engine/ui/Tweener.h"

#include "engine/ui/CanvasTweens.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Tweeners = EngineTest;

TEST_F(Tweeners, BladesTurnWholeCirclesUntilDisabled) {
    LoadObjects(
        R"({"name": "Blades", "components": [{"type": "RotationTweener", "to": [0, 360, 0]}]})");
    Run(1.25s);
    // Facing right is a heading of 90 degrees, so 1.25 s must end a quarter turn past a whole
    // circle.
    EXPECT_THAT(Find("Blades").Forward(), IsNear(kRight));
    Find<Tweener>("Blades").SetEnabled(false);
    Run(0.3s);
    EXPECT_THAT(Find("Blades").Forward(), IsNear(kRight));
}

TEST_F(Tweeners, ASingleRunArrivesAndCanBePlayedAgain) {
    LoadObjects(R"({"name": "Reel", "rect": {}, "components": [
      {"type": "PositionTweener", "to": [0, 100, 0], "style": "Once"}]})");
    RectTransform& reel = RectOf(Find("Reel"));
    Run(2s);
    EXPECT_EQ(reel.AnchoredPosition(), Vec2(0, 100));
    Find<Tweener>("Reel").PlayForward();
    // The replayed tween and this one share the anchored position but drive different axes: after
    // 0.5 s y is halfway to 100 again while x has reached 40.
    Tweens::AnchorX(reel, 40, 0.5f);
    Run(0.5s);
    EXPECT_THAT(reel.AnchoredPosition(), IsNear(Vec2(40, 50)));
}

}  // namespace
