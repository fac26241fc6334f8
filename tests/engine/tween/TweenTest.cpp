/*
 * Runs tweens for set spans of time, then checks where the objects are and which callbacks were
 * heard, and in what order. Slides are linear, so an expected position is simply speed times the
 * time that has counted for that tween. Callbacks append to one list of notes, which is compared
 * as a whole, so an extra or misplaced call fails as well.
 */
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class Tweening : public EngineTest {
protected:
    Action Note(std::string text) {
        return {kUnowned, [this, text] { notes.push_back(text); }};
    }
    static Tween Slide(SceneObject& object, float x, float seconds) {
        return Tweens::Move(object, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }

    std::vector<std::string> notes;
};

TEST_F(Tweening, ASequencePlaysItsPartsInTurnEachFromWhereTheLastEnded) {
    SceneObject& object = SceneObject::Create("Object");
    Tweens::Sequence(object)
        .Append(Slide(object, 10, 1).OnComplete(Note("there")))
        .Join(Tweens::Scale(object, 3, 0.5f))
        .AppendInterval(1)
        .AppendCallback(Note("rested"))
        .Append(Slide(object, 6, 1))
        .OnComplete(Note("done"))
        .OnKill(Note("killed"));
    Run(0.5s);
    EXPECT_NEAR(object.Position().x, 5, 1e-3);
    EXPECT_EQ(object.Scale(), Vec3(3));
    Run(2s);
    // At 2.5 seconds the first slide (0 to 1) and the rest (1 to 2) are over and the last slide,
    // from 10 to 6, is half done: 10 - 4 * 0.5 = 8.
    EXPECT_NEAR(object.Position().x, 8, 1e-3);
    EXPECT_THAT(notes, ElementsAre("there", "rested"));
    Run(0.5s);
    EXPECT_EQ(object.Position().x, 6);
    EXPECT_THAT(notes, ElementsAre("there", "rested", "done", "killed"));
}

TEST_F(Tweening, DelaysLoopsAndClocks) {
    SceneObject& yoyo = SceneObject::Create("Yoyo");
    SceneObject& unscaled = SceneObject::Create("Unscaled");
    SceneObject& stepped = SceneObject::Create("Stepped");
    Slide(yoyo, 4, 1).SetDelay(1).SetLoops(2, Tween::Loop::Yoyo);
    Slide(unscaled, 10, 10).Unscaled();
    Slide(stepped, 10, 10).InPhysicsStep();
    Time::SetScale(0);
    Run(1s);
    Time::SetScale(1);
    Run(2.25s);
    // While the scale was 0 only the unscaled slide moved, by 1. The yoyo has since waited 1
    // second, gone out for 1 and come back for 0.25, to 3. The three short frames make no whole
    // physics step, so the stepped slide stays at 2.25 while the others go on.
    frameTime = Time::kFixedStep / 4;
    Step(3);
    EXPECT_NEAR(yoyo.Position().x, 2.95, 1e-3);
    EXPECT_NEAR(unscaled.Position().x, 3.2625, 1e-3);
    EXPECT_NEAR(stepped.Position().x, 2.25, 1e-3);
}

TEST_F(Tweening, KillingStopsItWhereItIsWithoutCompleting) {
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    Slide(first, 10, 1).OnComplete(Note("first done")).OnKill(Note("first killed"));
    Slide(second, 10, 1);
    // Due at 0.9 seconds, but everything is killed at 0.75, so its note must stay unheard during
    // the last second.
    Tweens::Delay(0.9f, Note("delayed"));
    Run(0.5s);
    Tweens::Kill(first);
    Run(0.25s);
    Tweens::KillAll();
    Run(1s);
    EXPECT_NEAR(first.Position().x, 5, 1e-3);
    EXPECT_NEAR(second.Position().x, 7.5, 1e-3);
    EXPECT_THAT(notes, ElementsAre("first killed"));
}

TEST(Eases, AreContinuousFromStartToEnd) {
    for (size_t i = 0; i < EnumNames(Ease{}).size(); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t + 0.001f), Eased(ease, t), 0.02) << EnumNames(ease).at(i);
        }
    }
}

}  // namespace
