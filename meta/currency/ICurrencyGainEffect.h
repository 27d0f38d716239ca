#pragma once
// `ICurrencyGainEffect`: the flying gain of the interface (`CurrencyGainParticle`), as
// the hub starts it on a fresh copy of its template. When `Play` is called the amount is
// already credited and in flight (CurrencyInFlight.h); the effect lands all of it, step
// by step as its particles arrive, and whatever is left when its emitter ends, its
// time-out runs out or its object goes away, so the counter always catches up.

#include "meta/currency/CurrencyGainParticleData.h"
#include "meta/currency/ICurrencyCounter.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class ICurrencyGainEffect {
public:
    virtual ~ICurrencyGainEffect() = default;

    // Flies `data.Amount` (> 0) of `currency` into `counter`.
    virtual void Play(const CurrencyGainParticleData& data, Currency& currency, ICurrencyCounter& counter) = 0;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
