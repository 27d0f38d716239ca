#pragma once
// `CurrencyRewardData`: one currency amount set in an asset (an enemy's kill reward, a
// money block's reward) or filled by a popup, which stores the count the currency had
// when it opened in `StartingAmount` so that the paid total lands even when a flying
// effect is cut short.

#include "engine/json/Field.h"
#include "meta/currency/CurrencyType.h"

#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

struct CurrencyRewardData {
    Currencies::CurrencyType CurrencyType = Currencies::CurrencyType::Money;
    int Amount = 0;
    int StartingAmount = 0;

    int EndAmount() const { return Amount + StartingAmount; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("CurrencyType", &CurrencyRewardData::CurrencyType),
                               Engine::Field("Amount", &CurrencyRewardData::Amount),
                               Engine::Field("StartingAmount", &CurrencyRewardData::StartingAmount));
    }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
