/*
 * Adds the bundle's total to the reward's currency, and refuses a reward that has none.
 */
#include "meta/currency/CurrencyReward.h"

#include "engine/log/Contract.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

void CurrencyReward::TakeReward() {
    if (!Currency) {
        Engine::ContractFailed("CurrencyReward::TakeReward refused: the reward names no currency; give it one");
        return;
    }
    Currency->Add(Count.Count());
}

// Only the currency is checked: the bundle is not among the record's fields, so it is still
// unfilled after a read.
void CheckRecord(const CurrencyReward& reward, Engine::JsonPath& path) {
    if (!reward.Currency) {
        Engine::JsonPath::Scope scope = path.EnterField("Currency");
        path.Fail("a currency reward names its currency asset");
    }
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
