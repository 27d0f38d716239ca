#pragma once
// `CurrencyInFlight`: currency that is already credited and saved but not yet shown.
// A flying gain credits its whole amount when it starts, so that a run killed while
// the particles fly loses nothing; the amount then "takes off" here, and each arrival
// at the counter lands a step of it. Counters show the count minus what is in flight
// (`Shown`) and redraw when something lands (`Landed`). Nothing is in flight without an
// interface, so the headless game shows and saves the same count. Main thread only.

#include "core/behaviours/Multicast.h"
#include "meta/currency/Currency.h"

#include <utility>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CurrencyInFlight {
public:
    CurrencyInFlight() = delete;

    // Raised with the currency after a landing changed what is in flight of it.
    static ::Rampart::Core::Behaviours::Multicast<CurrencyInFlight, const Currency*>& Landed();

    // Puts `amount` (> 0) of `currency` in flight; take off before crediting it, so that
    // the count's change shows nothing yet. A non-positive amount is a broken contract:
    // refused.
    static void TakeOff(const Currency& currency, int amount);
    // Lands up to `amount` (> 0) of what is in flight of `currency`, and returns what
    // landed (0 when nothing was in flight).
    static int Land(const Currency& currency, int amount);

    // What is in flight of `currency`; 0 when nothing is.
    static int Amount(const Currency& currency);
    // The count that a view shows: the count minus what is in flight, held to the count's
    // own range so that a clamped credit never shows less than 0.
    static int Shown(const Currency& currency);

    // Forgets everything in flight: for tests, whose currencies die between cases.
    static void ForgetForTests();

private:
    static std::vector<std::pair<const Currency*, int>>& Entries();
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
