#include "meta/currency/Currency.h"

#include "app/saving/SaveSystem.h"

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
    const int old = Count();
    const int stored = std::max(value, 0);
    ::Rampart::App::Saving::SaveSystem::Save<int>(PrefsKey(), stored);
    InvokeCountChangeEvent(Difference(stored, old));
}

void Currency::Add(int amount) {
    SetCount(HoldToInt(static_cast<std::int64_t>(Count()) + amount));
}

void Currency::InvokeCountChangeEvent(int different) {
    CountChanged.Raise(different);
}

int Currency::Difference(int newCount, int oldCount) {
    return HoldToInt(static_cast<std::int64_t>(newCount) - oldCount);
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
