/*
 * Hands out the time from one replaceable source: Source() picks the installed ClockSource or,
 * with none installed, the operating system's clock. Local time is derived, not read: the UTC
 * instant comes first, then the offset the same source gives for that instant is added. The
 * installed source is a plain global pointer, cleared when that source is destroyed.
 */
#include "engine/time/Clock.h"

#include "engine/log/Contract.h"

#include <ctime>

namespace Engine {
namespace {

constexpr std::chrono::minutes MaxUtcOffset{14 * 60};

bool IsPlausibleOffset(std::chrono::minutes offset) {
    return offset >= -MaxUtcOffset && offset <= MaxUtcOffset;
}

// The operating system's clock and zone (TZ, else /etc/localtime).
class SystemClock final : public ClockSource {
public:
    UtcTime UtcNow() const override { return std::chrono::system_clock::now(); }

    std::chrono::minutes UtcOffsetAt(UtcTime instant) const override {
        std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
        std::tm local{};
        if (localtime_r(&seconds, &local) == nullptr) {
            return std::chrono::minutes{0};
        }
        // tm_gmtoff counts seconds, so 19800 becomes 330 minutes; seconds beyond a whole minute
        // are dropped.
        return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff});
    }
};

// Constant-initialised, so a clock read from another static initialiser finds it ready.
constinit const SystemClock g_systemClock;
ClockSource* g_source = nullptr; // nullptr: the system clock

} // namespace

ClockSource::~ClockSource() {
    Clock::Forget(this);
}

UtcTime Clock::UtcNow() {
    return Source().UtcNow();
}

LocalDateTime Clock::LocalNow() {
    return ToLocal(UtcNow());
}

LocalDateTime Clock::ToLocal(UtcTime instant) {
    std::chrono::minutes offset = Source().UtcOffsetAt(instant);
    // 23:30 UTC at +120 minutes reads 01:30 on the next day.
    return LocalDateTime{LocalTimePoint{instant.time_since_epoch() + offset}, offset};
}

void Clock::SetSource(ClockSource* source) {
    g_source = source;
}

const ClockSource& Clock::Source() {
    if (g_source != nullptr) {
        return *g_source;
    }
    return g_systemClock;
}

void Clock::Forget(const ClockSource* source) {
    // A source destroyed after being replaced must not uninstall its successor.
    if (g_source == source) {
        g_source = nullptr;
    }
}

ManualClock::ManualClock(UtcTime utcNow, std::chrono::minutes utcOffset) : _utcNow(utcNow) {
    // A refused offset leaves the member's default of 0.
    SetUtcOffset(utcOffset);
}

void ManualClock::SetUtcOffset(std::chrono::minutes utcOffset) {
    if (!IsPlausibleOffset(utcOffset)) {
        ContractFailed("ManualClock: UTC offset of {0} minutes refused; real offsets lie within "
                       "[-14 h, +14 h], that is [-840, 840] minutes",
                       utcOffset.count());
        return;
    }
    _utcOffset = utcOffset;
}

} // namespace Engine
