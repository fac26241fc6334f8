/*
 * Checks what the frame driver does in one frame and how long its state lives. Work reaches it as
 * queued actions, events raised for the next frame, and timers; the tests queue some of each, step
 * frames and read the notes in the order they were left. Queuing runs nothing by itself, so a Step
 * has to come before a note can be expected. The fixture has already loaded one driver, which the
 * tests share through CoreGame::Instance.
 */
#include "framework/driver/ManagerGame.h"
#include "framework/skeleton/ManagerSkeleton.h"
#include "tests/framework/FrameworkTest.h"

using namespace Kavo;
using Engine::kUnowned;

namespace {

using Driver = FrameworkTest;
using enum EventCMD;

TEST_F(Driver, TheFirstOutlivesSceneLoadsAndLaterOnesRemoveThemselves) {
    const Ref<CoreGame> first = CoreGame::Instance;
    LoadObjects(R"({"name": "Second", "components": [{"type": "CoreGame", "dev": false}]})");
    // Two references without an object could compare equal as well, so the first must also still
    // refer to something.
    EXPECT_TRUE(first && first == CoreGame::Instance);
    EXPECT_ANY_THROW(Find("Second"));
    EXPECT_TRUE(CoreGame::DEV());

    Restart();
    // The flag outlasts the driver that set it, until a new first driver brings its own value,
    // false by default.
    EXPECT_TRUE(CoreGame::DEV());
    Make<CoreGame>();
    EXPECT_FALSE(CoreGame::DEV());
}

TEST_F(Driver, AFrameRunsActionsThenEventsThenTimersAndWhatEachAddsMeanwhile) {
    // The work is queued in the reverse of the expected order, so the notes show the driver's
    // order and not that of the calls. Each kind adds more of its own kind while it runs, and a
    // single Step must reach that too.
    ManagerTimer().Set("t", 0, {kUnowned, [&] { ManagerTimer().Set("t", 0, Noting("timer")); }});
    ManagerEvent::RegEvent(DEAD, Noting<EventHandler>("event"));
    ManagerEvent::RegEvent(EVENT_HIT, {kUnowned, [] { ManagerEvent::RaiseEventNextFrame(DEAD); }});
    ManagerEvent::RaiseEventNextFrame(EVENT_HIT);
    // An empty action is accepted and must not stop those behind it.
    CoreGame::RunOnMainThread(nullptr);
    CoreGame::RunOnMainThread({kUnowned, [&] { CoreGame::RunOnMainThread(Noting("action")); }});
    EXPECT_EQ(TakeNotes(), "");
    Step();
    EXPECT_EQ(TakeNotes(), "action event timer");
    Step();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Driver, AFailedEntryEndsThePassAndNothingRunsTwice) {
    CoreGame::RunOnMainThread(Noting("first"));
    CoreGame::RunOnMainThread(Failing());
    CoreGame::RunOnMainThread(Noting("last"));
    ManagerEvent::RegEvent(DEAD, Failing<EventHandler>());
    ManagerEvent::RaiseEventNextFrame(DEAD);
    // In the first frame the failing action ends the pass, so "last" and the event wait. In the
    // second, "last" runs and then the event's handler fails. A failed entry is already out of its
    // queue, so the third frame is silent.
    for (const char* notes : {"first fails", "last fails"}) {
        Step();
        EXPECT_EQ(TakeNotes(), notes);
        ExpectError("broken");
    }
    Step();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Driver, ClearingFromAnActionDropsAllThatWasQueuedBefore) {
    ManagerGame::TIME_SCALE() = 2;
    ManagerTimer().Set("t", 0, Noting("timer"));
    ManagerEvent::RaiseEventNextFrame(DEAD);
    CoreGame::RunOnMainThread({kUnowned, [&] {
                                   ManagerGame::Clear();
                                   // Registering the handler again after the clear shows that the
                                   // queued raise itself is gone; otherwise "event" would be
                                   // noted.
                                   ManagerEvent::RegEvent(DEAD, Noting<EventHandler>("event"));
                                   CoreGame::RunOnMainThread(Noting("after"));
                               }});
    // This is queued after the clearing action but before that action runs, so it is dropped as
    // well.
    CoreGame::RunOnMainThread(Noting("before"));
    Step(2);
    EXPECT_EQ(TakeNotes(), "after");
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 1);
}

TEST_F(Driver, SkeletonsFollowTheTimeScaleUnlessTheyStandAlone) {
    auto& follower = Make<ManagerSkeleton>();
    auto& loner = Make<ManagerSkeleton>();
    loner.StandAlone = true;
    ManagerGame::TIME_SCALE() = 0.5f;
    Step();
    EXPECT_EQ(follower.TimeScale(), 0.5f);
    EXPECT_EQ(loner.TimeScale(), 1);
    // The destroyed skeleton must also leave the shared list, where the loner is still counted.
    follower.Object().Destroy();
    Step();
    EXPECT_EQ(ManagerGame::ListSkeleton().size(), 1u);
}

}  // namespace
