/*
 * Checks the static Clock, the ManualClock that can be installed in its place, and the conversion
 * between UTC and local time. Clock keeps one shared source, so tests that install a clock go
 * through a fixture that removes it afterwards. Manual clocks supply their own offset, while the
 * zone tests change the TZ variable and let the system clock work the offset out. Local results
 * are checked by their wall time, their offset and the way back to UTC.
 */
#include "engine/time/Clock.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
protected:
    // Null brings the system clock back. Without this, a clock installed by one test would still
    // answer in the next.
    void TearDown() override { Clock::SetSource(nullptr); }
};

constexpr UtcTime At(year_month_day day, hours hour, minutes minute = 0min) {
    return sys_days{day} + hour + minute;
}

TEST_F(ClockTest, SystemClockByDefault) {
    // Reading the system clock on both sides of the call needs no tolerance, as long as the system
    // time is not set back in between.
    UtcTime before = system_clock::now();
    UtcTime now = Clock::UtcNow();
    UtcTime after = system_clock::now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);

    LocalDateTime local = Clock::LocalNow();
    // The minute of slack allows for a slow run, yet on a machine outside UTC it would still
    // expose an offset that ToUtc failed to take off.
    EXPECT_GE(local.ToUtc(), now);
    EXPECT_LE(local.ToUtc() - now, 1min);
}

TEST_F(ClockTest, ManualClockStandsInUntilRemoved) {
    ManualClock clock(At(2024y / March / 10d, 12h), 180min);
    Clock::SetSource(&clock);
    EXPECT_EQ(Clock::UtcNow(), At(2024y / March / 10d, 12h));

    clock.Advance(90min);
    LocalDateTime local = Clock::LocalNow();
    // 12:00 plus 90 minutes is 13:30 UTC, and the 180 minute offset makes it 16:30 local. Local
    // and UTC times are different types, so their counts since the epoch are compared.
    EXPECT_EQ(local.Time.time_since_epoch(), At(2024y / March / 10d, 16h, 30min).time_since_epoch());
    EXPECT_EQ(local.UtcOffset, 180min);
    EXPECT_EQ(local.ToUtc(), At(2024y / March / 10d, 13h, 30min));

    clock.Advance(-48h);
    EXPECT_EQ(Clock::UtcNow(), At(2024y / March / 8d, 13h, 30min)) << "a player may set the clock back";

    Clock::SetSource(nullptr);
    EXPECT_LE(system_clock::now() - Clock::UtcNow(), 1min);
}

TEST_F(ClockTest, DestroyedClockGivesTheSystemClockBack) {
    {
        ManualClock clock;
        Clock::SetSource(&clock);
        EXPECT_EQ(&Clock::Source(), &clock);
    }
    EXPECT_LE(system_clock::now() - Clock::UtcNow(), 1min);

    ManualClock kept;
    Clock::SetSource(&kept);
    { ManualClock unrelated; }
    // The destructor may reset the source just when the dying clock is the installed one; here
    // another clock is installed and has to stay.
    EXPECT_EQ(&Clock::Source(), &kept);
}

TEST_F(ClockTest, LocalDayFollowsThePlayersZone) {
    struct Case {
        UtcTime Utc;
        minutes Offset;
        year_month_day Day;
    };
    // 22:30 plus 3 h falls on the next day, and 02:00 minus 5 h on the previous one. The 1969 case
    // gives 23:30, a negative time since the epoch: the day must be rounded down, as cutting
    // toward zero would give 1 January 1970.
    const std::vector<Case> cases = {
        {At(2024y / March / 10d, 22h, 30min), 180min, 2024y / March / 11d},
        {At(2024y / March / 11d, 2h), -300min, 2024y / March / 10d},
        {At(2024y / December / 31d, 23h, 59min), 1min, 2025y / January / 1d},
        {At(2024y / March / 10d, 0h), 0min, 2024y / March / 10d},
        {At(1969y / December / 31d, 23h), 30min, 1969y / December / 31d},
    };
    for (const Case& c : cases) {
        // Each clock is destroyed while installed, so the loop also leans on the destructor taking
        // it out of Clock before the next pass.
        ManualClock clock(c.Utc, c.Offset);
        Clock::SetSource(&clock);
        EXPECT_EQ(year_month_day{Clock::LocalNow().Day()}, c.Day);
    }
}

// The system zone comes from TZ; POSIX zone strings need no zone database.
class SystemZoneTest : public ClockTest {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            // Copied into a string because a later setenv may invalidate the pointer getenv
            // returned.
            _savedTz = tz;
        }
    }
    void TearDown() override {
        // An unset TZ is not the same as an empty one, hence the optional and the separate
        // unsetenv branch.
        if (_savedTz) {
            setenv("TZ", _savedTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // The C library must reread TZ after it is restored, or later tests would keep the last
        // zone used here.
        tzset();
        ClockTest::TearDown();
    }
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    std::optional<std::string> _savedTz;
};

TEST_F(SystemZoneTest, OffsetIsTheZonesAtThatInstant) {
    struct Case {
        const char* Zone;
        UtcTime Instant;
        minutes Offset;
    };
    // POSIX offsets count westward, so CET-1 is UTC+1 and YST+5:30 is UTC-5:30. Summer time runs
    // from the last Sunday of March to the last Sunday of October, which gives 60 minutes in
    // January and 120 in July.
    const char* centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
    const std::vector<Case> cases = {
        {"UTC0", At(2024y / January / 15d, 12h), 0min},
        {"XST-3", At(2024y / January / 15d, 12h), 180min},
        {"YST+5:30", At(2024y / January / 15d, 12h), -330min},
        {centralEurope, At(2024y / January / 15d, 12h), 60min},
        {centralEurope, At(2024y / July / 15d, 12h), 120min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        UseZone(c.Zone);
        LocalDateTime local = Clock::ToLocal(c.Instant);
        EXPECT_EQ(local.UtcOffset, c.Offset);
        EXPECT_EQ(local.Time.time_since_epoch(), (c.Instant + c.Offset).time_since_epoch());
        EXPECT_EQ(local.ToUtc(), c.Instant);
    }
}

TEST(ManualClockTest, ImpossibleOffsetIsRefused) {
    ManualClock clock(UtcTime{}, 60min);
    {
        ContractAbortSuspension refuseOnly;
        LogCapture log;
        // 15 h is 900 minutes, past the 14 h limit, so the earlier 60 minutes stay in force.
        clock.SetUtcOffset(15h);
        EXPECT_EQ(clock.UtcOffsetAt(UtcTime{}), 60min);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "UTC offset of 900 minutes refused"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[-14 h, +14 h]"));
    }
    // The limit itself is allowed: -14 h is stored as -840 minutes.
    clock.SetUtcOffset(-14h);
    EXPECT_EQ(clock.UtcOffsetAt(UtcTime{}), -840min);
}

} // namespace
} // namespace Engine
