/*
 * Checks how countdowns go on across relaunches, clock changes, server time and imports. The
 * fixture's callbacks collect what was left as a countdown ended, so a test sees in `ends` how
 * many have ended, in which order and how late. Editing the clock in `settings` affects the next
 * launch, while editing the one in the Clock service moves time for the running application.
 */
#include "tests/support/LoopbackServer.h"
#include "tests/toolkit/saving/SavingTest.h"
#include "toolkit/time/TimeCounterData.h"
#include "toolkit/time/TimeHelper.h"
#include "toolkit/time/TimerTask.h"

using namespace Engine;
using namespace Utilities::Common;
using testing::ElementsAre;

namespace {

class SavedTimers : public SavingTest {
protected:
    TimerTask& AddTask(int id, bool onlineOnly) {
        auto& task = Add<TimerTask>(id, onlineOnly);
        task.SetOnComplete(
            {kUnowned, [this](TimerTask&, std::int64_t left) { ends.push_back(left); }});
        return task;
    }
    // The counter reports fractions of a second. Rounding lets its results share `ends` with the
    // whole seconds of the tasks.
    TimeCounterData& AddCounter() {
        auto& counter = Add<TimeCounterData>(0);
        counter.SetListener(
            {kUnowned, [this](double left) { ends.push_back(std::llround(left)); }});
        return counter;
    }

    /// What was left of each countdown as it ended.
    std::vector<std::int64_t> ends;
};

TEST_F(SavedTimers, OnlyTheBootClockCountsWhileTheApplicationIsClosed) {
    Launch();
    AddTask(0, false);
    AddTask(1, true);
    manager->Init();
    for (int id : {0, 1}) root->GetData<TimerTask>(id)->Start(10);

    settings.simulatedClock->boot += 100s;
    settings.simulatedClock->wall -= 500h;
    Launch();
    AddTask(0, false);
    const TimerTask& online = AddTask(1, true);
    manager->Init();
    Run(1s);
    // The boot clock moved by 100 s and the run added 1 s, so 10 - 101 = -91. The wall clock going
    // back changes nothing.
    EXPECT_THAT(ends, ElementsAre(-91));
    EXPECT_EQ(online.RemainSeconds(), 9);
    // One huge step takes just a second off the online task, from 9 to 8.
    app->Step(5000);
    Step(3);
    EXPECT_EQ(online.RemainSeconds(), 8);
}

TEST_F(SavedTimers, SettingTheDateInAnotherWindowDoesNotMoveATask) {
    Launch();
    TimerTask& task = AddTask(0, false);
    manager->Init();
    task.Start(100);
    app->SetFocus(false);
    Run(2s);
    Service<Clock>().simulated->wall += 24h;
    Run(2s);
    app->SetFocus(true);
    Run(2s);
    // All three stretches of 2 s count, with or without focus, and the day added to the wall clock
    // does not: 100 - 6 = 94.
    EXPECT_EQ(task.RemainSeconds(), 94);
}

TEST_F(SavedTimers, ATaskCountsOnceHoweverOftenItStartsAndLeavesWhenDestroyed) {
    Launch();
    TimerTask& task = AddTask(0, true);
    TimerTask& doomed = AddTask(1, false);
    manager->Init();
    task.Start(3);
    // Starting again replaces the 3 s with 5. Were the task also registered twice, it would lose 2
    // s per second, and the check after 4 s would not find 1 left.
    task.Start(5);
    doomed.Start(2);
    Run(1s);
    root->RemoveData(1);
    Run(3s);
    EXPECT_EQ(task.RemainSeconds(), 1);
    task.AddSeconds(2);
    // 1 + 2 - 5 = -2, which is reported once.
    task.PassSeconds(5);
    Run(3s);
    EXPECT_THAT(ends, ElementsAre(-2));
}

TEST_F(SavedTimers, AServerSecondOverrulesTheBootClock) {
    Launch();
    TimerTask task(0, false);
    task.Start(100);
    task.Update(5000, task.Seconds(), 1);
    // Between the updates the server moves on by 30 s and the boot clock by 80 s. The 70 left show
    // that the server's 30 were used.
    task.Update(5030, task.Seconds() + 80, 1);
    EXPECT_EQ(task.RemainSeconds(), 70);
}

TEST_F(SavedTimers, ACountdownGoesOnAfterARestartAndFiresOnce) {
    Launch();
    TimeCounterData& first = AddCounter();
    manager->Init();
    EXPECT_FALSE(first.IsRunning());
    first.Start(1);
    first.Start(10);
    // The countdown does not end in this run, but it is taken up again after the next launch.
    first.Stop();
    Run(2s);

    settings.simulatedClock->wall += 7s;
    Launch();
    AddCounter();
    manager->Init();
    // The 7 s added to the clock and these 2.5 s make 9.5 of the 10 s, so the end is still ahead.
    Run(2.5s);
    EXPECT_THAT(ends, ElementsAre());
    Run(10s);
    EXPECT_THAT(ends, ElementsAre(0));
}

TEST_F(SavedTimers, ACountdownRestartedOfflineIsNotMeasuredFromItsLastServerStart) {
    LoopbackServer server;
    server.Reply(200, "06/01/2030 08:00:00");
    Launch();
    // A server start left over from an earlier countdown. Measured from it, the 100000 s, little
    // more than a day, would be long over by the server's date in 2030.
    saver->Set("1.0.1", "01/01/2020 00:00:00");
    TimeHelper::SetServerAddress(server.Url());
    TimeCounterData& counter = AddCounter();
    manager->Init();
    const double startedAt = Time::UnscaledNow();
    counter.Start(100000);
    ASSERT_TRUE(AwaitThreads([] { return TimeHelper::GetServerTime().has_value(); }));

    const double left = 100000 - (Time::UnscaledNow() - startedAt);
    EXPECT_NEAR(counter.GetRemainSeconds(), left, 0.01);
    // Once the server time is known, moving the wall clock has no effect on what is left.
    Service<Clock>().simulated->wall += 900h;
    EXPECT_NEAR(counter.GetRemainSeconds(), left, 0.01);
}

TEST_F(SavedTimers, AnImportStartsWhatWasRunningInTheBackupAndCallsOffTheRest) {
    Launch();
    TimeCounterData& counter = AddCounter();
    TimerTask& task = AddTask(1, true);
    manager->Init();
    const auto backUp = [&] {
        // A forced save first, so that the backup holds the present state.
        manager->Save(true);
        return Utilities::DataSaverContainer::GetAllData();
    };
    const std::string idle = backUp();
    counter.Start(10);
    task.Start(3);
    const std::string running = backUp();

    manager->Import(idle);
    Run(11s);
    EXPECT_THAT(ends, ElementsAre());

    // After 11 s the running backup's 10 s would be over. Setting the clock back by 6 s leaves 5 s
    // gone and 5 to go, so the task with its 3 s ends first and the counter after it.
    Service<Clock>().simulated->wall -= 6s;
    manager->Import(running);
    Run(4s);
    EXPECT_THAT(ends, ElementsAre(0));
    Run(2s);
    EXPECT_THAT(ends, ElementsAre(0, 0));
}

TEST_F(SavedTimers, HugeAmountsDoNotWrapRoundAndEndATask) {
    Launch();
    TimerTask task(0, true);
    task.Start(10);
    // Both calls would overflow 64 bits: the first adds to 10, the second subtracts the smallest
    // value. The result stops at the maximum instead of turning negative, which would end the
    // task.
    task.AddSeconds(INT64_MAX);
    task.PassSeconds(INT64_MIN);
    EXPECT_EQ(task.RemainSeconds(), INT64_MAX);
}

}  // namespace
