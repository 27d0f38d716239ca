// The last-session time: kept as 100-ns ticks since year 1, read once per run, and an
// absence that never goes negative.

#include "app/session/LastSessionHandler.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using namespace std::chrono_literals;
using Rampart::App::Saving::SaveSystem;
using Rampart::App::Session::LastSessionHandler;
using Rampart::App::Session::SessionTime;
using Rampart::App::Session::Ticks;

// Doubles as the answer for "no previous session", so a missing, damaged or out-of-range time
// reads as tick 0.
constexpr std::int64_t Year1 = 0;

Engine::UtcTime At(std::chrono::sys_days day, std::chrono::system_clock::duration time = {}) {
    return Engine::UtcTime{day.time_since_epoch() + time};
}

// Moves the origin from 1970 to year 1: a SessionTime at the Unix epoch has count 0 and gives
// UnixEpochTicks.
std::int64_t TicksOf(SessionTime time) {
    return time.time_since_epoch().count() + LastSessionHandler::UnixEpochTicks;
}

// The exact stored form, without spaces. Tests use it both to plant a time and to compare what was
// written, so it has to match the handler's own output character for character.
std::string SavedText(std::int64_t ticks) {
    return "{\"LastSessionTicks\":" + std::to_string(ticks) + "}";
}

class LastSessionHandlerTest : public EngineFixture {
protected:
    LastSessionHandlerTest() {
        SaveSystem::ResetForTests();
        Engine::Clock::SetSource(&clock);
    }
    ~LastSessionHandlerTest() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        SaveSystem::ResetForTests();
    }

    // A run of the game: the boot object made and initialised.
    LastSessionHandler& StartRun() {
        // Init is called after the component is added, so a test must put its saved text in the
        // store before calling StartRun.
        auto& handler = Engine::SceneObject::Create("Boot").AddComponent<LastSessionHandler>();
        handler.Init();
        return handler;
    }
    // The boot object goes with the run; the store stays, as it does on the device.
    void EndRun(LastSessionHandler& handler) {
        Engine::Object::Destroy(handler.GetSceneObject());
        // Lets the destruction finish before SaveSystem is reset, so the old handler is gone when
        // the next run starts.
        Frames(1);
        SaveSystem::ResetForTests();
    }

    Engine::ManualClock clock{At(std::chrono::sys_days{std::chrono::year{2024} / 3 / 10}, 8h + 30min)};
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::Services::ScopedVersionCode version{1};
};

TEST_F(LastSessionHandlerTest, AFirstStartReadsYearOneAndARestartReadsTheLastSave) {
    LastSessionHandler& first = StartRun();
    EXPECT_EQ(TicksOf(LastSessionHandler::LastSessionDate()), Year1);
    EXPECT_EQ(std::chrono::year_month_day(
                  std::chrono::floor<std::chrono::days>(LastSessionHandler::LastSessionDate()))
                  .year(),
              std::chrono::year{1});

    // 250 ns is two and a half ticks, so the saved time cannot be stored exactly. The hour added
    // later keeps the remainder: the last save is 09:30 plus 250 ns and is stored as 09:30 plus 2
    // ticks.
    const Engine::UtcTime firstSave = clock.UtcNow() + 250ns;
    clock.Set(firstSave);
    EXPECT_TRUE(SaveSystem::SaveAll());
    clock.Advance(1h);
    EXPECT_TRUE(SaveSystem::SaveAll());
    EXPECT_EQ(TicksOf(LastSessionHandler::LastSessionDate()), Year1)
        << "save-alls of a run leave the previous session's time alone";
    // Taken while the clock still stands at the second save; the run that follows must read this
    // time and not firstSave.
    const Engine::UtcTime lastSave = clock.UtcNow();
    EndRun(first);

    clock.Advance(26h);
    StartRun();
    // 250 ns is not a whole tick: the stored time is the tick it falls in.
    EXPECT_EQ(LastSessionHandler::LastSessionDate(), std::chrono::floor<Ticks>(lastSave));
    // The stored time is 50 ns early, so the real difference is 26 h and 50 ns. The result counts
    // whole seconds and drops the excess.
    EXPECT_EQ(LastSessionHandler::TimeAway(clock.UtcNow()), 26h);
    EXPECT_EQ(LastSessionHandler::AbsenceSeconds(), 26.0 * 3600.0);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LastSessionTime"),
              SavedText(LastSessionHandler::ToTicks(std::chrono::floor<Ticks>(lastSave))));
}

TEST_F(LastSessionHandlerTest, TicksCountHundredNanosecondsFromYearOne) {
    // The Unix epoch, and a date whose tick count other tools agree on.
    EXPECT_EQ(LastSessionHandler::ToTicks(Engine::UtcTime{}), 621'355'968'000'000'000);
    // 10,957 days of 864,000,000,000 ticks lie between 1970 and 2000. That makes
    // 9,466,848,000,000,000, added to the epoch value above.
    EXPECT_EQ(LastSessionHandler::ToTicks(At(std::chrono::sys_days{std::chrono::year{2000} / 1 / 1})),
              630'822'816'000'000'000);
    // The last seven digits are the fraction of a second, 0.1234567 s. A conversion through
    // microseconds would lose the final 7.
    const std::int64_t ticks = 638'455'032'001'234'567;
    EXPECT_EQ(LastSessionHandler::ToTicks(LastSessionHandler::FromTicks(ticks)), ticks);
}

TEST_F(LastSessionHandlerTest,
       ATimeOutsideYearsOneToNineThousandNineHundredNinetyNineMeansNoPreviousSession) {
    // The first four values lie just outside the range or at the limits of the integer and read as
    // year 1. The last two are the ends of the range, which are still valid and come back
    // unchanged.
    const struct {
        std::int64_t Stored;
        std::int64_t Read;
    } cases[] = {
        {-1, Year1},
        {std::numeric_limits<std::int64_t>::min(), Year1},
        {LastSessionHandler::MaxTicks + 1, Year1},
        {std::numeric_limits<std::int64_t>::max(), Year1},
        {0, 0},
        {LastSessionHandler::MaxTicks, LastSessionHandler::MaxTicks},
    };
    for (const auto& c : cases) {
        SaveSystem::Save(LastSessionHandler::SaveKey, SavedText(c.Stored));
        // A new capture for each case, so a warning from an earlier value cannot count for this
        // one.
        Engine::LogCapture log;
        LastSessionHandler& handler = StartRun();
        EXPECT_EQ(TicksOf(LastSessionHandler::LastSessionDate()), c.Read) << "stored " << c.Stored;
        // A stored 0 reads the same as a refused value but is valid, so it must give no warning.
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "LastSessionTime"), c.Stored != c.Read);
        // The saved time is read once per run, so each case needs a run of its own.
        EndRun(handler);
    }
}

// Three kinds of damage: a value of the wrong type, text that is not JSON, and a number that is
// not whole.
TEST_F(LastSessionHandlerTest, DamagedSavedTextReadsAsNoPreviousSession) {
    for (const char* damaged :
         {"{\"LastSessionTicks\":\"soon\"}", "not json", "{\"LastSessionTicks\":1.5}"}) {
        SaveSystem::Save(LastSessionHandler::SaveKey, std::string(damaged));
        Engine::LogCapture log;
        LastSessionHandler& handler = StartRun();
        EXPECT_EQ(TicksOf(LastSessionHandler::LastSessionDate()), Year1) << damaged;
        EndRun(handler);
    }
}

TEST_F(LastSessionHandlerTest, AClockSetBackBeforeTheLastSaveGivesNoAbsence) {
    LastSessionHandler& first = StartRun();
    EXPECT_TRUE(SaveSystem::SaveAll());
    const Engine::UtcTime saved = clock.UtcNow();
    EndRun(first);
    StartRun();
    // Times before the save are held at zero, even by a single nanosecond. Later ones are cut to
    // whole seconds, so 999 ms is still 0 s and 90 s stays 90 s.
    const struct {
        std::chrono::system_clock::duration Offset;
        std::chrono::seconds Away;
    } cases[] = {{-24h, 0s}, {-1ns, 0s}, {0s, 0s}, {999ms, 0s}, {90s, 90s}};
    for (const auto& c : cases) {
        EXPECT_EQ(LastSessionHandler::TimeAway(saved + c.Offset), c.Away);
    }
    // The same rule through AbsenceSeconds, which takes the current time from the clock instead of
    // an argument.
    clock.Set(saved - 10min);
    EXPECT_EQ(LastSessionHandler::AbsenceSeconds(), 0.0);
}

TEST_F(LastSessionHandlerTest, AFirstStartCountsAsAVeryLongAbsence) {
    StartRun();
    // There is no special value for a first start: the absence is simply measured from year 1,
    // about 2,023 years with this clock. Code that rewards time away has to expect such a number.
    EXPECT_GT(LastSessionHandler::TimeAway(clock.UtcNow()), std::chrono::years{2000});
}

TEST_F(LastSessionHandlerTest, ADestroyedHandlerLeavesTheSaveAll) {
    LastSessionHandler& handler = StartRun();
    EXPECT_TRUE(SaveSystem::IsRegistered(handler));
    // Destroys the component alone and leaves its scene object, unlike EndRun.
    Engine::Object::Destroy(handler);
    Frames(1);
    // Read before any save-all has run, so the drop does not wait for a pass to find the dead
    // handler.
    EXPECT_EQ(SaveSystem::RegisteredCount(), 0);
    EXPECT_TRUE(SaveSystem::SaveAll());
    // The store began empty, so a missing key shows that neither starting the run nor the later
    // save-all wrote a time.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LastSessionHandler::SaveKey));
}

} // namespace
} // namespace RampartTests
