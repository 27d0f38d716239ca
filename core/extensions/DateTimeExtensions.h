#pragma once
// `DateTimeExtensions`: order tests on moments of the engine's wall clock
// (engine/time/Clock.h). UTC instants compare as instants; local date-times compare by
// what the clock showed, as the phone engine compares its date values by their ticks.

#include "engine/time/Clock.h"

namespace Rampart::Core::Extensions {

class DateTimeExtensions {
public:
    static bool IsEarlierThan(Engine::UtcTime a, Engine::UtcTime b) { return a < b; }
    static bool IsLaterThan(Engine::UtcTime a, Engine::UtcTime b) { return a > b; }
    static bool IsTheSameAs(Engine::UtcTime a, Engine::UtcTime b) { return a == b; }

    static bool IsEarlierThan(const Engine::LocalDateTime& a, const Engine::LocalDateTime& b) {
        return a.Time < b.Time;
    }
    static bool IsLaterThan(const Engine::LocalDateTime& a, const Engine::LocalDateTime& b) {
        return a.Time > b.Time;
    }
    static bool IsTheSameAs(const Engine::LocalDateTime& a, const Engine::LocalDateTime& b) {
        return a.Time == b.Time;
    }
};

} // namespace Rampart::Core::Extensions
