#pragma once
// Last-session time: `LastSessionHandler` remembers when the player last left the
// game, so that offline earnings can tell how long the player was away. It lives on an
// object of the boot scene, is initialised once at start-up and saves itself with
// every save-all.
//
// The time is kept as .NET-style ticks: 100-nanosecond steps since 1 January of year 1,
// UTC, in a signed 64-bit number, so that saves stay readable across builds. A stored
// value outside year 1 to year 9999 (negative, or past the end of 9999) is damaged
// data and means "no previous session", as a first start does.
//
// This folder owns the saved key "LastSessionTime". It uses the save system, the JSON
// records and the engine's wall clock (engine/time/Clock.h), objects and log. Main
// thread only.

#include "app/saving/ISaveable.h"
#include "engine/json/Field.h"
#include "engine/objects/Behaviour.h"
#include "engine/time/Clock.h"

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>
#include <tuple>

namespace Rampart::App::Session {

// One tick: 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A UTC instant that reaches back to year 1 (the engine's clock, in nanoseconds, does not).
using SessionTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

class LastSessionHandler : public Engine::Behaviour, public Saving::ISaveable {
public:
    static constexpr std::string_view SaveKey = "LastSessionTime";

    // Ticks of 1970-01-01 00:00:00 UTC, and of the last tick of 9999-12-31 UTC.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // The saved record under SaveKey.
    struct Data {
        std::int64_t LastSessionTicks = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("LastSessionTicks", &Data::LastSessionTicks));
        }
    };

    // Registers with the save system, then loads. Called once by the start-up.
    void Init();

    // The UTC time of the previous run's last save; 1 January of year 1 before the first
    // load and when there was no previous session. Set only by LoadSave, so it holds
    // still for the whole run while save-alls write newer times.
    static SessionTime LastSessionDate() { return _lastSessionDate; }
    // How long the player was away: from LastSessionDate to `now`, never negative (a
    // clock set back before the last save gives zero).
    static std::chrono::seconds TimeAway(Engine::UtcTime now);
    // TimeAway from the wall clock's present, in seconds.
    static double AbsenceSeconds();

    // Ticks as an instant, and back; ticks outside 0..MaxTicks are no real date.
    static SessionTime FromTicks(std::int64_t ticks);
    static std::int64_t ToTicks(Engine::UtcTime instant);
    static bool IsValidTicks(std::int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }

    void LoadSave() override;
    // Writes the wall clock's present UTC time.
    void Save() override;

    void OnDestroy() override;

    std::string TypeName() const override { return "LastSessionHandler"; }

private:
    // Year 1 until the first load.
    inline static SessionTime _lastSessionDate{Ticks{-UnixEpochTicks}};
};

} // namespace Rampart::App::Session
