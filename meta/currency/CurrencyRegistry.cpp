/*
 * Resolves a currency type through two lists, the registered currencies and then the configured
 * ones. The configuration is asked for only when the first search finds nothing, so a registered
 * type does not depend on it.
 */
#include "meta/currency/CurrencyRegistry.h"

#include "engine/log/Contract.h"
#include "meta/currency/CurrencyConfig.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

namespace {

// Skips null entries, which a configuration list made in code may hold, and returns null when no
// entry matches.
std::shared_ptr<Currency> FirstOfType(const std::vector<std::shared_ptr<Currency>>& list, CurrencyType type) {
    auto found = std::find_if(list.begin(), list.end(),
                              [type](const std::shared_ptr<Currency>& c) { return c && c->Type == type; });
    return found != list.end() ? *found : nullptr;
}

} // namespace

std::vector<std::shared_ptr<Currency>>& CurrencyRegistry::Registered() {
    static std::vector<std::shared_ptr<Currency>> registered;
    return registered;
}

std::shared_ptr<Currency> CurrencyRegistry::Find(CurrencyType type) {
    if (std::shared_ptr<Currency> registered = FirstOfType(Registered(), type)) {
        return registered;
    }
    return FirstOfType(CurrencyConfig::Instance().UsedInGame, type);
}

void CurrencyRegistry::Register(std::shared_ptr<Currency> currency) {
    if (!currency) {
        Engine::ContractFailed("CurrencyRegistry::Register refused: the currency is null; register a currency asset");
        return;
    }
    std::vector<std::shared_ptr<Currency>>& registered = Registered();
    const CurrencyType type = currency->Type;
    // An older entry left in front would keep winning the search, so it goes first. Registering
    // the same object again is fine, since the parameter holds its own reference during the erase.
    std::erase_if(registered, [type](const std::shared_ptr<Currency>& c) { return c->Type == type; });
    registered.push_back(std::move(currency));
}

void CurrencyRegistry::ForgetForTests() {
    Registered().clear();
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
