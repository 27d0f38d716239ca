/*
 * Treats a list of prices as one price: the question stops at the first part that fails, while
 * payment goes through the whole list.
 */
#include "meta/currency/MultiplePrice.h"

#include "engine/log/Contract.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

namespace {

bool IsPresent(const std::shared_ptr<IPrice>& price, const char* operation) {
    if (!price) {
        Engine::ContractFailed("MultiplePrice::{}: a part of the price is null; every part is a price", operation);
        return false;
    }
    return true;
}

} // namespace

bool MultiplePrice::IsCanBuy() const {
    for (const std::shared_ptr<IPrice>& price : _prices) {
        if (!IsPresent(price, "IsCanBuy") || !price->IsCanBuy()) {
            return false;
        }
    }
    return true;
}

// Nothing is rolled back or cut short: with the parts A, null and B, both A and B are paid.
void MultiplePrice::Buy() {
    for (const std::shared_ptr<IPrice>& price : _prices) {
        if (IsPresent(price, "Buy")) {
            price->Buy();
        }
    }
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
