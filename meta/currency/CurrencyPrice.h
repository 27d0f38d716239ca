#pragma once
// `CurrencyPrice`: `Count` of a currency. Buying takes the amount from the currency
// (which stops at 0); affordable while the currency holds at least `Count`. An asset
// names its currency and a count of 0 or more; a price without a currency or with a
// negative count (which would pay the buyer) is an error naming the field. One made in
// code that breaks either rule is refused as a broken contract: never affordable, and
// buying it takes nothing.

#include "engine/json/Json.h"
#include "meta/currency/CheckedRecordCodec.h"
#include "meta/currency/Currency.h"
#include "meta/currency/IPrice.h"

#include <memory>
#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CurrencyPrice : public IPrice {
public:
    CurrencyPrice() = default;
    CurrencyPrice(std::shared_ptr<Currencies::Currency> currency, int count)
        : Currency(std::move(currency)), Count(count) {}

    // Set in the asset.
    std::shared_ptr<Currencies::Currency> Currency;
    int Count = 0;

    bool IsCanBuy() const override;
    void Buy() override;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Currency", &CurrencyPrice::Currency),
                               Engine::Field("Count", &CurrencyPrice::Count));
    }

private:
    // Whether the price can be acted on; logs a broken contract when it cannot.
    bool IsSound(const char* operation) const;
};

void CheckRecord(const CurrencyPrice& price, Engine::JsonPath& path);

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

template <>
struct Engine::JsonCodec<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice>
    : Corvane::Rampart::Core::Meta::Economic::Currencies::CheckedRecordCodec<
          Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice> {};
