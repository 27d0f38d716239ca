/*
 * Keeps a running amount per currency object in one list that the other methods share. TakeOff
 * adds to an entry, Land takes from it and raises Landed, and Shown subtracts what remains from
 * the currency's count. An entry exists only while its amount is above 0. Entries are keyed by
 * address and own nothing, so a currency must stay alive while some of it is in flight.
 */
#include "meta/currency/CurrencyInFlight.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

namespace {

auto FindEntry(std::vector<std::pair<const Currency*, int>>& entries, const Currency& currency) {
    return std::find_if(entries.begin(), entries.end(), [&currency](const auto& e) { return e.first == &currency; });
}

} // namespace

::Rampart::Core::Behaviours::Multicast<CurrencyInFlight, const Currency*>& CurrencyInFlight::Landed() {
    static ::Rampart::Core::Behaviours::Multicast<CurrencyInFlight, const Currency*> landed;
    return landed;
}

std::vector<std::pair<const Currency*, int>>& CurrencyInFlight::Entries() {
    static std::vector<std::pair<const Currency*, int>> entries;
    return entries;
}

void CurrencyInFlight::TakeOff(const Currency& currency, int amount) {
    if (amount <= 0) {
        Engine::ContractFailed("CurrencyInFlight::TakeOff refused: {} of '{}' cannot fly; only a gain takes off",
                               amount, currency.Name());
        return;
    }
    auto& entries = Entries();
    auto entry = FindEntry(entries, currency);
    if (entry == entries.end()) {
        entries.emplace_back(&currency, amount);
        return;
    }
    // Summed in 64 bits and then capped: 2147483000 in flight plus 1000 becomes 2147483647 instead
    // of overflowing.
    entry->second = static_cast<int>(std::min<std::int64_t>(std::int64_t{entry->second} + amount, INT32_MAX));
}

int CurrencyInFlight::Land(const Currency& currency, int amount) {
    auto& entries = Entries();
    auto entry = FindEntry(entries, currency);
    if (amount <= 0 || entry == entries.end()) {
        return 0;
    }
    // Asking for 5 with 3 in flight lands 3 and drops the entry.
    const int landed = std::min(amount, entry->second);
    entry->second -= landed;
    if (entry->second == 0) {
        entries.erase(entry);
    }
    // Raised after the entry is updated or erased, so a listener that calls Shown reads the new
    // amount.
    Landed().Raise(&currency);
    return landed;
}

int CurrencyInFlight::Amount(const Currency& currency) {
    auto& entries = Entries();
    auto entry = FindEntry(entries, currency);
    return entry != entries.end() ? entry->second : 0;
}

int CurrencyInFlight::Shown(const Currency& currency) {
    const int count = currency.Count();
    // A count of 100 with 30 in flight shows 70; 20 with 30 gives -10, raised to 0; -5 with 30
    // stays at -5.
    const std::int64_t shown = std::int64_t{count} - Amount(currency);
    // A saved count never shows below 0; an in-fight one may be negative of its own.
    return static_cast<int>(std::max<std::int64_t>(shown, std::min(count, 0)));
}

void CurrencyInFlight::ForgetForTests() {
    Entries().clear();
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
