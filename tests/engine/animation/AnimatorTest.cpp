/*
 * Tests how state machines, cutouts and lone clips move objects over time. Most cases load a small
 * machine written below, whose clips shift a part along x or make it bigger, so a single number
 * shows which state plays and how far it has come. The later cases load the game's own models and
 * machines instead. Time passes only through Step, which counts frames, and Run, which takes a
 * duration.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/CutoutCharacter.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener : Component {
    static void Describe(TypeBuilder<Listener>& type) {
        // Events in a machine name their method as text, so it must be registered under that very
        // name.
        type.Method("OnAttackEvent", &Listener::OnAttackEvent);
    }
    void OnAttackEvent() {
        // Counted before the reaction runs, since a reaction may destroy the object that this
        // listener belongs to.
        ++calls;
        reaction();
    }

    int calls = 0;
    Action reaction;
};

class Animation : public EngineTest {
protected:
    void Register(TypeRegistry& types) override { types.Add<Listener>(); }

    /// A part at x = 100 whose states move it along x.
    template <class T>
    T& Load(const std::string& type) {
        // A state without a "clip" plays the clip of its own name. "glide" goes evenly from 0 to
        // 10 in a second, while "rest" and "left" hold one place. The second layer has a "left"
        // too, but it scales by 3 and starts with no weight, so it shows only when a test asks for
        // it.
        WriteAsset("machine.json", R"({
          "layers": [
            {"default": "rest", "states": [
              {"name": "rest", "loop": true}, {"name": "left", "loop": true},
              {"name": "glide"}, {"name": "return", "clip": "glide", "speed": 2, "next": "left"},
              {"name": "paced", "clip": "glide", "speedParameter": "pace"},
              {"name": "beat", "clip": "glide", "loop": true,
               "events": [{"time": 0, "call": "OnAttackEvent"}]},
              {"name": "strike", "clip": "glide", "events": [{"time": 1, "call": "OnAttackEvent"}]}]},
            {"weight": 0, "states": [{"name": "left", "clip": "grow"}]}],
          "clips": {
            "rest": {"Part:offset": [[1, [0, 0]]]},
            "left": {"Part:offset": [[1, [-10, 0]]]},
            "glide": {"Part:offset": [[0, [0, 0]], [1, [10, 0], "Linear"]]},
            "grow": {"Part:scale": [[0, 3]]}}})");
        LoadObjects(R"({"name": "Figure", "children": [{"name": "Part", "position": [100, 0, 0]}],
            "components": [{"type": "Listener"}, {"machine": "machine.json", "type": ")" +
                    type + R"("}]})");
        return Find<T>("Figure");
    }
    Animator& LoadAnimator() { return Load<Animator>("Animator"); }
    Animator& LoadModel(const std::string& model, const std::string& machine) {
        // The braces are doubled because fmt::format reads single ones as places to fill.
        LoadObjects(fmt::format(R"({{"name": "Figure", "model": "models/{}.glb", "components": [
            {{"type": "Listener"}}, {{"type": "Animator", "machine": "animations/{}.json"}}]}})",
                                model, machine));
        return Find<Animator>("Figure");
    }
    // The part rests at 100, so taking that away leaves just what the clips add.
    static float Offset() { return Find("Part").LocalPosition().x - 100; }
};

TEST_F(Animation, AStateHoldsItsEndOrGoesOnToItsNext) {
    Animator& animator = LoadAnimator();
    animator.Play("glide");
    // Thirty frames are half a second, which is half of the way to 10.
    Step(30);
    EXPECT_NEAR(Offset(), 5, 0.01);
    Run(2s);
    EXPECT_EQ(Offset(), 10);

    animator.Play("return");
    // At speed 2 the clip is over after 0.5 s, so by 0.8 s the state named as its next has taken
    // over.
    Run(0.8s);
    EXPECT_EQ(animator.CurrentState(), "left");
    EXPECT_EQ(Offset(), -10);
}

TEST_F(Animation, InterruptedFadesNeverJump) {
    Animator& animator = LoadAnimator();
    for (const char* state : {"left", "glide", "rest", "left", "glide"}) {
        // Two fades start in the same frame, and the next pair comes after 20 frames, before the
        // 30 of a fade are over. So each new fade begins from a mixture.
        animator.CrossFade("rest", 0.5f);
        animator.CrossFade(state, 0.5f);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = Offset();
            Step();
            // Going the whole 20 from "left" to the end of "glide" evenly in 30 frames takes 0.67
            // a frame; a jump would be far more.
            ASSERT_NEAR(Offset(), before, 0.7) << state << " " << frame;
        }
    }
    Run(1s);
    EXPECT_EQ(Offset(), 10);
}

TEST_F(Animation, TheFirstLayerWinsANameAndOthersMixInByWeight) {
    Animator& animator = LoadAnimator();
    animator.CrossFade("left", 0);
    Step();
    // Both layers know "left", but without a layer given only the first one plays it.
    EXPECT_EQ(animator.CurrentState(1), "");

    animator.Play("left", 1);
    EXPECT_EQ(Find("Part").LocalScale().x, 1);
    animator.SetLayerWeight(1, 0.5f);
    Step();
    // Half the weight gives a scale halfway between 1 and 3. The offset stays, as "grow" does not
    // touch it.
    EXPECT_EQ(Find("Part").LocalScale().x, 2);
    EXPECT_EQ(Offset(), -10);
}

TEST_F(Animation, FollowsItsClockAndItsSpeedParameter) {
    Animator& animator = LoadAnimator();
    animator.Play("paced");
    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(Offset(), 0);
    animator.unscaledTime = true;
    animator.SetFloat("pace", 0.5f);
    Step(30);
    // Half a second at half the pace is a quarter of the clip, even though the game's time still
    // stands still.
    EXPECT_NEAR(Offset(), 2.5, 0.01);
}

TEST_F(Animation, ShowingAgainRestartsUnlessSomethingElseIsPlayed) {
    Animator& animator = LoadAnimator();
    animator.Play("left");
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    // Showing the object puts it back in its default state at once, without a step in between.
    EXPECT_EQ(Offset(), 0);
    animator.Play("left");
    EXPECT_EQ(Offset(), -10);
    // A state played after the showing but before the first step must not be overwritten by that
    // restart.
    Step();
    EXPECT_EQ(animator.CurrentState(), "left");
}

TEST_F(Animation, EventsComeOnceARoundAndMayDestroyTheirObject) {
    Animator& animator = LoadAnimator();
    auto& listener = Find<Listener>("Figure");
    animator.Play("beat");
    Run(2.5s);
    // The event is at the start of the clip, so it comes at 0, 1 and 2 seconds.
    EXPECT_EQ(listener.calls, 3);
    animator.Play("strike");
    Run(3s);
    // This event is at the very end of a clip that does not loop: it must come, but not again
    // while the end is held.
    EXPECT_EQ(listener.calls, 4);

    const Ref<SceneObject> figure = animator.Object();
    // The figure goes while its own animator is in the midst of calling the event, and the step
    // has to survive that.
    listener.reaction = {&listener, [&] { figure->Destroy(); }};
    animator.Play("beat");
    Step(2);
    EXPECT_FALSE(figure);
}

TEST_F(Animation, MistakesAreNamed) {
    Animator& animator = LoadAnimator();
    EXPECT_THAT([&] { animator.Play("jump"); }, ThrowsMessage<ContentError>(HasSubstr("jump")));
    // The machine has layers 0 and 1 only.
    EXPECT_THROW(animator.SetLayerWeight(2, 1), ContentError);
    // With nobody left to take the event, the step logs an error that names the method instead of
    // throwing.
    Find<Listener>("Figure").Destroy();
    animator.Play("beat");
    Step();
    ExpectError("OnAttackEvent");

    // In turn: a default state that does not exist, a property that is not known, two keys at the
    // same time, and a track with no keys. The message must name the file at fault.
    for (const char* machine : {
             R"({"layers": [{"default": "gone", "states": []}]})",
             R"({"layers": [{}], "clips": {"a": {":glow": [[0, 1]]}}})",
             R"({"layers": [{}], "clips": {"a": {":scale": [[1, 1], [1, 2]]}}})",
             R"({"layers": [{}], "clips": {"a": {":scale": []}}})",
         }) {
        WriteAsset("bad.json", machine);
        EXPECT_THAT([] { LoadAsset<StateMachine>("bad.json"); },
                    ThrowsMessage<ContentError>(HasSubstr("bad.json")));
    }
}

TEST_F(Animation, ACutoutPlaysItsQueueWhileTheGameIsPausedAndClearsToRest) {
    auto& cutout = Load<CutoutCharacter>("CutoutCharacter");
    Time::SetScale(0);
    // The flag given here decides about looping, not the state's own setting: "left" loops in the
    // machine, yet it ends after a second and lets the queue go on.
    cutout.Play("left", false);
    cutout.Queue("glide", true);
    Run(0.9s);
    EXPECT_EQ(cutout.CurrentState(), "left");
    Run(1.6s);
    // At 2.5 s in all, "glide" has run for 1.5 s, which is the middle of its second round.
    EXPECT_NEAR(Offset(), 5, 0.4);
    cutout.Clear();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(Animation, AClipPlayerNeedsOnlyAModel) {
    LoadObjects(R"({"name": "Cage", "model": "models/props/cage.glb",
                    "components": [{"type": "ClipPlayer"}]})");
    // A point beside the hinge is measured, because a door that turns need not move its own
    // origin.
    const Vec3 shut = Find("Door").PointToWorld(kRight);
    Run(1s);
    EXPECT_THAT(Find("Door").PointToWorld(kRight), IsNear(shut));
    Find<ClipPlayer>("Cage").Play("Open");
    Run(1s);
    EXPECT_GT(glm::distance(Find("Door").PointToWorld(kRight), shut), 0.3f);
}

TEST_F(Animation, AHumanSpraysScowlsAndFalls) {
    Animator& animator = LoadModel("humans/gus", "human");
    // Asking about an unknown state is allowed, whereas playing one throws.
    EXPECT_FALSE(animator.HasState("Sing"));
    animator.CrossFade("Attack_1_Low", 0.1f);
    Run(0.5s);
    EXPECT_EQ(Find<Listener>("Figure").calls, 1);

    constexpr size_t kAngryShape = 2;
    animator.Play("Walk");
    animator.SetLayerWeight(1, 1);
    animator.Play("Angry", 1);
    // Checked with no step in between: Play already poses the face, and the layer got its weight
    // before that.
    EXPECT_GT(Find<SkinnedMeshRenderer>("Body").BlendShapeWeight(kAngryShape), 60);

    EXPECT_GT(Find("HeadPoint").Position().y, 3);
    animator.CrossFade("Dead", 0.25f);
    Run(3s);
    EXPECT_LT(Find("HeadPoint").Position().y, 1.5f);
}

TEST_F(Animation, TheCurtainCoversAScreenOfAnyShapeAndLeavesItWithinASecond) {
    for (const int height : {540, 960}) {
        // The width stays as it is, so the two heights make a wide and a tall screen.
        Service<Screen>().height = height;
        LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Transition", "template": "templates/ui/transition.json"}]})");
        const auto bottom = [] { return Find<RectTransform>("Curtain").ScreenRect().min.y; };
        Find<Animator>("Transition").Play("out");
        // Here y grows upwards, so a lower edge above the height means that the curtain is out of
        // sight over the top.
        EXPECT_GT(bottom(), height);
        Run(1s);
        // It must reach past the bottom by a quarter of the height, which is -135 on a screen of
        // 540.
        EXPECT_LE(bottom(), -0.25 * height);
        Find<Animator>("Transition").Play("in");
        Run(1s);
        EXPECT_GT(bottom(), height);
    }
}

TEST_F(Animation, APopupIsGoneInAQuarterOfASecondAndComesBackWhole) {
    LoadObjects(R"({"name": "Popup", "children": [{"name": "Window", "scale": 2}],
                    "components": [{"type": "Animator", "machine": "animations/popup.json"}]})");
    // Only three frames pass before it hides, so hiding must also work from an opening that has
    // hardly begun.
    Step(3);
    Find<Animator>("Popup").Play("hide");
    Run(0.25s);
    EXPECT_NEAR(Find<CanvasGroup>("Popup").alpha, 0, 0.001);
    Find("Popup").SetActive(false);
    Find("Popup").SetActive(true);
    Run(0.5s);
    EXPECT_EQ(Find<CanvasGroup>("Popup").alpha, 1);
    // The window has a scale of 2 of its own, so a popup that came back to 1 would be caught.
    EXPECT_EQ(Find("Window").LocalScale().x, 2);
}

TEST_F(Animation, TheMosquitoHasAClipForEveryState) {
    Animator& animator = LoadModel("mosquito", "mosquito");
    // Nothing is compared: the test passes when no Play throws. The names come from the machine
    // itself, so a state added to its first layer is covered as well.
    for (const auto& state : animator.machine->layers.at(0).states) animator.Play(state.name);
}

}  // namespace
