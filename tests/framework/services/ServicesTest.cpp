/*
 * Checks the service that lowers the graphics when frames are slow and the one that asks a server
 * for the time. The first is driven by changing the frame time of the fixture. The second talks to
 * a server inside the test, and its callbacks add their words to one shared string, so that a call
 * too many shows up as well as a missing one.
 */
#include "engine/core/Screen.h"
#include "engine/render/Light.h"
#include "framework/services/ManagerGraphic.h"
#include "framework/services/ManagerTime.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Engine;
using namespace Kavo;

TEST_F(FrameworkTest, SlowFramesLowerTheGraphicsOneStepAtATime) {
    LoadObjects(R"({"name": "Sun", "tag": "Light", "components": [{"type": "Light"}]},
                   {"name": "Post", "tag": "PostProcessing"})");
    frameTime = 0.05f;
    ManagerGraphic::Init();
    // A second start must not double the pace: after six seconds at 20 frames a second one step
    // has been taken, and the next one follows in the second six.
    ManagerGraphic::Init();
    Run(6s);
    EXPECT_EQ(Service<Screen>().quality, 0);
    EXPECT_TRUE(Find("Post").IsActive());
    Run(6s);
    EXPECT_FALSE(Find("Post").IsActive());

    // Fast enough once, it never looks again.
    frameTime = 1.0f / 30;
    Run(6s);
    frameTime = 0.05f;
    Run(20s);
    // Shadows are still cast, so the 20 slow seconds after the fast spell took nothing more away.
    EXPECT_TRUE(Find<Light>("Sun").castsShadows);
}

struct TimeServiceTest : FrameworkTest {
    void SetUp() override {
        FrameworkTest::SetUp();
        ManagerTime::Settings().address = server.Url();
    }
    void Ask(const std::string& who) {
        ManagerTime::GetTime({kUnowned, [=, this] { heard += who + " done"; }},
                             {kUnowned, [=, this] { heard += who + " failed"; }});
    }
    std::string Outcome() {
        EXPECT_TRUE(AwaitThreads([&] { return !heard.empty(); }));
        // Emptying the string lets the next question in the same test start afresh.
        return std::exchange(heard, {});
    }

    LoopbackServer server;
    std::string heard;
};

TEST_F(TimeServiceTest, OnlyTheLastCallerHearsOfTheReply) {
    Ask("first");
    Ask("second");
    // Both requests have to be waiting before the reply is set, or the first caller could get its
    // answer before the second asks.
    ASSERT_TRUE(AwaitThreads([&] { return server.Requests().size() == 2; }));
    server.Reply(200, "2031-02-28T23:59:07.25Z\n");
    EXPECT_EQ(Outcome(), "second done");
    // The fraction of a second, the zone letter and the line break in the reply are accepted, and
    // the fraction is dropped.
    EXPECT_EQ(ManagerTime::currentTime(), std::chrono::sys_days(2031y / 2 / 28) + 23h + 59min + 7s);
    EXPECT_THAT(server.Requests()[0], testing::StartsWith("GET /?tz=Iceland "));

    // Both replies are logged, though not necessarily at one level or by the same poll, so the
    // count carries over between polls. When both are in, the first caller must still have heard
    // nothing.
    int replies = 0;
    EXPECT_TRUE(AwaitThreads([&] {
        for (const auto level : {Log::Level::Debug, Log::Level::Info}) {
            for (const std::string& line : log.Take(level)) {
                replies += line.starts_with("Time: 2031");
            }
        }
        return replies == 2;
    }));
    EXPECT_EQ(heard, "");
}

TEST_F(TimeServiceTest, StallsRefusalsAndNonsenseFail) {
    // The order matters, because each trouble leaves its mark: the time limit of 30ms stays for
    // the next one, a closed server does not answer again, and the last entry replaces all
    // settings, the address included. 2031-02-30 has the right form but is no date.
    const std::function<void()> troubles[] = {
        [&] { server.Reply(500, "2031-02-28 10:00:00"); },
        [&] { server.Reply(200, "2031-02-30 10:00:00"); },
        [&] { server.Reply(200, "<html>"); },
        [&] { server.Reply(200, std::string(5000, ' ')); },
        [&] { server.ReplyRaw("\x01nonsense"); },
        [&] {
            server.Stall();
            ManagerTime::Settings().limits.time = 30ms;
        },
        [&] { server.Close(); },
        [&] { ManagerTime::Settings() = {}; },
    };
    for (const auto& trouble : troubles) {
        trouble();
        Ask("it");
        EXPECT_EQ(Outcome(), "it failed") << &trouble - troubles;
    }
    EXPECT_EQ(ManagerTime::currentTime(), WallTime());
}

TEST_F(TimeServiceTest, AFailureMayAskAgain) {
    server.Reply(503, "");
    // The new question is asked from within the failure callback, so ending the old request must
    // not wipe out the callbacks just set.
    const auto retry = [this] {
        server.Reply(200, "2031-02-28 10:00:00");
        Ask("retry");
    };
    ManagerTime::GetTime({}, {kUnowned, retry});
    EXPECT_EQ(Outcome(), "retry done");
}

}  // namespace
