#pragma once
// `CurrencyRegistry`: the game's currencies by `CurrencyType`, for the hub and for every
// view that shows one. It answers from the currencies registered with it first, then
// from the configuration's list (CurrencyConfig::UsedInGame), the first entry of a type
// winning, so the headless game and its tests reach money, gems and stars without any
// interface; counters read their currency from here, never the other way round.
// Main thread only.

#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyType.h"

#include <memory>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CurrencyRegistry {
public:
    CurrencyRegistry() = delete;

    // The currency of `type`: a registered one, else the first of the configuration's
    // list with that type; null when there is none (the configuration lacks it). Throws
    // as the configuration lookup does when the currency configuration is missing or
    // broken and nothing of the type is registered.
    static std::shared_ptr<Currency> Find(CurrencyType type);

    // Makes `currency` the answer for its type for the rest of the run (a scene with a
    // currency of its own, a tool, a test). A null currency is a broken contract:
    // refused.
    static void Register(std::shared_ptr<Currency> currency);

    // Forgets what was registered: for tests, which bring currencies of their own.
    static void ForgetForTests();

private:
    static std::vector<std::shared_ptr<Currency>>& Registered();
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
