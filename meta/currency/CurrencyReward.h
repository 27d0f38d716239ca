#pragma once
// `CurrencyReward`: a currency amount taken from a reward bundle. The asset names the
// currency; the bundle (`Count`) is not part of the asset (the editor cannot fill one):
// the code that grants the reward fills it, and an empty bundle gives nothing, though the
// currency still announces its unchanged count. Taking adds the bundle's total
// (CompositeCurrencyData::Count) through Currency::Add, so it stops at the int limit.
// An asset without its currency is an error naming the field; one made in code is
// refused as a broken contract and gives nothing.

#include "engine/json/Json.h"
#include "meta/currency/CheckedRecordCodec.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "meta/currency/Currency.h"
#include "meta/currency/IReward.h"

#include <memory>
#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CurrencyReward : public IReward {
public:
    CurrencyReward() = default;
    explicit CurrencyReward(std::shared_ptr<Currencies::Currency> currency) : Currency(std::move(currency)) {}

    // Set in the asset.
    std::shared_ptr<Currencies::Currency> Currency;
    // Filled by code.
    CompositeCurrencyData Count;

    void TakeReward() override;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Currency", &CurrencyReward::Currency)); }
};

void CheckRecord(const CurrencyReward& reward, Engine::JsonPath& path);

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

template <>
struct Engine::JsonCodec<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyReward>
    : Corvane::Rampart::Core::Meta::Economic::Currencies::CheckedRecordCodec<
          Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyReward> {};
