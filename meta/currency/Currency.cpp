/*
 * Keeps a count in the save store under the asset's key and announces each write. Add goes through
 * the virtual SetCount, which reads the old count, stores and commits the new one and then raises
 * CountChanged, so a subclass that overrides SetCount changes Add as well.
 */
#include "meta/currency/Currency.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

namespace {

int HoldToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

int Currency::Count() const {
    return ::Rampart::App::Saving::SaveSystem::Load<int>(PrefsKey(), StartCount);
}

void Currency::SetCount(int value) {
    // Read before the save, since afterwards Count gives the new value and the difference would be
    // 0.
    const int old = Count();
    const int stored = std::max(value, 0);
    ::Rampart::App::Saving::SaveSystem::Save<int>(PrefsKey(), stored);
    // Committed at once: a purchase or a gain must survive the run being killed right
    // after it, not wait for the next save-all.
    std::string why;
    if (!::Rampart::App::Saving::SaveSystem::TryCommit(PrefsKey(), why)) {
        Engine::Log::Error("Currency '{0}': the count {1} is not on the file ({2}); it may be lost", _name, stored,
                           why);
    }
    InvokeCountChangeEvent(Difference(stored, old));
}

void Currency::Add(int amount) {
    // At 2147483640, adding 100 stops at 2147483647, where a 32-bit sum would overflow.
    SetCount(HoldToInt(static_cast<std::int64_t>(Count()) + amount));
}

void Currency::InvokeCountChangeEvent(int different) {
    CountChanged.Raise(different);
}

int Currency::Difference(int newCount, int oldCount) {
    return HoldToInt(static_cast<std::int64_t>(newCount) - oldCount);
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
