/*
 * Answers queries over the configured currency list and checks that list when it is read from
 * JSON. Read fills the record first and then rejects an empty list or a null entry; the queries
 * still tolerate both, for a list built in code. What they return shares the listed currency
 * objects instead of copying them.
 */
#include "meta/currency/CurrencyConfig.h"

#include <cstddef>
#include <typeinfo>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

std::shared_ptr<Currency> CurrencyConfig::Global() const {
    return UsedInGame.empty() ? nullptr : UsedInGame.front();
}

std::vector<std::shared_ptr<RuntimeCurrency>> CurrencyConfig::InGameCurrencies() const {
    std::vector<std::shared_ptr<RuntimeCurrency>> inGame;
    for (const std::shared_ptr<Currency>& currency : UsedInGame) {
        if (!currency) {
            continue;
        }
        const Currency& entry = *currency;
        // Compares the object's dynamic type, so a class derived from RuntimeCurrency is left out
        // where a dynamic_cast would let it in. The exact match also makes the unchecked cast
        // below valid.
        if (typeid(entry) == typeid(RuntimeCurrency)) {
            inGame.push_back(std::static_pointer_cast<RuntimeCurrency>(currency));
        }
    }
    return inGame;
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

namespace Engine {

void JsonCodec<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig>::Read(
    const nlohmann::ordered_json& value, Config& out, JsonPath& path) {
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    // Stays open through the checks below, so a failure carries the field name; a null second
    // entry adds index 1 to it.
    JsonPath::Scope list = path.EnterField("UsedInGame");
    if (out.UsedInGame.empty()) {
        path.Fail("the game needs at least one currency: the first one is its money");
    }
    for (std::size_t i = 0; i < out.UsedInGame.size(); ++i) {
        if (!out.UsedInGame[i]) {
            JsonPath::Scope entry = path.EnterIndex(i);
            path.Fail("a currency entry is null; every entry names a currency asset");
        }
    }
}

nlohmann::ordered_json JsonCodec<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig>::Write(
    const Config& value, JsonPath& path) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteRecordFields(value, object, path);
    return object;
}

} // namespace Engine
