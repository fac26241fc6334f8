/*
 * Checks countdown timers that are kept in a manager under string keys and ticked by the frames of
 * the fixture. Most tests set timers that leave a note when they are done and compare a timeline
 * with one character per frame, a dot where nothing happened. Further tests interfere during the
 * walk: callbacks remove timers, add them or clear the whole registry.
 */
#include "framework/driver/ManagerGame.h"
#include "tests/framework/FrameworkTest.h"

using namespace Kavo;
using Engine::kUnowned;
using testing::ElementsAre;

namespace {

class Timers : public FrameworkTest {
protected:
    // A sixteenth of a second is exact in binary, so countdowns reach zero on a known frame
    // without rounding.
    Timers() { frameTime = 1.0f / 16; }

    ManagerTimer timers;
};

TEST_F(Timers, ACountdownIsDoneOneFrameAfterItReachesZero) {
    // 0.25 is four frames, so the callback comes on the fifth. 0.2 is a little over three, which
    // also takes four steps. Zero is done on the first frame, and a negative time ends without a
    // callback.
    const std::pair<double, const char*> cases[] = {
        {0.25, "....x.."}, {0.2, "....x.."}, {0, "x......"}, {-2, "......."}};
    for (const auto& [time, timeline] : cases) {
        const EasyTimer& timer = timers.Set("a", time, Noting("x"));
        EXPECT_TRUE(timer.IsRunning());
        EXPECT_EQ(Timeline(7), timeline) << time;
        EXPECT_FALSE(timer.IsRunning());
    }
}

TEST_F(Timers, TheTickCallbackSeesTheTimeBeforeTheStep) {
    std::vector<float> seen;
    const EasyTimer::TickAction tick{
        kUnowned, [&](float remain, float total) { seen.push_back(remain / total); }};
    timers.Set("a", 0.25, {}, tick);
    Step(10);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre(1, 0.75f, 0.5f, 0.25f, 0));

    // The interval of 0.125 is two frames and is itself done one frame later, so the tick comes on
    // every third frame: with 6/16, 3/16 and 0 seconds left of 8/16.
    timers.Set("a", 0.5, {}, tick, 0.125f);
    Step(12);
    EXPECT_THAT(seen, ElementsAre(0.75f, 0.375f, 0));
}

TEST_F(Timers, TheEnginesTimeScaleStopsAllAndTheFrameworksSparesOneThatStandsAlone) {
    timers.Set("a", 0.125, Noting("x"));
    ManagerTimer(true).Set("a", 0.125, Noting("y"));
    Engine::Time::SetScale(0);
    EXPECT_EQ(Timeline(4), "....");
    Engine::Time::SetScale(1);
    ManagerGame::TIME_SCALE() = 0.5f;
    // At half speed the two frames of the first timer become four and it is done on the fifth; the
    // manager made with true keeps full speed and is done on the third.
    EXPECT_EQ(Timeline(5), "..y.x");
}

TEST_F(Timers, ItRepeatsByItsStockOrBySettingItselfAgain) {
    timers.Set("a", 0.125, Noting("x"));
    EXPECT_EQ(Timeline(4), "..x.");
    timers.AddStock("a", 2);
    // The added stock starts the finished timer again with its old time, two frames and one to be
    // done, twice over.
    EXPECT_EQ(Timeline(9), "..x..x...");

    int left = 2;
    Engine::Action again;
    // The callback refers to this variable and sets it anew, so it has to be declared before it is
    // assigned and to live as long as the timer may run.
    again = {kUnowned, [&] {
                 Note("y");
                 if (--left > 0) timers.Set("a", 0.0625, again);
             }};
    timers.Set("a", 0, again);
    EXPECT_EQ(Timeline(5), "y.y..");
}

TEST_F(Timers, AKeySelectsOneTimerAndTheEmptyKeyAll) {
    // The notes show that the timer set last is walked first. A stopped timer does not come back
    // with Resume, whereas a paused one does.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "b a"},
        {[&] { timers.RemoveTimer("a"); }, "b"},
        {[&] { timers.RemoveTimer(); }, ""},
        {[&] { timers.Stop("b"); }, "a"},
        {[&] { timers.Stop(), timers.Resume(); }, ""},
        {[&] { timers.Pause(), timers.Resume("b"); }, "b"},
        {[&] { timers.Stop("none"), timers.AddStock(""); }, "b a"},
    };
    for (const auto& [operation, fired] : cases) {
        timers = ManagerTimer();
        timers.Set("a", 0, Noting("a"));
        timers.Set("b", 0, Noting("b"));
        operation();
        Step(3);
        EXPECT_EQ(TakeNotes(), fired);
    }
}

TEST_F(Timers, ACallbackMayRemoveAndAddTimersWithoutUpsettingTheWalk) {
    timers.Set("removed", 0, Noting("removed"));
    const EasyTimer& bystander = timers.Set("bystander", 1);
    // Being the newest, this timer runs first and removes one that the same walk has yet to reach,
    // then itself. The replacement waits for the next frame, hence the x on the second, and the
    // bystander must be ticked exactly once a frame.
    timers.Set("busy", 0, {kUnowned, [&] {
                               timers.RemoveTimer("removed");
                               timers.RemoveTimer("busy");
                               timers.Set("busy", 0, Noting("x"));
                           }});
    EXPECT_EQ(Timeline(3), ".x.");
    EXPECT_EQ(bystander.Remain(), 1 - 3 * frameTime);
}

TEST_F(Timers, AfterAClearAManagerRestsUntilItIsUsedAgain) {
    timers.Set("a", 0.125, Noting("x"));
    // Nothing but the registry holds this one, and it drops itself while it ticks.
    ManagerTimer().Set("a", 1, {}, {kUnowned, [] { ManagerGame::Clear(); }});
    EXPECT_EQ(Timeline(5), ".....");
    timers.Get("other");
    timers.Get("other");
    // The timer took one of its two steps before the clear, so one step and the final frame
    // remain. If using the manager twice had entered it twice, it would be done on the first
    // frame.
    EXPECT_EQ(Timeline(3), ".x.");
}

TEST_F(Timers, AManagerTicksOnAfterItsOwnerButSkipsThatOwnersCallbacks) {
    struct Owner : Engine::Component {
        ManagerTimer timers;
    };
    auto& owner = Make<Owner>();
    owner.timers.Set("own", 0.125, Noting("own", &owner));
    owner.timers.Set("other", 0.125, Noting("x"));
    owner.Object().Destroy();
    EXPECT_EQ(Timeline(4), "..x.");
}

TEST_F(Timers, PassFastForwardsByWholeSeconds) {
    EasyTimer& timer = timers.Set("a", 3.5, Noting("x"));
    timer.SetTotalTime(4);
    timer.SetStock(3);
    // The stock of 3 stands for three rounds in all. Four seconds finish the first and leave the
    // next one full at 4; the hundred seconds finish the other two and no more.
    timers.Pass(4);
    EXPECT_EQ(TakeNotes(), "x");
    EXPECT_EQ(timer.Text(), "00:00:04");
    timers.Pass(100);
    EXPECT_EQ(TakeNotes(), "x x");
    EXPECT_FALSE(timer.IsRunning());

    // The callback renews the timer every time, so Pass has to end by the seconds given and not by
    // waiting for the timer to stop.
    timer.Set(0.5, {kUnowned, [&] { timer.AddStock(); }});
    timers.Pass(10);
    EXPECT_TRUE(timer.IsRunning());
}

}  // namespace
