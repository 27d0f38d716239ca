#pragma once
// `CurrencyConfig`: the configuration asset "Configs/CurrencyConfig" listing the game's
// currencies by asset name, in order. The first entry is the currency that the tower
// constructor, the placement hint, the level progress widget and the analytics treat as
// money, so the list is never empty; an empty list or a null entry is an error naming the
// file and the field, and the game does not start on it.

#include "core/config/ObjectConfig.h"
#include "engine/json/Json.h"
#include "meta/currency/Currency.h"
#include "meta/currency/RuntimeCurrency.h"

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class CurrencyConfig : public ::Rampart::Core::Config::ObjectConfig<CurrencyConfig> {
public:
    static constexpr std::string_view FullName = "Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig";

    // Set in the asset: the game's currencies, in order.
    std::vector<std::shared_ptr<Currency>> UsedInGame;

    // The first entry: the money. Null only for a list made in code that is empty.
    std::shared_ptr<Currency> Global() const;
    // The entries whose class is exactly RuntimeCurrency (not a class derived from it),
    // in list order.
    std::vector<std::shared_ptr<RuntimeCurrency>> InGameCurrencies() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("UsedInGame", &CurrencyConfig::UsedInGame));
    }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

namespace Engine {

// Read as a plain record, then checked as a whole (see above).
template <>
struct JsonCodec<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig> {
    using Config = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig;

    static void Read(const nlohmann::ordered_json& value, Config& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Config& value, JsonPath& path);
};

} // namespace Engine
