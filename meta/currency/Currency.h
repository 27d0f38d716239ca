#pragma once
// Currencies: money, gems and stars. Each is a currency asset, a JSON file
// `resources/Currencies/<name>.json` whose "$type" names its kind: a saved `Currency`,
// a capped `LimitedCurrency` or an in-fight `RuntimeCurrency`. The asset's file name is
// its name, and the name is the key of its saved count ("Currency." + name), so two
// assets of one name would share a count and renaming a file loses the player's savings.
// CurrencyAssets.h loads the assets by name and keeps them for the run; any record field
// of type `std::shared_ptr<Currency>` holds the asset's name in JSON and reads as that
// asset, and a name with no asset behind it is an error naming it.
//
// Around the currencies stands the purchase vocabulary of the editor-set assets: prices
// (IPrice.h), rewards (IReward.h) and products (IProduct.h).
//
// This folder owns the currencies, their configuration, the purchase vocabulary, the
// fight's reward bundle and the currency hub (CurrenciesManager.h) with its registry of
// currencies by type (CurrencyRegistry.h). It uses the save system, the saved win count,
// the event bus, the scriptable event assets, the configuration assets and the engine's
// objects, resources, templates and JSON records; the hub also reads the level from the
// game context. Main thread only.
//
// `Currency`: a saved count that never drops below 0 and announces every change. Every
// read goes to the save store (nothing is cached), so two holders of the asset always
// agree. Counts are 32-bit; `Add` is the one way to raise or lower a count by an amount,
// so that no sum wraps past the int limits into a write of 0.

#include "core/behaviours/Multicast.h"
#include "engine/json/Json.h"
#include "meta/currency/CurrencyType.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class Currency {
public:
    // A handler of `CountChanged`: new count minus old count.
    using CurrencyDifferentChange = ::Rampart::Core::Behaviours::Multicast<Currency, int>::Handler;

    Currency() = default;
    explicit Currency(std::string name) : _name(std::move(name)) {}
    virtual ~Currency() = default;
    // An asset is shared by identity: listeners hang on it and its name keys the save.
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    // Set in the asset.
    Currencies::CurrencyType Type = Currencies::CurrencyType::Money;
    // The count before anything was saved.
    int StartCount = 0;
    // Resource path of the code-registered sprite that price and reward views show;
    // empty for none.
    std::string ShopIcon;
    // Resource path of the code-registered material of the flying gain effect; empty for
    // none.
    std::string Material;

    // Raised after every change of the count with new minus old, also when that is 0.
    // Handlers run inside the write, after it is stored, so they read the new count.
    ::Rampart::Core::Behaviours::Multicast<Currency, int> CountChanged;

    // The asset's name: its file's name, given by the loader.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Currency." + the asset's name.
    std::string PrefsKey() const { return "Currency." + _name; }

    // The saved count, or StartCount when nothing is saved.
    virtual int Count() const;
    // Stores `value` and commits the save store at once, 0 in place of a negative value,
    // then raises CountChanged. A commit that fails is logged.
    virtual void SetCount(int value);

    // The count plus `amount`, summed in 64 bits and held to the int range before it is
    // written through SetCount (so a saved currency also stops at 0): near the limit a
    // gain stops there instead of wrapping round. One write, one CountChanged.
    void Add(int amount);

    // Raises CountChanged with `different`.
    void InvokeCountChangeEvent(int different);

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Type", &Currency::Type),
                               Engine::Field("StartCount", &Currency::StartCount),
                               Engine::Field("ShopIcon", &Currency::ShopIcon),
                               Engine::Field("Material", &Currency::Material));
    }

protected:
    // `newCount` minus `oldCount`, held to the int range (an in-fight count may be
    // negative, so the difference may not fit).
    static int Difference(int newCount, int oldCount);

private:
    std::string _name;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

namespace Engine {

// A currency field holds the asset's name ("Money") or null; reading a name loads that
// asset (CurrencyAssets.h), and a name without an asset is an error naming it.
template <>
struct JsonCodec<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency>> {
    using Pointer = std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency>;

    static void Read(const nlohmann::ordered_json& value, Pointer& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Pointer& value, JsonPath& path);
};

} // namespace Engine
