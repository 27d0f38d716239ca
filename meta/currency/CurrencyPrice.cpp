/*
 * Tests and pays a price in a single currency. IsCanBuy and Buy both pass through IsSound first,
 * while CheckRecord applies the same two rules to a record and reports the field at fault through
 * the path.
 */
#include "meta/currency/CurrencyPrice.h"

#include "engine/log/Contract.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

bool CurrencyPrice::IsSound(const char* operation) const {
    if (!Currency) {
        Engine::ContractFailed("CurrencyPrice::{} refused: the price names no currency; give it one", operation);
        return false;
    }
    // Tested after the currency, because the message below asks it for its name.
    if (Count < 0) {
        Engine::ContractFailed("CurrencyPrice::{} refused: a price of {} {} would pay the buyer; a price is 0 or more",
                               operation, Count, Currency->Name());
        return false;
    }
    return true;
}

bool CurrencyPrice::IsCanBuy() const {
    return IsSound("IsCanBuy") && Currency->Count() >= Count;
}

void CurrencyPrice::Buy() {
    if (!IsSound("Buy")) {
        return;
    }
    // Affordability is not tested here, so the caller asks first. Count is 0 or more by now, so
    // negating it cannot overflow.
    Currency->Add(-Count);
}

void CheckRecord(const CurrencyPrice& price, Engine::JsonPath& path) {
    if (!price.Currency) {
        Engine::JsonPath::Scope scope = path.EnterField("Currency");
        path.Fail("a currency price names its currency asset");
    }
    if (price.Count < 0) {
        Engine::JsonPath::Scope scope = path.EnterField("Count");
        path.Fail("a price is 0 or more; a negative one would pay the buyer");
    }
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
