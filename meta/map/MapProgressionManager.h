#pragma once
// The progression map's model: `MapProgressionManager`, a component of the game scene
// owned by the game context for the whole run, which the context initialises at start
// with the map settings of the game configuration. It owns the saved record "MapData"
// (MapData.h), the map's districts as content (MapLayout.h) and the prices resolved from
// the settings' presets, and answers the map scene's questions and purchases.
//
// Districts and buildings: every district of the layout has a record and every building
// one (made at Init, in the layout's order); district 0 is the player's from the first
// start. Buying a district (its price, usually stars; only while a linked district is
// bought) numbers its buildings in order; buying a building (in a bought district) costs
// the preset of its purchase currency: StartingPrice + IncrementPrice × its rank among
// the numbered buildings of that currency by number, so the price does not depend on
// what was bought before. A bought building yields the reward preset of its number
// (BuildingRewardPresets[number mod count]).
//
// Income (CalculateEarnedCurrency): for every whole CollectCurrencyPeriod of UTC time
// since the income date, each bought building with a currency reward yields
// period ÷ 60 × AmountPerMinute into the collected income, which stops at
// MaxCurrencyMultiplier minutes of that currency's income (GetMaxAmount). The date moves
// on by the periods credited, so what is short of a period waits for the next
// calculation; an absence past the cap credits the cap and the date becomes the present.
// A clock set back before the date credits nothing, keeps what was collected and takes
// the present as the new date. It runs at Init (what was earned while the game was
// closed) and whenever the map scene's CurrencyGenerator asks.
//
// The claim (ResetCollectedCurrency) pays every collected currency through the currency
// hub at once and moves it into the claimed totals. The record is on the file right
// after every purchase and claim (the currency's change and the record's land in one
// commit), and with every save-all.
//
// Loading keeps what it can of a damaged record (MapDataReader.h, each loss logged) and
// keeps the damaged text under BackupKey; a last opened district that the map does not
// have reads as district 0, an income date that is no date reads as the present.
// Settings the map cannot work with are reported at Init and refused where used: a
// period below 1 s credits nothing, an empty reward list gives no reward, a currency
// without a price preset cannot be bought with.
//
// This folder owns the manager, the record and its reader, the layout and the income
// timer (CurrencyGenerator.h). It uses the map settings of the game configuration
// (app/config), the save system (app/saving), the tick dates (app/session), the
// analytics keys of the event bus (app/analytics, core/events), the currencies and the
// hub (meta/currency), and the engine's wall clock, objects and log. Main thread only.

#include "app/config/MapSettings.h"
#include "app/saving/ISaveable.h"
#include "app/session/LastSessionHandler.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyGainParticleData.h"
#include "meta/map/MapData.h"
#include "meta/map/MapLayout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Rampart::Core::ProgressionMap {

class MapProgressionManager final : public Engine::Behaviour, public ::Rampart::App::Saving::ISaveable {
public:
    static constexpr std::string_view SaveKey = "MapData";
    // Where the text of a record that could not be read whole is kept.
    static constexpr std::string_view BackupKey = "MapData.Backup";

    using CurrencyAsset = Meta::Economic::Currencies::Currency;
    using MapSettings = ::Rampart::App::Config::MapSettings;
    using ManagerEvent = ::Rampart::Core::Behaviours::Multicast<MapProgressionManager>;

    // A building's price.
    struct BuildingCost {
        std::shared_ptr<CurrencyAsset> Currency;
        int Cost = 0;
    };

    // Lets the claim's caller dress each payment (the text it counts down, where it
    // starts) before the hub credits and flies it.
    using GainLooks = std::function<void(Meta::Economic::Currencies::CurrencyGainParticleData&)>;

    // After a change of the collected income (income, claim).
    ManagerEvent CollectedCurrencyChanged;
    // After a building purchase, which raises a cap.
    ManagerEvent MaxCurrencyChanged;
    ManagerEvent BuildingBought;
    ManagerEvent DistrictBought;
    // Income of one building: district index, building position in the district, the
    // currency and the amount.
    ::Rampart::Core::Behaviours::Multicast<MapProgressionManager, int, int, CurrencyType, int>
        CurrencyGenerated;

    // Stores the settings and the shipped layout (MapLayout::Load, which throws on a
    // broken map), resolves the price presets, joins the save system, loads the record
    // and credits the income earned while the game was closed. Once per run; a second
    // call is refused (logged).
    void Init(const MapSettings& settings);
    // The same with a layout of the caller's (tools, tests).
    void Init(const MapSettings& settings, MapLayout layout);
    bool IsInitialised() const { return _inited; }

    const MapSettings& Settings() const { return _settings; }
    const MapLayout& Layout() const { return _layout; }
    const MapData& Data() const { return _mapData; }

    // ISaveable: the record under SaveKey.
    void LoadSave() override;
    void Save() override;

    // The record of district `index`, or null (logged) for a district the map does not
    // have. Valid until the next Init or LoadSave.
    const DistrictData* GetDistrictData(int index) const;
    // The record of building `slot` of district `district`; null (logged) outside the map.
    const BuildingData* GetBuildingData(int district, int slot) const;
    // Whether `district` is bought, openable (a linked district is bought) or closed;
    // Closed for a district the map does not have.
    DistrictState GetDistrictState(int district) const;

    // The price of a building; empty (logged) for a building the map does not have, one
    // without a number (its district is not bought) and a currency without a preset.
    std::optional<BuildingCost> GetBuildingCost(int district, int slot) const;
    // The reward of building number `number`; null (logged) for a negative number and
    // when the settings list no reward.
    const IBuildingReward* GetBuildingReward(int number) const;
    // The currency reward of building number `number`; null when it has none.
    const CurrencyReward* GetCurrencyReward(int number) const;

    // Buys the building when it can be bought and paid: its district is bought, it is
    // not yet, the price is covered. True on a purchase (raises MaxCurrencyChanged, then
    // BuildingBought); false, with nothing changed, otherwise.
    bool TryBuyBuilding(int district, int slot);
    // Buys the district when it can open and its price is covered: numbers its
    // buildings, makes it the last opened, refreshes the states and the lowest price;
    // raises DistrictBought, then AnalyticEvent::DistrictBought on the event bus. False,
    // with nothing changed, otherwise.
    bool TryBuyDistrict(int district);

    // Whether the stars cover MinPriceForDistrict.
    bool CanOpenDistrict() const;
    // MinPriceForDistrict = the lowest price among the openable districts, or
    // MapData::NoDistrictToOpen when none. Runs at Init and after a district purchase.
    void UpdateMinPriceForDistrict();

    // Credits the whole periods since the income date (above).
    void CalculateEarnedCurrency();
    // The collected amount of `type` plus `amount`, held to [0, GetMaxAmount(type)];
    // raises CollectedCurrencyChanged.
    void AddCollectedCurrency(CurrencyType type, int amount);

    // The cap: MaxCurrencyMultiplier × the income per minute of `type`.
    int GetMaxAmount(CurrencyType type) const;
    int GetCollectedAmount(CurrencyType type) const;
    int GetTotalGainAmount(CurrencyType type) const;
    bool HasCollectedMoney() const;

    // The claim: every collected amount × `multiplier` (1 or more) is paid through the
    // hub at once (CurrenciesManager::AddCurrency, dressed by `looks`), the collected
    // amount moves into the claimed totals, the record is saved. A currency the game
    // does not have stays collected (logged). Returns what was paid, per currency.
    std::vector<CurrencyContainer> ResetCollectedCurrency(int multiplier = 1, const GainLooks& looks = {});

    // The income date.
    ::Rampart::App::Session::SessionTime LastGeneratedCurrencyDate() const;
    int LastOpenedDistrict() const { return _mapData.LastOpenedDistrict; }
    int GetCountOfBoughtBuildings() const;
    int GetCountOfBoughtDistricts() const;

    void OnDestroy() override;

    std::string TypeName() const override { return "MapProgressionManager"; }

private:
    struct ResolvedPreset {
        std::shared_ptr<CurrencyAsset> Currency;
        int StartingPrice = 0;
        int IncrementPrice = 0;
    };

    void ResolvePresets();
    void ReportSettings() const;
    const ResolvedPreset* GetPricePreset(CurrencyType type) const;
    // Records for every district and building of the layout, purchase types from the
    // layout, the buildings of bought districts numbered; the checks that need the map.
    void MatchLayout();
    DistrictData& DistrictRecord(int index);
    BuildingData* BuildingRecord(int district, int slot);
    void AssignBuildingIndex(BuildingData& building);
    void AssignBuildingsIndex(DistrictData& district);
    void OpenDistrict(int index);
    void RefreshDistrictStates();
    CurrencyContainer& Container(std::vector<CurrencyContainer>& list, CurrencyType type);
    // The record into the store now, committed with the next commit (a currency's
    // change commits at once); SaveNow when nothing else will commit.
    void WritePending();
    void KeepBackup(const std::string& text);

    MapSettings _settings;
    MapLayout _layout;
    std::vector<ResolvedPreset> _presets;
    MapData _mapData;
    bool _inited = false;
};

} // namespace Corvane::Rampart::Core::ProgressionMap
