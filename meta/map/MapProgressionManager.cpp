/*
 * Runs the progression map: it sells districts and buildings, and turns the time that passes into
 * income to be claimed. `Init` comes first; it takes over the settings and the layout, loads the
 * saved record, fits it to the layout and credits the income of the time away. From then on
 * everything works on `_mapData`, where a building's number, given when its district is bought,
 * decides both its price and its reward. Purchases and claims change the record and write it
 * before they move currency, and save again afterwards.
 */
#include "meta/map/MapProgressionManager.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/saving/SaveSystem.h"
#include "core/events/EventManager.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/currency/CurrencyAssets.h"
#include "meta/currency/CurrencyRegistry.h"
#include "meta/map/MapDataReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Corvane::Rampart::Core::ProgressionMap {
namespace {

using Meta::Economic::Currencies::CurrenciesManager;
using ::Rampart::App::Saving::SaveSystem;
using ::Rampart::App::Session::LastSessionHandler;

constexpr const char* SettingsFile = "Configs/GameConfig.json";
constexpr std::int64_t TicksPerSecond = 10'000'000;

// Values outside int stop at its nearest end instead of wrapping: 3,000,000,000 becomes
// 2,147,483,647.
int HoldToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t NowTicks() {
    return LastSessionHandler::ToTicks(Engine::Clock::UtcNow());
}

// Income per minute as the map counts it: a negative entry yields nothing.
std::int64_t PerMinute(const CurrencyReward& reward) {
    return std::max(reward.AmountPerMinute, 0);
}

} // namespace

// --- Start and saving -----------------------------------------------------------------

void MapProgressionManager::Init(const MapSettings& settings) {
    Init(settings, MapLayout::Load());
}

// Does the whole start, in an order that matters: the layout and settings must be in place before
// the save is fitted to them, and the record must be fitted before income is counted from its
// buildings.
void MapProgressionManager::Init(const MapSettings& settings, MapLayout layout) {
    if (_inited) {
        Engine::Log::Warning("MapProgressionManager: Init was called again; the map keeps its first start");
        return;
    }
    // A layout handed in directly has not passed through `Load`, so it is checked here. A refusal
    // throws before any member has changed.
    MapLayout::Check(layout, MapLayout::ResourcePath);
    _settings = settings;
    _layout = std::move(layout);
    // Resolving comes before reporting, because the report looks for prices among the resolved
    // presets.
    ResolvePresets();
    ReportSettings();
    // `WritePending` writes nothing until this is set, so it is set before the manager registers
    // with the save system.
    _inited = true;
    SaveSystem::Register(*this);
    LoadSave();
    CalculateEarnedCurrency();
}

// Replaces the currency names of the settings by their assets. The order of the settings is kept,
// which matters when two presets share a currency type: `GetPricePreset` takes the first.
void MapProgressionManager::ResolvePresets() {
    _presets.clear();
    for (std::size_t i = 0; i < _settings.PricePresets.size(); ++i) {
        const PriceProgressionPreset& preset = _settings.PricePresets[i];
        std::shared_ptr<CurrencyAsset> currency =
            Meta::Economic::Currencies::CurrencyAssets::Find(preset.Currency);
        if (!currency) {
            Engine::Log::Error(
                "MapSettings.PricePresets[{}] in {} names the currency \"{}\", which has no asset; "
                "the preset is left out",
                i, SettingsFile, preset.Currency);
            continue;
        }
        _presets.push_back({std::move(currency), preset.StartingPrice, preset.IncrementPrice});
    }
}

// Changes nothing and does not stop the start. The calculations cope with each of these settings
// by themselves: a period below 1 earns nothing, a negative multiplier counts as 0, and negative
// yields and prices are held at 0.
void MapProgressionManager::ReportSettings() const {
    if (_settings.CollectCurrencyPeriod < 1) {
        Engine::Log::Error(
            "MapSettings.CollectCurrencyPeriod in {} is {}; the map earns nothing then. Give it the "
            "seconds of one income period (10)",
            SettingsFile, _settings.CollectCurrencyPeriod);
    }
    if (_settings.MaxCurrencyMultiplier < 1) {
        Engine::Log::Warning("MapSettings.MaxCurrencyMultiplier in {} is {}; no income can be collected then",
                             SettingsFile, _settings.MaxCurrencyMultiplier);
    }
    if (_settings.BuildingRewardPresets.empty()) {
        Engine::Log::Error(
            "MapSettings.BuildingRewardPresets in {} is empty; no building yields anything. Give "
            "it the rewards that building numbers take in turn",
            SettingsFile);
    }
    for (std::size_t i = 0; i < _settings.BuildingRewardPresets.size(); ++i) {
        // A reward may be of another kind than currency; the cast then gives null and there is no
        // yield to check.
        const auto* reward = dynamic_cast<const CurrencyReward*>(_settings.BuildingRewardPresets[i].get());
        if (reward != nullptr && reward->AmountPerMinute < 0) {
            Engine::Log::Warning(
                "MapSettings.BuildingRewardPresets[{}] in {} yields {} per minute; it yields "
                "nothing",
                i, SettingsFile, reward->AmountPerMinute);
        }
    }
    for (const ResolvedPreset& preset : _presets) {
        if (preset.StartingPrice < 0 || preset.IncrementPrice < 0) {
            Engine::Log::Warning("MapSettings.PricePresets of \"{}\" in {} goes below 0; such prices cost 0",
                                 preset.Currency->Name(), SettingsFile);
        }
    }
    for (int d = 0; d < _layout.DistrictCount(); ++d) {
        for (const BuildingLayout& building : _layout.Districts[static_cast<std::size_t>(d)].Buildings) {
            if (GetPricePreset(building.PurchaseCurrency) == nullptr) {
                Engine::Log::Error("District {} of the map has a building bought with currency {}, which "
                                   "MapSettings.PricePresets in {} does not price; it cannot be bought",
                                   d, static_cast<int>(building.PurchaseCurrency), SettingsFile);
            }
        }
    }
}

// Reads the record, decides between a first start and a saved game, and brings the result in line
// with the layout. The backup of a damaged text is made early, before the save at the end can
// replace the original.
void MapProgressionManager::LoadSave() {
    std::string text = SaveSystem::Load(SaveKey, std::string{});
    // A value of another kind reads as no text at all; its own text is what to keep.
    if (text.empty() && SaveSystem::HasKey(SaveKey)) {
        text = SaveSystem::LoadRaw(SaveKey);
    }
    bool damaged = false;
    MapData data = MapDataReader::Read(text, damaged);
    if (damaged) {
        KeepBackup(text);
    }
    // The flag is set by `Save`, so it is false until a record has been written once.
    const bool firstStart = !data.IsFromSaves;
    if (firstStart) {
        data = MapData{};
        // Income must start counting now; from the default date the first calculation would credit
        // time in which nobody played.
        data.LastClaimedRewardDateInTicks = NowTicks();
    } else if (!LastSessionHandler::IsValidTicks(data.LastClaimedRewardDateInTicks)) {
        Engine::Log::Warning("Saved \"{}\": the income date {} ticks is no date; income counts from now",
                             SaveKey, data.LastClaimedRewardDateInTicks);
        data.LastClaimedRewardDateInTicks = NowTicks();
        damaged = true;
    }
    // The record has to be in place before `OpenDistrict`, which works on `_mapData`.
    _mapData = std::move(data);
    if (firstStart) {
        // The layout check guarantees that district 0 exists. Its buildings get their numbers in
        // `MatchLayout` below.
        OpenDistrict(0);
    }
    if (_mapData.LastOpenedDistrict < 0 || _mapData.LastOpenedDistrict >= _layout.DistrictCount()) {
        Engine::Log::Warning("Saved \"{}\": the last opened district {} is not on the map (0 to {}); the map "
                             "starts at district 0",
                             SaveKey, _mapData.LastOpenedDistrict, _layout.DistrictCount() - 1);
        _mapData.LastOpenedDistrict = 0;
        damaged = true;
    }
    MatchLayout();
    // The lowest price is worked out again from the layout, so a changed price in the content
    // replaces the saved value.
    UpdateMinPriceForDistrict();
    // A record that was read without loss is not written back here. What `MatchLayout` added to it
    // goes out with the next save, which writes the whole record.
    if (damaged || firstStart) {
        SaveSystem::SaveNow(*this);
    }
}

void MapProgressionManager::KeepBackup(const std::string& text) {
    // The next save replaces the record with what could be read of it: the text must be
    // on the file first.
    SaveSystem::Save(BackupKey, text);
    std::string why;
    if (!SaveSystem::TryCommit(BackupKey, why)) {
        Engine::Log::Error("MapProgressionManager: the damaged map record could not be kept under \"{}\": {}",
                           BackupKey, why);
        return;
    }
    Engine::Log::Warning("MapProgressionManager: the saved map was damaged; its text is kept under \"{}\"",
                         BackupKey);
}

void MapProgressionManager::Save() {
    // Marks the record as a real save, so that the next `LoadSave` does not take it for a first
    // start.
    _mapData.IsFromSaves = true;
    SaveSystem::Save(SaveKey, _mapData);
}

void MapProgressionManager::WritePending() {
    // Before `Init` the record holds nothing but defaults, and writing them would replace the
    // player's saved map.
    if (_inited) {
        Save();
    }
}

// Fits the record to the layout without dropping anything: districts and buildings the map gained
// get records, and those it lost keep theirs.
void MapProgressionManager::MatchLayout() {
    for (int d = 0; d < _layout.DistrictCount(); ++d) {
        DistrictData& district = DistrictRecord(d);
        const std::vector<BuildingLayout>& buildings =
            _layout.Districts[static_cast<std::size_t>(d)].Buildings;
        if (district.BuildingDatas.size() > buildings.size()) {
            Engine::Log::Warning(
                "Saved \"{}\": district {} has {} building records and the map {} buildings; "
                "the others are kept",
                SaveKey, d, district.BuildingDatas.size(), buildings.size());
        }
        // The list can grow here but not shrink: 3 records for 5 buildings become 5, and 6 records
        // stay 6. `GetBuildingData` relies on this when it checks a slot against the layout and
        // then indexes the record.
        district.BuildingDatas.resize(std::max(district.BuildingDatas.size(), buildings.size()));
        for (std::size_t slot = 0; slot < buildings.size(); ++slot) {
            // The currency comes from the layout and not from the save, so a change in the content
            // takes effect on old saves too.
            district.BuildingDatas[slot].PurchaseType = buildings[slot].PurchaseCurrency;
        }
        // A building added to a district that is already bought gets its number here, since the
        // purchase that would have numbered it is over.
        if (district.HasBought) {
            AssignBuildingsIndex(district);
        }
    }
    for (const DistrictData& district : _mapData.DistrictDatas) {
        if (district.Index >= _layout.DistrictCount()) {
            Engine::Log::Warning("Saved \"{}\": district {} is not on the map; its record is kept", SaveKey,
                                 district.Index);
        }
    }
    RefreshDistrictStates();
}

// Finds the record by its Index, not by position, as the saved order may differ from the map's.
// Adding a record can move the others in memory, so a reference from an earlier call must not be
// used after a call that may add one.
DistrictData& MapProgressionManager::DistrictRecord(int index) {
    auto found = std::ranges::find(_mapData.DistrictDatas, index, &DistrictData::Index);
    if (found != _mapData.DistrictDatas.end()) {
        return *found;
    }
    DistrictData& created = _mapData.DistrictDatas.emplace_back();
    created.Index = index;
    return created;
}

BuildingData* MapProgressionManager::BuildingRecord(int district, int slot) {
    // The const lookup does the checks and the warnings. Taking the const away is allowed because
    // the building belongs to this object's own record, which is not const here.
    return const_cast<BuildingData*>(std::as_const(*this).GetBuildingData(district, slot));
}

void MapProgressionManager::AssignBuildingIndex(BuildingData& building) {
    // `LastBuildingIndex` holds the next free number, not the last one given.
    building.Index = _mapData.LastBuildingIndex;
    ++_mapData.LastBuildingIndex;
}

void MapProgressionManager::AssignBuildingsIndex(DistrictData& district) {
    // Numbers already given stay, and the rest follow in slot order. With the counter at 4, three
    // unnumbered buildings get 4, 5 and 6 and the counter ends at 7.
    for (BuildingData& building : district.BuildingDatas) {
        if (building.Index < 0) {
            AssignBuildingIndex(building);
        }
    }
}

void MapProgressionManager::OpenDistrict(int index) {
    // Sets just the mark, without payment, events or building numbers; `LoadSave` uses it for the
    // district the player starts with.
    DistrictRecord(index).HasBought = true;
}

void MapProgressionManager::OnDestroy() {
    SaveSystem::UnRegister(*this);
}

// --- Districts and buildings -----------------------------------------------------------

const DistrictData* MapProgressionManager::GetDistrictData(int index) const {
    auto found = std::ranges::find(_mapData.DistrictDatas, index, &DistrictData::Index);
    // Both tests are needed: a record can exist for a district that is no longer on the map, and
    // before `Init` a district can lack its record.
    if (_layout.District(index) == nullptr || found == _mapData.DistrictDatas.end()) {
        Engine::Log::Warning(
            "MapProgressionManager: district {} was asked for; the map has districts 0 to {}", index,
            _layout.DistrictCount() - 1);
        return nullptr;
    }
    return &*found;
}

const BuildingData* MapProgressionManager::GetBuildingData(int district, int slot) const {
    const DistrictData* record = GetDistrictData(district);
    if (record == nullptr) {
        return nullptr;
    }
    // A record that was found also proves that `district` lies within the layout. The limit is the
    // layout's count, so records kept beyond the map's buildings cannot be reached through here.
    const std::size_t count = _layout.Districts[static_cast<std::size_t>(district)].Buildings.size();
    if (slot < 0 || static_cast<std::size_t>(slot) >= count) {
        Engine::Log::Warning(
            "MapProgressionManager: building {} of district {} was asked for; it has {} buildings", slot,
            district, count);
        return nullptr;
    }
    return &record->BuildingDatas[static_cast<std::size_t>(slot)];
}

// Works the state out from the bought marks and the links, not from the saved `State`, so it is
// right even before `RefreshDistrictStates` has run.
DistrictState MapProgressionManager::GetDistrictState(int district) const {
    const DistrictLayout* layout = _layout.District(district);
    if (layout == nullptr) {
        return DistrictState::Closed;
    }
    const auto isBought = [this](int index) {
        auto found = std::ranges::find(_mapData.DistrictDatas, index, &DistrictData::Index);
        return found != _mapData.DistrictDatas.end() && found->HasBought;
    };
    if (isBought(district)) {
        return DistrictState::Opened;
    }
    // One bought link is enough: a district linking 1 and 2 can open once either is bought. With
    // no links it stays Closed unless it is bought itself.
    return std::ranges::any_of(layout->LinkedDistricts, isBought) ? DistrictState::CanOpen
                                                                  : DistrictState::Closed;
}

void MapProgressionManager::RefreshDistrictStates() {
    // A purchase changes the state of other districts as well, so the saved states are renewed for
    // the whole map.
    for (int d = 0; d < _layout.DistrictCount(); ++d) {
        DistrictRecord(d).State = GetDistrictState(d);
    }
}

const MapProgressionManager::ResolvedPreset* MapProgressionManager::GetPricePreset(CurrencyType type) const {
    auto found = std::ranges::find_if(
        _presets, [type](const ResolvedPreset& preset) { return preset.Currency->Type == type; });
    return found != _presets.end() ? &*found : nullptr;
}

std::optional<MapProgressionManager::BuildingCost> MapProgressionManager::GetBuildingCost(int district,
                                                                                          int slot) const {
    const BuildingData* building = GetBuildingData(district, slot);
    if (building == nullptr) {
        return std::nullopt;
    }
    // The price depends on the number, and there is none until the district is bought.
    if (building->Index < 0) {
        Engine::Log::Warning(
            "MapProgressionManager: building {} of district {} has no number yet (its district is "
            "not bought); it has no price",
            slot, district);
        return std::nullopt;
    }
    const ResolvedPreset* preset = GetPricePreset(building->PurchaseType);
    if (preset == nullptr) {
        Engine::Log::Warning(
            "MapProgressionManager: no price preset for currency {}; building {} of district {} "
            "has no price",
            static_cast<int>(building->PurchaseType), slot, district);
        return std::nullopt;
    }
    // Its rank among the numbered buildings of its currency, by number.
    std::int64_t rank = 0;
    // The count ignores whether a building is bought, so the order of buying inside a district
    // does not change prices. With a starting price of 100, an increment of 50 and numbers 0, 2
    // and 3 in the same currency, number 3 has rank 2 and costs 200.
    for (const DistrictData& other : _mapData.DistrictDatas) {
        rank += std::ranges::count_if(other.BuildingDatas, [building](const BuildingData& candidate) {
            return candidate.Index >= 0 && candidate.Index < building->Index &&
                   candidate.PurchaseType == building->PurchaseType;
        });
    }
    // `rank` is 64 bits wide, which makes the product 64-bit too; the result is held to int and to
    // 0 or more afterwards.
    const std::int64_t cost =
        static_cast<std::int64_t>(preset->StartingPrice) + preset->IncrementPrice * rank;
    return BuildingCost{preset->Currency, std::max(HoldToInt(cost), 0)};
}

const IBuildingReward* MapProgressionManager::GetBuildingReward(int number) const {
    const auto& rewards = _settings.BuildingRewardPresets;
    if (rewards.empty()) {
        Engine::Log::Warning(
            "MapProgressionManager: MapSettings.BuildingRewardPresets in {} is empty; building {} "
            "gives nothing",
            SettingsFile, number);
        return nullptr;
    }
    if (number < 0) {
        Engine::Log::Warning("MapProgressionManager: a building without a number ({}) has no reward", number);
        return nullptr;
    }
    // The rewards are handed out in turn: with 3 of them, building 7 takes the one at position 1.
    // The negative test above must come first, as the cast would turn -1 into a huge position. The
    // settings keep ownership of the reward.
    return rewards[static_cast<std::size_t>(number) % rewards.size()].get();
}

const CurrencyReward* MapProgressionManager::GetCurrencyReward(int number) const {
    // The same cases that `GetBuildingReward` warns about are turned away quietly, because income
    // and caps ask for every bought building each time they are worked out.
    if (number < 0 || _settings.BuildingRewardPresets.empty()) {
        return nullptr;
    }
    return dynamic_cast<const CurrencyReward*>(GetBuildingReward(number));
}

// Returns false with nothing changed unless the building exists, is unbought, lies in a bought
// district, has a price and can be paid for.
bool MapProgressionManager::TryBuyBuilding(int district, int slot) {
    BuildingData* building = BuildingRecord(district, slot);
    if (building == nullptr || building->HasBought) {
        return false;
    }
    if (GetDistrictState(district) != DistrictState::Opened) {
        Engine::Log::Warning("MapProgressionManager: building {} of district {} cannot be bought before its "
                             "district",
                             slot, district);
        return false;
    }
    const std::optional<BuildingCost> cost = GetBuildingCost(district, slot);
    if (!cost || cost->Currency->Count() < cost->Cost) {
        return false;
    }
    building->HasBought = true;
    // The record goes with the payment's commit: the store never holds one without the
    // other.
    WritePending();
    cost->Currency->Add(-cost->Cost);
    SaveSystem::SaveNow(*this);
    // The caps grow with every bought building that yields currency. Both events come after the
    // save, so a listener finds the purchase complete.
    MaxCurrencyChanged.Raise();
    BuildingBought.Raise();
    return true;
}

bool MapProgressionManager::TryBuyDistrict(int district) {
    const DistrictLayout* layout = _layout.District(district);
    if (layout == nullptr) {
        Engine::Log::Warning(
            "MapProgressionManager: district {} cannot be bought; the map has districts 0 to {}", district,
            _layout.DistrictCount() - 1);
        return false;
    }
    const DistrictState state = GetDistrictState(district);
    if (state == DistrictState::Opened) {
        return false;
    }
    if (state == DistrictState::Closed) {
        Engine::Log::Warning("MapProgressionManager: district {} cannot open before a district linked to it",
                             district);
        return false;
    }
    const DistrictSettings& price = layout->Settings;
    // The layout check has made sure that the currency is there and the cost is not negative.
    if (price.Currency->Count() < price.Cost) {
        return false;
    }
    DistrictData& record = DistrictRecord(district);
    record.HasBought = true;
    // Numbers are handed out at the moment of purchase, so the order in which districts are bought
    // decides how their buildings are priced and rewarded.
    AssignBuildingsIndex(record);
    _mapData.LastOpenedDistrict = district;
    // States and the lowest price follow from the new bought mark and must be renewed before the
    // record is written, or the save would hold the old ones.
    RefreshDistrictStates();
    UpdateMinPriceForDistrict();
    WritePending();
    price.Currency->Add(-price.Cost);
    SaveSystem::SaveNow(*this);
    DistrictBought.Raise();
    Tq::EventManager::EventManager::Invoke(AnalyticEvent::DistrictBought);
    return true;
}

bool MapProgressionManager::CanOpenDistrict() const {
    // Compares with the stored minimum, which is renewed on loading and after each district
    // purchase.
    return CurrenciesManager::GetCurrencyAmount(CurrencyType::Stars) >= _mapData.MinPriceForDistrict;
}

void MapProgressionManager::UpdateMinPriceForDistrict() {
    // The search starts from `NoDistrictToOpen`, which is therefore the result when no district
    // can be opened.
    int lowest = MapData::NoDistrictToOpen;
    for (int d = 0; d < _layout.DistrictCount(); ++d) {
        if (GetDistrictState(d) == DistrictState::CanOpen) {
            lowest = std::min(lowest, _layout.Districts[static_cast<std::size_t>(d)].Settings.Cost);
        }
    }
    _mapData.MinPriceForDistrict = lowest;
}

// --- Income ----------------------------------------------------------------------------

void MapProgressionManager::CalculateEarnedCurrency() {
    const int period = _settings.CollectCurrencyPeriod;
    if (period < 1) {
        return; // reported at Init
    }
    const std::int64_t now = NowTicks();
    const std::int64_t elapsed = now - _mapData.LastClaimedRewardDateInTicks;
    // The device clock can be set back. Moving the date to now lets income go on at once, instead
    // of waiting until the clock has caught up.
    if (elapsed < 0) {
        Engine::Log::Warning("MapProgressionManager: the clock shows {} s before the last income; nothing is "
                             "credited, the collected income stays, and income counts from now",
                             -elapsed / TicksPerSecond);
        _mapData.LastClaimedRewardDateInTicks = now;
        return;
    }
    const std::int64_t periodTicks = period * TicksPerSecond;
    // The division drops the started period: with a period of 10 s, 25 s give 2 periods.
    std::int64_t periods = elapsed / periodTicks;
    if (periods == 0) {
        return; // what is short of a period waits for the next calculation
    }
    // Past this many periods every cap is full: the rest of a long absence earns nothing.
    const std::int64_t capMinutes = std::max(_settings.MaxCurrencyMultiplier, 0);
    // Rounded up, so that the caps are really reached: 60 minutes at a period of 7 s need 515
    // periods, as 514 cover just 3598 of the 3600 s. The minimum is 1.
    const std::int64_t fillingPeriods = std::max<std::int64_t>((capMinutes * 60 + period - 1) / period, 1);
    const bool capped = periods > fillingPeriods;
    periods = std::min(periods, fillingPeriods);
    // The credited time in minutes, to match yields per minute: 4 periods of 30 s give 2.
    const float factor = static_cast<float>(period) / 60.0f * static_cast<float>(periods);

    // Amounts are summed per currency first, so each currency is capped and announced once and not
    // once per building.
    std::vector<CurrencyContainer> sums;
    for (const DistrictData& district : _mapData.DistrictDatas) {
        for (std::size_t slot = 0; slot < district.BuildingDatas.size(); ++slot) {
            const BuildingData& building = district.BuildingDatas[slot];
            const CurrencyReward* reward = building.HasBought ? GetCurrencyReward(building.Index) : nullptr;
            if (reward == nullptr) {
                continue;
            }
            // The fraction is cut off for each building: half a minute at 5 per minute gives 2.
            const int amount =
                HoldToInt(static_cast<std::int64_t>(static_cast<double>(factor) * PerMinute(*reward)));
            CurrencyContainer& sum = Container(sums, reward->Type);
            sum.Amount = HoldToInt(static_cast<std::int64_t>(sum.Amount) + amount);
            // Reports what this building made before the cap is applied, so the reported amounts
            // can add up to more than is collected.
            CurrencyGenerated.Raise(district.Index, static_cast<int>(slot), reward->Type, amount);
        }
    }
    for (const CurrencyContainer& sum : sums) {
        AddCollectedCurrency(sum.Type, sum.Amount);
    }
    // Below the cap the date moves by whole periods and the remainder counts next time: after 25 s
    // at a period of 10 s it moves 20 s. Once capped, the surplus time is dropped by moving to
    // now.
    _mapData.LastClaimedRewardDateInTicks =
        capped ? now : _mapData.LastClaimedRewardDateInTicks + periods * periodTicks;
    Engine::Log::Info("Map currency generated");
}

// Adds an empty container when the currency has none. The reference holds until the list next
// grows, so it should be used at once.
CurrencyContainer& MapProgressionManager::Container(std::vector<CurrencyContainer>& list, CurrencyType type) {
    auto found = std::ranges::find(list, type, &CurrencyContainer::Type);
    if (found != list.end()) {
        return *found;
    }
    return list.emplace_back(CurrencyContainer{type, 0});
}

void MapProgressionManager::AddCollectedCurrency(CurrencyType type, int amount) {
    CurrencyContainer& collected = Container(_mapData.CollectedCurrency, type);
    const std::int64_t sum = static_cast<std::int64_t>(collected.Amount) + amount;
    // `GetMaxAmount` does not go below 0, which keeps the bounds of the clamp in order. With 90
    // collected, 20 added and a cap of 100, the result is 100.
    collected.Amount = HoldToInt(std::clamp<std::int64_t>(sum, 0, GetMaxAmount(type)));
    CollectedCurrencyChanged.Raise();
}

// The cap is the yield of so many minutes: bought buildings making 5 and 7 per minute with a
// multiplier of 60 allow 720. Buildings are chosen as in the income calculation, so what can earn
// also has room.
int MapProgressionManager::GetMaxAmount(CurrencyType type) const {
    std::int64_t perMinute = 0;
    for (const DistrictData& district : _mapData.DistrictDatas) {
        for (const BuildingData& building : district.BuildingDatas) {
            const CurrencyReward* reward = building.HasBought ? GetCurrencyReward(building.Index) : nullptr;
            if (reward != nullptr && reward->Type == type) {
                perMinute += PerMinute(*reward);
            }
        }
    }
    return std::max(HoldToInt(perMinute * std::max(_settings.MaxCurrencyMultiplier, 0)), 0);
}

int MapProgressionManager::GetCollectedAmount(CurrencyType type) const {
    auto found = std::ranges::find(_mapData.CollectedCurrency, type, &CurrencyContainer::Type);
    return found != _mapData.CollectedCurrency.end() ? found->Amount : 0;
}

int MapProgressionManager::GetTotalGainAmount(CurrencyType type) const {
    auto found = std::ranges::find(_mapData.TotalGainCurrency, type, &CurrencyContainer::Type);
    return found != _mapData.TotalGainCurrency.end() ? found->Amount : 0;
}

bool MapProgressionManager::HasCollectedMoney() const {
    return std::ranges::any_of(_mapData.CollectedCurrency,
                               [](const CurrencyContainer& container) { return container.Amount > 0; });
}

std::vector<CurrencyContainer> MapProgressionManager::ResetCollectedCurrency(int multiplier,
                                                                             const GainLooks& looks) {
    std::vector<CurrencyContainer> paid;
    if (multiplier < 1) {
        Engine::Log::Warning(
            "MapProgressionManager: a claim at {} times pays nothing; the income stays collected",
            multiplier);
        return paid;
    }
    std::vector<CurrencyContainer> kept;
    // One currency at a time: its payment's commit carries the record without it, so a
    // run killed at any point has each amount either collected or paid, never both.
    const std::vector<CurrencyContainer> collected = std::exchange(_mapData.CollectedCurrency, {});
    // The loop runs over a local copy, since `_mapData.CollectedCurrency` is rewritten on the way.
    for (std::size_t i = 0; i < collected.size(); ++i) {
        const CurrencyContainer& container = collected[i];
        // What must still be on record while entry `i` is being paid: the entries that could not
        // be paid so far and those not yet reached. For three payable currencies and `i` at 1,
        // that is just the third.
        const auto rest = [&] {
            std::vector<CurrencyContainer> waiting = kept;
            waiting.insert(waiting.end(), collected.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           collected.end());
            return waiting;
        };
        if (Meta::Economic::Currencies::CurrencyRegistry::Find(container.Type) == nullptr) {
            Engine::Log::Error(
                "MapProgressionManager: {} of currency {} cannot be paid, the game has no such "
                "currency; it stays collected",
                container.Amount, static_cast<int>(container.Type));
            kept.push_back(container);
            continue;
        }
        CurrencyContainer& total = Container(_mapData.TotalGainCurrency, container.Type);
        // The total grows by the collected amount without the multiplier: 100 claimed at 2 times
        // adds 100 here and pays 200.
        total.Amount = HoldToInt(static_cast<std::int64_t>(total.Amount) + container.Amount);
        _mapData.CollectedCurrency = rest();
        WritePending();
        Meta::Economic::Currencies::CurrencyGainParticleData gain;
        gain.CurrencyType = container.Type;
        gain.Amount = HoldToInt(static_cast<std::int64_t>(container.Amount) * multiplier);
        // The callback is optional and runs before the payment, while the gain can still be filled
        // in.
        if (looks) {
            looks(gain);
        }
        CurrenciesManager::AddCurrency(gain);
        paid.push_back({container.Type, gain.Amount});
    }
    // If no entry could be paid, the loop has not set the list and it is still empty from the
    // exchange; this puts the kept entries back.
    _mapData.CollectedCurrency = std::move(kept);
    SaveSystem::SaveNow(*this);
    return paid;
}

::Rampart::App::Session::SessionTime MapProgressionManager::LastGeneratedCurrencyDate() const {
    // This is the time up to which income has been counted, which can lie a part of a period
    // before the last calculation.
    return LastSessionHandler::FromTicks(_mapData.LastClaimedRewardDateInTicks);
}

int MapProgressionManager::GetCountOfBoughtBuildings() const {
    int count = 0;
    for (const DistrictData& district : _mapData.DistrictDatas) {
        // Runs over all records, including those kept for districts that are no longer on the map.
        count +=
            static_cast<int>(std::ranges::count_if(district.BuildingDatas, [](const BuildingData& building) {
                return building.HasBought && building.Index >= 0;
            }));
    }
    return count;
}

int MapProgressionManager::GetCountOfBoughtDistricts() const {
    // The starting district counts as bought too, although nothing was paid for it.
    return static_cast<int>(std::ranges::count_if(_mapData.DistrictDatas, [](const DistrictData& district) {
        return district.HasBought && district.Index >= 0;
    }));
}

} // namespace Corvane::Rampart::Core::ProgressionMap
