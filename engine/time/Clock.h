#pragma once
// The wall clock: what time it is for the player, in UTC and in the player's zone.
//
// Owns the Clock facade, the ClockSource it reads and ManualClock, the source tests
// install. Game code reads Clock::UtcNow() for anything stored or compared across
// sessions (timers, last-session time) and Clock::LocalNow() for what the player
// sees on a calendar (daily rewards roll over at local midnight). Frame time is not
// here: the frame loop owns it. Uses the standard library and the engine's log.
//
// Main thread only.

#include <chrono>

namespace Engine {

using UtcTime = std::chrono::system_clock::time_point;
using LocalTimePoint = std::chrono::local_time<std::chrono::system_clock::duration>;

// A moment as read on the player's wall clock. Time is what the clock shows; it is
// not an instant by itself, so the offset travels with it.
struct LocalDateTime {
    LocalTimePoint Time;
    std::chrono::minutes UtcOffset{0}; // Time - UtcOffset is the UTC instant; east of Greenwich is positive

    UtcTime ToUtc() const { return UtcTime{Time.time_since_epoch() - UtcOffset}; }
    // The local calendar day, for "once per day" rules.
    std::chrono::local_days Day() const { return std::chrono::floor<std::chrono::days>(Time); }
};

class ClockSource {
public:
    // A source that is still installed puts the system clock back as it dies.
    virtual ~ClockSource();

    virtual UtcTime UtcNow() const = 0;
    // The player's offset from UTC at that instant (it changes with daylight saving).
    virtual std::chrono::minutes UtcOffsetAt(UtcTime instant) const = 0;
};

class Clock {
public:
    static UtcTime UtcNow();
    static LocalDateTime LocalNow();
    // A stored UTC instant as the player's clock showed (or will show) it then.
    static LocalDateTime ToLocal(UtcTime instant);

    // Makes `source` the clock everything reads; nullptr puts the system clock back.
    // The caller keeps the source alive while it is installed.
    static void SetSource(ClockSource* source);
    // The installed source, or the system clock.
    static const ClockSource& Source();

private:
    friend class ClockSource;
    static void Forget(const ClockSource* source);
};

// A clock that stands still until told otherwise; tests install it with
// Clock::SetSource(&clock). It may be set backwards, like a player changing the
// device's clock.
class ManualClock final : public ClockSource {
public:
    explicit ManualClock(UtcTime utcNow = UtcTime{},
                         std::chrono::minutes utcOffset = std::chrono::minutes{0});

    UtcTime UtcNow() const override { return _utcNow; }
    std::chrono::minutes UtcOffsetAt(UtcTime) const override { return _utcOffset; }

    void Set(UtcTime utcNow) { _utcNow = utcNow; }
    void Advance(std::chrono::system_clock::duration by) { _utcNow += by; }
    // Real offsets lie within [-14 h, +14 h]; others are refused and leave the clock unchanged.
    void SetUtcOffset(std::chrono::minutes utcOffset);

private:
    UtcTime _utcNow;
    std::chrono::minutes _utcOffset{0};
};

} // namespace Engine
