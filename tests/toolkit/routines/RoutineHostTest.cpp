/*
 * Checks the host that runs countdowns, conditions, updaters and queued actions once per frame. In
 * a pass the kinds come in that order, each newest first, except that the queue gives up just its
 * oldest action. The host sleeps when nothing is left and wakes when something is added. Expected
 * timelines list the notes of the frames in turn, with a dot for a silent frame, and a frame lasts
 * 0.0625 s.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/routines/CustomWait.h"
#include "toolkit/routines/RoutineMediator.h"
#include "toolkit/routines/RoutineUtil.h"
#include "toolkit/routines/WaitUtil.h"

using namespace Utilities;
using namespace Utilities::WaitUtil;
using Engine::kUnowned;

namespace {

using Timeout = Engine::Callback<void(float)>;

struct Ticker : IUpdate {
    explicit Ticker(Engine::Action onTick) : action(std::move(onTick)) {}
    void Tick(float) override { action(); }
    Engine::Action action;
};

// Gives the tests a routine that belongs to a component, to see what happens to it when that
// component is switched off or destroyed.
struct Sleeper : Engine::Component {
    Routine Sleep(Engine::Action woken) {
        co_await RoutineUtil::WaitForRealSeconds(0.125f);
        woken();
    }
};

class Host : public ToolkitTest {
protected:
    // Fills in the event before starting it. An id of 0 makes it anonymous, so it never replaces
    // another.
    std::shared_ptr<CountdownEvent> Countdown(int id, float time, const std::string& word) {
        const auto event = std::make_shared<CountdownEvent>(id);
        event->waitTime = time;
        event->doSomething = Noting<Timeout>(word);
        return Start(event);
    }
    static bool Awake() { return RoutineMediator::Instance().IsEnabled(); }

    bool flag = false;
    const ConditionalDelegate isFlagSet{kUnowned, [this] { return flag; }};
};

TEST_F(Host, APassRunsEachKindNewestFirstAndOneQueuedActionThenSleeps) {
    Ticker older(Noting("u1"));
    Ticker newer(Noting("u2"));
    flag = true;
    for (const std::string n : {"1", "2"}) {
        Enqueue(Noting("q" + n));
        Start(isFlagSet, Noting("c" + n));
        Countdown(0, 0, "t" + n);
    }
    // The older ticker is added twice but must tick once per pass.
    for (Ticker* ticker : {&older, &newer, &older}) AddUpdate(*ticker);
    LoadObjects("");
    EXPECT_EQ(Timeline(1), "t2 t1 c2 c1 u2 u1 q1");

    // The newer ticker runs first and removes both during the pass, so the older one does not tick
    // again and only the queue is heard.
    newer.action = {kUnowned, [&] { RemoveUpdate(older), RemoveUpdate(newer); }};
    EXPECT_EQ(Timeline(1), "q2");
    Step();
    EXPECT_FALSE(Awake());
    Countdown(0, 0.125f, "x");
    EXPECT_EQ(Timeline(2), ".x");
    EXPECT_FALSE(Awake());
}

TEST_F(Host, AnIdReplacesInPlaceAndAnonymousEventsNeverDo) {
    Countdown(7, 0, "replaced");
    Countdown(0, 0, "removed");
    Countdown(0, 0, "anonymous");
    RemoveCountdownEvent(*Countdown(8, 0, "removed"));
    Countdown(7, 0, "replacement");
    // Removes the first anonymous event only. The replacement keeps the place of the old id 7 at
    // the front of the list, so in a newest-first pass it comes after "anonymous".
    RemoveCountdownEvent(0);
    EXPECT_EQ(Timeline(2), "anonymous replacement.");
}

TEST_F(Host, ARestartingCountdownDropsItsOvershootAndABreakOnlyResetsIt) {
    const auto event = Countdown(0, 0.15f, "x");
    event->autoRestart = true;
    event->breakCondition = isFlagSet;
    // Three frames make 0.1875 s, past the 0.15 s wait. The extra 0.0375 s is dropped, so the next
    // round needs three frames again. If it were kept, the second note would come in frame 5, not
    // 6.
    EXPECT_EQ(Timeline(8), "..x..x..");
    Countdown(0, 0, "broken")->breakCondition = isFlagSet;
    // The restarting event is one frame from firing. The break sets it back to zero, so it needs
    // three more frames, while the other event is gone for good.
    flag = true;
    EXPECT_EQ(Timeline(1), ".");
    flag = false;
    EXPECT_EQ(Timeline(3), "..x");
}

TEST_F(Host, UnscaledCountdownsGoOnAtTimeScaleZeroAndGainTheTimeSinceAResume) {
    Engine::Time::SetScale(0);
    float overshoot = -1;
    const auto scaled = Countdown(0, 0.1f, "scaled");
    Start(0.15f, true, {kUnowned, [&](float seconds) { overshoot = seconds; }});
    Step();
    app->SetPaused(true);
    Step(10);
    app->SetPaused(false);
    Step();
    // Three frames are counted for the two steps outside the pause, as the time since the resume
    // is added to the last one. The ten paused steps count for nothing.
    EXPECT_NEAR(overshoot, 3 * frameTime - 0.15f, 1e-6f);
    EXPECT_EQ(scaled->Remain(), 0.1f);
}

TEST_F(Host, ACountdownGainsNothingFromAResumeThatCameWhileTheHostSlept) {
    for (const bool cleared : {false, true}) {
        // Puts the host to sleep in two ways: a countdown that ends by itself, or a long one that
        // is cleared after the resume. The ten idle seconds must not be credited to the countdown
        // started later.
        Countdown(0, cleared ? 100 : 0, "");
        Step(2);
        app->SetPaused(true);
        app->SetPaused(false);
        if (cleared) RoutineMediator::Instance().Clear();
        Run(10s);
        Start(0.125f, true, Noting<Timeout>("x"));
        EXPECT_EQ(Timeline(2), ".x");
    }
}

TEST_F(Host, ACallbackMayRemoveOthersAndScheduleItsOwnEventAgain) {
    Countdown(1, 0, "removed");
    const auto event = Countdown(2, 0.125f, "");
    // One second in advance makes the event due in the first frame. Started again from its own
    // callback, it begins at zero and needs its full two frames.
    event->AddElapsedTime(1);
    event->doSomething = {kUnowned, [&] {
                              Note("x");
                              RemoveCountdownEvent(1);
                              if (!std::exchange(flag, true)) event->Run();
                          }};
    EXPECT_EQ(Timeline(6), "x.x...");

    Countdown(0, 0, "cleared");
    // This newer event runs first and clears the list in the middle of the pass, so the older one
    // never fires.
    Start(0, {kUnowned, [] { RoutineMediator::Instance().Clear(); }});
    EXPECT_EQ(Timeline(2), "..");
}

TEST_F(Host, AFailureEndsThePassAndDoesNotFireAgain) {
    flag = true;
    Start(0, Failing<Timeout>());
    Start(isFlagSet, Failing());
    Enqueue(Failing());
    Enqueue(Noting("last"));
    // A failure ends its pass, so the later kinds wait for the next frame. The failed entry is
    // already gone by then, which gives one failure per frame from countdown, condition and queue
    // before "last" is reached.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Timeline(1), "fails");
        ExpectError("broken");
    }
    EXPECT_EQ(Timeline(2), "last.");
}

TEST_F(Host, AConditionUpdatesUntilItHoldsAndATaskIsOne) {
    Start(isFlagSet, Noting("x"))->onUpdate = Noting("u");
    const Engine::TaskSource<int> source;
    WaitTask(source.Get(), Noting("task"));
    EXPECT_EQ(Timeline(2), "uu");
    flag = true;
    // In the pass where the condition holds, the completion runs and the update does not.
    EXPECT_EQ(Timeline(2), "x.");
    source.Complete(1);
    EXPECT_EQ(Timeline(2), "task.");
}

TEST_F(Host, WorkOutlastsItsOwnersDeactivationButNotItsDestruction) {
    Engine::Time::SetScale(0);
    auto& owner = Make<Sleeper>();
    // The wait uses real time and the host runs the routine, so neither a time scale of 0 nor the
    // owner's deactivation stops it.
    RoutineUtil::StartRoutine(owner.Sleep(Noting("x")));
    owner.Object().SetActive(false);
    EXPECT_EQ(Timeline(3), ".x.");

    RoutineUtil::StartRoutine(owner.Sleep(Noting("routine")));
    Start(0, Noting<Timeout>("countdown", &owner))->autoRestart = true;
    Start(isFlagSet, Noting("condition", &owner));
    // The ticker dies at the end of this statement, so the host must have dropped it before the
    // next pass.
    AddUpdate(*std::make_unique<Ticker>(Noting("updater")));
    owner.Object().Destroy();
    EXPECT_EQ(Timeline(3), "...");
    EXPECT_FALSE(Awake());
}

TEST_F(Host, ACustomWaitCountsItsFirstFrameAndCanBeBrokenInIt) {
    Step();
    CustomWait wait;
    wait.waitTime = 0.5f;
    wait.offsetTime = 0.25f;
    wait.onComplete = Noting("x");
    wait.breakCondition = isFlagSet;
    wait.Run();
    wait.Run();
    // Run counts the current frame at once: (0.25 + 0.0625) / 0.5 = 0.625. The second Run changes
    // nothing. The remaining 0.1875 s are three frames.
    EXPECT_EQ(wait.GetProgress(), 0.625f);
    EXPECT_EQ(Timeline(5), "..x..");

    flag = true;
    // The condition is tested inside Run itself, so the wait has ended before the flag is cleared,
    // and clearing it doesn't revive the wait.
    wait.Run();
    flag = false;
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(Timeline(5), ".....");
}

}  // namespace
