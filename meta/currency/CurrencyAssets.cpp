/*
 * Loads each currency asset once and hands out the same shared object for its name from then on,
 * so all holders share one set of listeners. Find tries the cache, turns away names that are
 * paths, reads the JSON as the kind its tag names, and stores the named result. The JSON codec
 * reads a record field through Find and writes back only the name.
 */
#include "meta/currency/CurrencyAssets.h"

#include "engine/resources/Resources.h"
#include "meta/currency/LimitedCurrency.h"
#include "meta/currency/RuntimeCurrency.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

namespace {

// Built on first use, so the map is ready however early a currency is asked for. The transparent
// std::less<> lets Find search by string_view without making a string.
std::map<std::string, std::shared_ptr<Currency>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Currency>, std::less<>> loaded;
    return loaded;
}

} // namespace

std::shared_ptr<Currency> CurrencyAssets::Find(std::string_view name) {
    auto found = Loaded().find(name);
    if (found != Loaded().end()) {
        return found->second;
    }
    // The name is the file's name alone: "Sub/Money" or "./Money" would load a second
    // object of some file under another save key.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.front() == '.') {
        return nullptr;
    }
    // Must precede LoadJson, which needs the tags to pick the class to build.
    RegisterKinds();
    const std::string path = std::string(Folder) + std::string(name);
    std::optional<std::unique_ptr<Currency>> asset = Engine::Resources::LoadJson<std::unique_ptr<Currency>>(path);
    if (!asset) {
        return nullptr;
    }
    // An empty optional means no asset and gives null above; a filled one holding a null pointer
    // means the JSON itself is null.
    if (!*asset) {
        throw Engine::JsonError(fmt::format("{}.json: the asset is null; a currency asset is an object whose "
                                            "\"$type\" names its kind",
                                            path));
    }
    std::shared_ptr<Currency> currency = std::move(*asset);
    // Named before it is cached or returned, because the name forms the key of the saved count.
    currency->SetName(std::string(name));
    Loaded().emplace(std::string(name), currency);
    return currency;
}

void CurrencyAssets::RegisterKinds() {
    // Registering again under the same tag does nothing, so every load may ask.
    using Kinds = Engine::PolymorphicRecords<Currency>;
    Kinds::Register<Currency>("Currency");
    Kinds::Register<LimitedCurrency>("LimitedCurrency");
    Kinds::Register<RuntimeCurrency>("RuntimeCurrency");
}

// Releases only the map's share: earlier holders keep their object, while the next Find loads a
// second one under the same save key.
void CurrencyAssets::ForgetForTests() {
    Loaded().clear();
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

namespace Engine {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyAssets;

void JsonCodec<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency>>::Read(
    const nlohmann::ordered_json& value, Pointer& out, JsonPath& path) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_string()) {
        path.FailExpected("a currency asset's name (a string) or null", value);
    }
    const std::string& name = value.get_ref<const std::string&>();
    Pointer currency = CurrencyAssets::Find(name);
    if (!currency) {
        path.Fail(fmt::format("unknown currency asset '{}': there is no {}{}.json", name, CurrencyAssets::Folder,
                              name));
    }
    out = std::move(currency);
}

nlohmann::ordered_json JsonCodec<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency>>::
    Write(const Pointer& value, JsonPath& path) {
    if (!value) {
        return nullptr;
    }
    // An empty name could not be read back, since Find turns it away.
    if (value->Name().empty()) {
        path.Fail("cannot write a currency without a name: only a currency asset can be named in a record");
    }
    return value->Name();
}

} // namespace Engine
