/*
 * Checks when the hooks of components run and what stops when an object is deactivated, destroyed
 * or left behind by a scene change. Probes write a line in the shared Journal for every hook, and
 * the tests compare those lines. A script stored in the Journal under such a line runs right after
 * the line is written, which lets a test act from inside a hook. Busy adds routines, tasks,
 * delayed calls and tweens, so that there is something left to run wrongly afterwards.
 */
#include "engine/core/Task.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::IsEmpty,
    testing::Not, testing::Values, testing::WithParamInterface;

/// Keeps something of every kind going, each of which writes in the journal again and again.
struct Busy : Probe {
    // Notes "started" last: a script that ends the object on that line then finds all the other
    // activities already under way.
    void OnStarted() override {
        Start(Loop());
        Await();
        Again();
        Tweens::Custom(Object(), 100, {}, [this](float) { Note("tween"); });
        // Two callbacks in a row, so that a script that ends the object in the first one shows
        // whether the second still runs in the same pass.
        Tweens::Sequence(*this)
            .AppendCallback({this, [this] { Note("sequence"); }})
            .AppendCallback({this, [this] { Note("sequence end"); }})
            .SetLoops(Tween::kForever);
        Probe::OnStarted();
    }
    // Waits on an inner routine, which writes the line, so that ending the object has to take down
    // a routine together with the one waiting for it.
    Routine Loop() {
        while (true) co_await Inner();
    }
    Routine Inner() {
        co_await NextFrame();
        Note("routine");
    }
    Task<> Await() {
        while (true) {
            co_await NextFrame();
            Note("task");
        }
    }
    void Again() {
        CallLater({this,
                   [this] {
                       // The next call is booked before the line is written, so one is pending
                       // whenever a script ends the object on "call".
                       Again();
                       Note("call");
                   }},
                  0);
    }
};

using Lifetime = EngineTest;

TEST_F(Lifetime, HooksRunInOrderAndAnInactiveObjectIsCreatedWhenFirstActivated) {
    Service<TypeRegistry>().Add<Probe>();
    LoadObjects(R"({"name": "A", "components": [{"type": "Probe"}], "children": [
                       {"name": "Off", "active": false, "components": [{"type": "Probe"}]}]},
                   {"name": "B", "components": [{"type": "Probe"}]},
                   {"name": "C", "components": [{"type": "Probe", "enabled": false}]})");
    Step();
    // "Off" is missing because it is inactive, and C, whose component is disabled, gets as far as
    // "created". Each hook runs for all objects before the next hook begins.
    EXPECT_THAT(Journal::Take(), ElementsAre("A created", "A activated", "B created", "B activated",
                                             "C created", "A started", "B started", "A step",
                                             "B step", "A frame", "B frame", "A late", "B late"));

    // "Off" is created and activated at once, but A is switched off before the next step, so "Off"
    // is never started. Switching off A reaches the parent before the child. C, though disabled,
    // still hears of focus and pause.
    Find("Off").SetActive(true);
    Find("A").SetActive(false);
    Find("B").Destroy();
    Step();
    app->SetFocus(false);
    app->SetPaused(true);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("Off created", "Off activated", "A deactivated", "Off deactivated",
                            "B deactivated", "B destroyed", "C unfocused", "C paused"));
}

TEST_F(Lifetime, AFailingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    Make<Probe>("Child", &SceneObject::Create("Parent"));
    Make<Probe>("Next");
    // Using an empty Ref throws inside the hook. The error must carry the object's path, and
    // "Next" must still get its frame.
    Service<Journal>().scripts["Child frame"] = [](Component&) { Ref<Probe>()->Ping(); };
    Step();
    ExpectError("/Parent/Child (Probe): the Probe is not set");
    EXPECT_THAT(Journal::Take(), Contains("Next frame"));
}

TEST_F(Lifetime, DeactivatingEndsRoutinesButNotDelayedCallsWhichAreCancelledPerComponent) {
    Busy& busy = Make<Busy>("A");
    Probe& other = busy.Object().Add<Probe>();
    Step();
    // Both components sit on the same object, so their lines all begin with "A". Cancelling the
    // calls of one must leave this call of the other in place.
    other.CallLater("Ping", 0.5f);
    busy.CancelCalls();
    busy.Object().SetActive(false);
    Journal::Take();
    // The call is due after half a second, which is the thirtieth step: 29 steps must not show it,
    // and one more must. Task and tween lines are not ruled out here.
    Step(29);
    EXPECT_THAT(Journal::Take(), Each(Not(AnyOf("A routine", "A call", "A ping"))));
    Step();
    EXPECT_THAT(Journal::Take(), Contains("A ping"));
    // An unknown method name is refused when the call is booked, not when it falls due.
    EXPECT_THROW(other.CallLater("Pong", 1), std::invalid_argument);
}

TEST_F(Lifetime, DelayedDestructionAndObjectsKeptAcrossLoads) {
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    const Ref<SceneObject> left = SceneObject::Create("Left");
    // The kept object starts as a child of one that the load destroys, so it has to survive its
    // parent.
    const Ref<SceneObject> kept = SceneObject::Create("Kept", left.Get());
    kept->KeepAcrossLoads();
    doomed->Destroy(1);
    Run(0.9s);
    EXPECT_TRUE(doomed);
    Run(0.1s);
    EXPECT_FALSE(doomed);
    LoadObjects("");
    EXPECT_FALSE(left);
    EXPECT_TRUE(kept->IsActiveInHierarchy());
}

class EndingFromInside : public EngineTest, public WithParamInterface<const char*> {
protected:
    /// Runs a busy object that does `ending` in the hook under test; gives what it did after that.
    std::vector<std::string> After(void (*ending)(Component&), const std::string& lastLine) {
        // The key is the whole line, for example "A tween", so the ending runs from within that
        // very hook.
        Service<Journal>().scripts[std::string("A ") + GetParam()] = ending;
        Service<TypeRegistry>().Add<Busy>();
        WriteAsset("scenes/Next.json", R"({"objects": []})");
        LoadObjects(R"({"name": "A", "components": [{"type": "Busy"}]})");
        Step(10);
        std::vector<std::string> lines = Journal::Take();
        // Only lines after `lastLine` count; what still runs between the ending and the
        // destruction is let pass. If the line is missing, the text returned makes IsEmpty fail
        // with a reason.
        const auto last = std::ranges::find(lines, lastLine);
        if (last == lines.end()) return {"it was never destroyed"};
        return {last + 1, lines.end()};
    }
};

TEST_P(EndingFromInside, NothingOfADestroyedObjectRunsAfterwards) {
    EXPECT_THAT(After([](Component& self) { self.Object().Destroy(); }, "A destroyed"), IsEmpty());
}

TEST_P(EndingFromInside, NothingOfAReplacedSceneRunsAfterwards) {
    EXPECT_THAT(After([](Component&) { Service<Scenes>().Load("Next"); }, "A destroyed"),
                IsEmpty());
    EXPECT_EQ(Service<Scenes>().ActiveName(), "Next");
}

// The names must match what Busy and Probe write. Eleven of them run through both tests, which
// makes 22 cases.
INSTANTIATE_TEST_SUITE_P(Every, EndingFromInside,
                         Values("created", "activated", "started", "step", "frame", "late",
                                "routine", "task", "call", "tween", "sequence"));

}  // namespace
