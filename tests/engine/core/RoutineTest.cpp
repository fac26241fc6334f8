/*
 * Drives coroutines, tasks, background work and catalog loads through simulated frames and checks
 * when they resume and what they hand back. Actor is the shared subject: its coroutines write
 * their progress into stage, and the tests move time on with Step or Run and then read stage. A
 * Routine has to be handed to Start, while a Task gets going by being called and passes its result
 * or exception to whoever awaits it.
 */
#include "engine/assets/Catalog.h"
#include "engine/core/ThreadPool.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::AllOf, testing::ElementsAre, testing::Gt, testing::HasSubstr, testing::Lt;

struct Actor : Component {
    Routine Waits() {
        stage = 1;
        co_await Seconds{1};
        stage = 2;
        co_await RealSeconds{1};
        stage = 3;
        co_await Until{{this, [this] { return go; }}};
        stage = 4;
    }
    Routine StopsItself() {
        co_await NextFrame();
        StopRoutines();
        stage = 1;
        // Ready has finished by the time it is awaited, yet the await still counts as a wait: a
        // stopped routine must not get past it, so stage stays 1.
        co_await Ready();
        stage = 2;
    }
    Routine Follows(RoutineHandle other) {
        co_await other;
        stage = 1;
    }
    Task<> Ready() { co_return; }
    Task<int> Slow(bool fails) {
        co_await NextFrame();
        if (fails) throw std::runtime_error("out of luck");
        co_return 7;
    }
    Task<> Takes(Task<int> task) { stage = co_await task; }

    int stage = 0;
    bool go = false;
};

using Routines = EngineTest;

TEST_F(Routines, EachWaitFollowsItsOwnClock) {
    Actor& actor = Make<Actor>();
    Actor& follower = Make<Actor>();
    follower.Start(follower.Follows(actor.Start(actor.Waits())));
    // A frame is 1/60 s here. After 59 frames the one-second wait lacks one more, the 5 s at scale
    // 0 add nothing to it, and the single Step at scale 1 completes it.
    Step(59);
    EXPECT_EQ(actor.stage, 1);
    Time::SetScale(0);
    Run(5s);
    EXPECT_EQ(actor.stage, 1);
    Time::SetScale(1);
    Step();
    EXPECT_EQ(actor.stage, 2);
    Time::SetScale(0);
    Run(2s);
    EXPECT_EQ(actor.stage, 3);
    EXPECT_EQ(follower.stage, 0);
    actor.go = true;
    Step();
    EXPECT_EQ(actor.stage, 4);
    EXPECT_EQ(follower.stage, 1);
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    Actor& actor = Make<Actor>();
    actor.Start(actor.StopsItself());
    Step(3);
    EXPECT_EQ(actor.stage, 1);
}

TEST_F(Routines, OnAnotherHostItOutlivesDeactivationButNotItsOwner) {
    Actor& host = Make<Actor>();
    Actor& actor = Make<Actor>();
    // The coroutine body uses actor through its this pointer, but host drives it. Deactivating
    // actor therefore changes nothing, while destroying it must end the routine before it touches
    // stage again.
    const RoutineHandle handle = host.Start(actor.Waits());
    actor.Object().SetActive(false);
    Run(1s);
    EXPECT_EQ(actor.stage, 2);
    actor.Object().Destroy();
    Run(2s);
    EXPECT_FALSE(handle.Running());
}

TEST_F(Routines, ATaskGivesItsResultItsFailureOnceOrNothingWhenItsOwnerGoes) {
    Actor& giver = Make<Actor>("Giver");
    Actor& taker = Make<Actor>("Taker");
    taker.Takes(giver.Slow(false));
    Step();
    // Resets stage to 0, so that the last check of this test can tell that no second 7 arrived.
    EXPECT_EQ(std::exchange(taker.stage, 0), 7);

    taker.Takes(giver.Slow(true));
    Step(2);
    // The exception leaves Slow through the await in Takes. Exactly one error is expected, under
    // the awaiting object's path and not under the giver's.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("/Taker"), HasSubstr("out of luck"))));

    const Task<> taking = taker.Takes(giver.Slow(false));
    giver.Object().Destroy();
    Step(2);
    EXPECT_TRUE(taking.Failed());
    EXPECT_EQ(taker.stage, 0);
}

TEST_F(Routines, BackgroundWorkEndsOnTheMainThreadInsideAFrame) {
    Actor& taker = Make<Actor>();
    const auto mainThread = std::this_thread::get_id();
    const Task<> taking = taker.Takes(
        RunInBackground([mainThread] { return std::this_thread::get_id() == mainThread ? 1 : 2; }));
    const Task<> failing = RunInBackground([] { throw std::range_error("too far"); });
    // Even if the worker thread has already finished, the result waits for a frame, so nothing can
    // have ended before the first Step.
    EXPECT_FALSE(taking.Ended());
    while (!taking.Ended() || !failing.Ended()) Step();
    EXPECT_EQ(taker.stage, 2);
    EXPECT_THROW(failing.Result(), std::range_error);
}

TEST_F(Routines, AKeyedAssetArrivesWithProgressAndIsThenPresent) {
    constexpr std::int64_t kSize = 2'500'000;
    WriteAsset("catalog.json", R"({"Big": "big.txt", "Lost": "lost.txt"})");
    WriteAsset("big.txt", std::string(kSize, 'x'));
    Catalog& catalog = Service<Catalog>();
    EXPECT_EQ(catalog.DownloadSize("Big").Result(), kSize);

    const auto load = catalog.Load<TextAsset>("Big");
    Step();
    // A fraction strictly between 0 and 1 after one frame shows that the 2,500,000 bytes arrive in
    // portions.
    EXPECT_THAT(catalog.Deliver("Big")->Fraction(), AllOf(Gt(0), Lt(1)));
    ASSERT_TRUE(RunUntil([&] { return load.Ended(); }));
    EXPECT_EQ(load.Result()->text.size(), kSize);
    EXPECT_EQ(catalog.DownloadSize("Big").Result(), 0);
    EXPECT_TRUE(catalog.Load<TextAsset>("Big").Ended());

    // "Lost" has a catalog entry but no file, "Unknown" has no entry; both fail with the same
    // exception type.
    EXPECT_THROW(catalog.Load<TextAsset>("Lost").Result(), ContentError);
    EXPECT_THROW(catalog.Load<TextAsset>("Unknown").Result(), ContentError);
}

}  // namespace
