/*
 * Checks the formatting, parsing and calendar arithmetic of the time helpers, then the clock set
 * from a server's reply and the bridge to the system. The simulated local time is Tuesday, March
 * 5, 2024, 14:00, and the calendar cases are worked out from it. The server test runs against a
 * local server whose replies are queued beforehand, and the bridge test switches to the real
 * clock.
 */
#include "toolkit/time/TimeHelper.h"

#include "engine/core/Files.h"
#include "engine/platform/NativeClasses.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Variable.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/time/NativeBridge.h"

using namespace Engine;
using namespace Utilities;
using namespace Utilities::Common;
using namespace TimeHelper;

namespace {

class TimeHelpers : public ToolkitTest {
    // POSIX writes zones east of Greenwich with a minus, so local time is UTC+2. As a member, the
    // variable is in place before SetUp runs.
    Variable twoHoursEast_{"TZ", "EET-2"};
};

TEST_F(TimeHelpers, FormatsDurations) {
    // The flag of a formatter asks for the leading zero parts too. 90061 s is 1 day, 1 hour, 1
    // minute and 1 second: FormatHHMMss counts the day as 24 hours, whereas FormatMMss leaves it
    // out and shows 61 minutes. 59.9996 is rounded before it is split, which gives a full minute
    // instead of 60 seconds.
    const struct {
        std::string (*format)(double, bool);
        double seconds;
        const char* brief;
        const char* full;
    } cases[] = {
        {FormatHHMMss, NAN, "", "00:00:00"},
        {FormatHHMMss, 5, "05", "00:00:05"},
        {FormatHHMMss, 59.9996, "01:00", "00:01:00"},
        {FormatHHMMss, 90061, "25:01:01", "25:01:01"},
        {FormatMMss, -1, "", "00:00"},
        {FormatMMss, 5, "05", "00:05"},
        {FormatMMss, 90061, "61:01", "61:01"},
        {FormatHHMMssMs, 0, "", "00:00:00:000"},
        {FormatHHMMssMs, 65.25, "01:05:250", "00:01:05:250"},
        {FormatDayHHMMss, 0, "", ""},
        {FormatDayHHMMss, 5, "00:05", "00:00:05"},
        {FormatDayHHMMss, 90061, "1 day 01:01:01", "1 day 01:01:01"},
        {FormatDayHHMMss, 172800, "2 days 00:00:00", "2 days 00:00:00"},
        {FormatHMs, 5, "5s", "0h0m5s"},
        {FormatHMs, 65, "1m5s", "0h1m5s"},
        {FormatHMsFull, 0.4, "", "0 Hour "},
        {FormatHMsFull, 65, "1 Minute 5 Seconds", "0 Hour 1 Minute 5 Seconds"},
        {FormatHMsFull, 7321, "2 Hours 2 Minutes 1 Second", "2 Hours 2 Minutes 1 Second"},
    };
    for (const auto& [format, seconds, brief, full] : cases) {
        EXPECT_EQ(format(seconds, false), brief);
        EXPECT_EQ(format(seconds, true), full);
    }
    EXPECT_THROW(FormatHMs(INFINITY, true), std::overflow_error);
}

TEST_F(TimeHelpers, ParsesOnlyItsPatterns) {
    // An empty expectation means that the text is refused. An offset is converted to local time:
    // 23:00 at -01:30 is 00:30 UTC on the next day and 02:30 here. Spaces or line ends around the
    // text, impossible dates and a PM without seconds do not pass.
    const std::pair<const char*, const char*> cases[] = {
        {"12/31/2017 11:59:59 PM", "12/31/2017 23:59:59"},
        {"12/31/2017 12:00:01 AM", "12/31/2017 00:00:01"},
        {"12/31/2017 12:30:00", "12/31/2017 12:30:00"},
        {"12/31/2017 23:59", "12/31/2017 23:59:00"},
        {"12/31/2017 11:00:00 PM -01:30", "01/01/2018 02:30:00"},
        {" 12/31/2017 23:59", ""},
        {"12/31/2017 23:59\n", ""},
        {"02/30/2017 10:00", ""},
        {"12/31/2017 24:00", ""},
        {"12/31/2017 13:00:00 PM", ""},
        {"12/31/2017 11:00 PM", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        DateTime time;
        EXPECT_EQ(TryParse(text, time) ? FormatDateTime(time) : "", expected) << text;
    }
}

TEST_F(TimeHelpers, FindsTheCalendarsBoundaries) {
    using namespace std::chrono;
    const DateTime tuesday = LocalNow();
    // Weeks begin on Sunday: for Sunday, March 3, the week's Monday is the following day. The end
    // of a day is the midnight after it, so Sunday, March 10 ends on March 11. Seventy days before
    // March 5 is December 26, whose month ends in the new year.
    const std::pair<DateTime, const char*> cases[] = {
        {tuesday, "03/05/2024 14:00:00"},
        {ConvertToLocalTime(tuesday), "03/05/2024 09:00:00"},
        {GetStartTimeOfWeekDay(tuesday, Monday), "03/04/2024 00:00:00"},
        {GetStartTimeOfWeekDay(tuesday - days(2), Monday), "03/04/2024 00:00:00"},
        {GetEndTimeOfWeekDay(tuesday, Sunday), "03/11/2024 00:00:00"},
        {GetEndTimeOfMonth(tuesday - days(70)), "01/01/2024 00:00:00"},
    };
    for (const auto& [time, expected] : cases) EXPECT_EQ(FormatDateTime(time), expected);
    // The midnight is the one that ends the current day, not the day passed in: from Monday 14:00
    // to the end of Tuesday is 10 + 24 hours.
    EXPECT_EQ(GetSecondsTillMindNight(tuesday - days(1)), 34 * 3600);
    // Tuesday has already begun, so the next one counts: 10 hours to midnight and six more days.
    // Its end, checked next, is still today's.
    EXPECT_EQ(GetSecondsTillDayOfWeek(Tuesday, tuesday), (6 * 24 + 10) * 3600);
    EXPECT_EQ(GetSecondsTillEndDayOfWeek(Tuesday, tuesday), 10 * 3600);
    // -1.9 s is cut towards zero. Rounding down would give -2.
    EXPECT_EQ(TimeExtension::ConvertToTimestamp(TimeExtension::Epoch - 1900ms), -1);

    // 125 s hold two steps of 60 and leave 5. An interval of 0 must not be divided by: it gives no
    // steps and hands the amount back.
    for (const auto& [passed, interval, steps, left] :
         {std::array{125, 60, 2, 5}, std::array{0, 60, 0, 60}, std::array{9, 0, 0, 9}}) {
        std::int64_t remainder = 0;
        EXPECT_EQ(CalcTimeStepsPassed(passed, interval, remainder), steps);
        EXPECT_EQ(remainder, left);
    }
}

TEST_F(TimeHelpers, TheServerClockIsSetOnlyByAReplyThatGivesTheTime) {
    const auto check = [&] {
        std::optional<bool> result;
        CheckServerTime({kUnowned, [&](bool set) { result = set; }});
        // A check is already under way here, so this one must go unanswered.
        CheckServerTime({kUnowned, [] { ADD_FAILURE() << "a second request was answered"; }});
        // The callback writes to the local `result`, so the lambda waits for it before returning.
        EXPECT_TRUE(AwaitThreads([&] { return result.has_value(); }));
        return result.value_or(false);
    };
    // No server address is set yet, so the check fails and there is no server time.
    EXPECT_FALSE(check());
    EXPECT_FALSE(GetServerTime());

    LoopbackServer server;
    SetServerAddress(server.Url());
    server.Reply(200, "06/01/2030 08:00:00");
    EXPECT_TRUE(check());
    EXPECT_THAT(server.Requests(), testing::ElementsAre(testing::StartsWith("POST ")));
    const double setAt = Time::UnscaledNow();

    Run(10s);
    server.Reply(200, "<html>");
    EXPECT_FALSE(check());
    // The text is a valid date, but the status is not 200, so it must not set the clock to 1999.
    server.Reply(201, "06/01/1999 08:00:00");
    EXPECT_FALSE(check());
    server.Close();
    EXPECT_FALSE(check());
    // The three failed checks leave the clock of the first good reply running: it shows 08:00 plus
    // the time since then.
    EXPECT_NEAR(SecondsBetween(MidnightOf(2030y / 6 / 1) + 8h, GetServerTime().value()),
                Time::UnscaledNow() - setAt, 0.001);
}

TEST_F(TimeHelpers, TheBridgeAsksTheSystemOnceItsClassIsThere) {
    // The bridge's reading is compared with the real time since boot, so the simulated clock has
    // to go. The restart puts the setting into effect.
    settings.simulatedClock.reset();
    Restart();
    ReplaceFile(dataFolder.Path() / "applications/org.example.App.desktop", "");
    // Desktop entries of a user are looked up in `applications` below this directory, where the
    // file was just placed.
    const Variable home("XDG_DATA_HOME", dataFolder.Path());

    // Without its classes the bridge answers false. It must not remember that, since the same
    // question succeeds once they are back.
    auto classes = std::exchange(Service<NativeClasses>().classes, {});
    EXPECT_FALSE(NativeBridge::isAppInstalled("org.example.App"));
    Service<NativeClasses>().classes = classes;
    EXPECT_TRUE(NativeBridge::isAppInstalled("org.example.App"));
    // As a path this would lead to the same existing file, so a name with directories in it has to
    // be refused.
    EXPECT_FALSE(NativeBridge::isAppInstalled("../applications/org.example.App"));

    const auto before = Time::SinceBoot().count();
    const auto bridged = NativeBridge::getMillisSinceBoot();
    EXPECT_GE(bridged, before);
    EXPECT_LE(bridged, Time::SinceBoot().count());
}

}  // namespace
