/*
 * Turns the text of the saved map into a `MapData` whose lists and numbers the manager can work
 * with. `Read` gets the JSON record, fills the plain fields, then has the lists filtered entry by
 * entry, and at the end repairs what depends on several parts at once. The steps share one
 * `damaged` flag: `Read` clears it at the start, and the helpers here set it but do not clear it.
 * Building numbers come last, because their repair looks at all districts that survived and at the
 * saved counter together.
 */
#include "meta/map/MapDataReader.h"

#include "app/saving/SavedRecord.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace Corvane::Rampart::Core::ProgressionMap {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view Source = "MapData";

// An enum read from saved data can carry a number that none of its names has, so the value is
// compared with the names and not taken on trust.
bool IsKnown(CurrencyType type) {
    return type == CurrencyType::Money || type == CurrencyType::Gems || type == CurrencyType::Stars;
}

// The field `key` of `record` into `out`; a value that does not fit keeps the default.
template <class T>
void ReadField(const Json& record, const char* key, T& out, bool& damaged) {
    const auto found = record.find(key);
    // A missing key and an explicit null both count as "not saved": the default stays and
    // `damaged` is left as it was.
    if (found == record.end() || found->is_null()) {
        return;
    }
    try {
        // The assignment happens after the conversion has returned, so a throw leaves `out`
        // untouched.
        out = Engine::Json::FromValue<T>(*found, Source);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Warning("Saved value \"{}\": {} cannot be read and keeps its default: {}", Source, key,
                             error.what());
        damaged = true;
    }
}

// The entries of the list `key` that can be read as T.
template <class T>
std::vector<T> ReadList(const Json& record, const char* key, bool& damaged) {
    std::vector<T> list;
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        return list;
    }
    if (!found->is_array()) {
        Engine::Log::Warning("Saved value \"{}\": {} is {}, not a list; it reads as empty", Source, key,
                             found->dump());
        damaged = true;
        return list;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        try {
            list.push_back(Engine::Json::FromValue<T>((*found)[i], Source));
        } catch (const Engine::JsonError& error) {
            // The logged position is the one in the saved list; in the returned list later entries
            // move up when one is left out.
            Engine::Log::Warning("Saved value \"{}\": {}[{}] is left out: {}", Source, key, i, error.what());
            damaged = true;
        }
    }
    return list;
}

// The result holds at most one container per currency, in the order of first appearance, with
// amounts of 0 or more.
std::vector<CurrencyContainer> Containers(const Json& record, const char* key, bool& damaged) {
    std::vector<CurrencyContainer> kept;
    for (CurrencyContainer container : ReadList<CurrencyContainer>(record, key, damaged)) {
        if (!IsKnown(container.Type)) {
            Engine::Log::Warning(
                "Saved value \"{}\": {} holds {} of currency {}, which the game does not have; "
                "it is left out",
                Source, key, container.Amount, static_cast<int>(container.Type));
            damaged = true;
            continue;
        }
        // The amount is raised to 0 before the search for a second entry, so a negative one cannot
        // eat into the first: 50 and -20 of one currency give 50, not 30.
        if (container.Amount < 0) {
            Engine::Log::Warning("Saved value \"{}\": {} holds {} of currency {}; it reads as 0", Source, key,
                                 container.Amount, static_cast<int>(container.Type));
            container.Amount = 0;
            damaged = true;
        }
        auto same = std::ranges::find(kept, container.Type, &CurrencyContainer::Type);
        if (same == kept.end()) {
            kept.push_back(container);
            continue;
        }
        Engine::Log::Warning("Saved value \"{}\": {} holds currency {} twice; the amounts are added", Source,
                             key, static_cast<int>(container.Type));
        // The sum is made in 64 bits because two valid ints can exceed an int: 2,000,000,000 twice
        // gives 2,147,483,647. A lower bound is not needed, since both amounts are at least 0
        // here.
        same->Amount = static_cast<int>(std::min<std::int64_t>(
            static_cast<std::int64_t>(same->Amount) + container.Amount, std::numeric_limits<int>::max()));
        damaged = true;
    }
    return kept;
}

std::vector<DistrictData> Districts(const Json& record, bool& damaged) {
    std::vector<DistrictData> kept;
    std::set<int> seen;
    for (DistrictData district : ReadList<DistrictData>(record, "DistrictDatas", damaged)) {
        // The negative test runs first, so such an Index does not enter `seen`. Among entries with
        // the same Index the first one in the saved list wins, whatever the later ones hold.
        if (district.Index < 0 || !seen.insert(district.Index).second) {
            Engine::Log::Warning("Saved value \"{}\": a district entry with the Index {} is left out ({})",
                                 Source, district.Index,
                                 district.Index < 0 ? "no district has it" : "it is there twice");
            damaged = true;
            continue;
        }
        // The range test works on ints and relies on Closed being the lowest and Opened the
        // highest value of the enum.
        const int state = static_cast<int>(district.State);
        if (state < static_cast<int>(DistrictState::Closed) ||
            state > static_cast<int>(DistrictState::Opened)) {
            Engine::Log::Warning("Saved value \"{}\": district {} has the state {}; it reads as Closed",
                                 Source, district.Index, state);
            district.State = DistrictState::Closed;
            damaged = true;
        }
        kept.push_back(std::move(district));
    }
    return kept;
}

// Every number in use once, the bought buildings numbered, and LastBuildingIndex past
// them all.
void RepairNumbers(MapData& data, bool& damaged) {
    // `next` becomes the lowest number above everything in use and not below the saved counter.
    // With a counter of 3 and a highest building number of 7 it ends at 8; a negative counter with
    // no numbered building ends at 0.
    int next = std::max(data.LastBuildingIndex, 0);
    for (const DistrictData& district : data.DistrictDatas) {
        for (const BuildingData& building : district.BuildingDatas) {
            next = std::max(next, building.Index + 1);
        }
    }
    // The counter has to be right before the second pass, which draws its fresh numbers from it.
    if (next != data.LastBuildingIndex) {
        Engine::Log::Warning(
            "Saved value \"{}\": LastBuildingIndex {} would hand out a number in use; it is {}", Source,
            data.LastBuildingIndex, next);
        data.LastBuildingIndex = next;
        damaged = true;
    }
    // One set serves all districts, because a number is unique on the whole map and not just
    // within its district.
    std::set<int> used;
    for (DistrictData& district : data.DistrictDatas) {
        for (std::size_t i = 0; i < district.BuildingDatas.size(); ++i) {
            BuildingData& building = district.BuildingDatas[i];
            if (building.Index < -1) {
                Engine::Log::Warning(
                    "Saved value \"{}\": building {} of district {} has the number {}; it reads "
                    "as unnumbered",
                    Source, i, district.Index, building.Index);
                building.Index = -1;
                damaged = true;
            }
            // The test also claims the number: the first building in record order keeps it and a
            // later one loses it. With numbers 0, 1, 1 and a counter of 2, the third building gets
            // 2 and the counter moves to 3.
            const bool repeated = building.Index >= 0 && !used.insert(building.Index).second;
            // An unbought building without a number is no damage: buildings wait unnumbered until
            // their district is bought.
            const bool boughtUnnumbered = building.Index < 0 && building.HasBought;
            if (repeated || boughtUnnumbered) {
                Engine::Log::Warning(
                    "Saved value \"{}\": building {} of district {} {}; it gets the number {}", Source, i,
                    district.Index,
                    repeated ? "shares its number with another" : "is bought without a number",
                    data.LastBuildingIndex);
                building.Index = data.LastBuildingIndex++;
                used.insert(building.Index);
                damaged = true;
            }
        }
    }
}

} // namespace

MapData MapDataReader::Read(std::string_view text, bool& damaged) {
    damaged = false;
    MapData data;
    const std::optional<Json> saved =
        ::Rampart::App::Saving::ReadSavedRecord(text, Source, "a first start", damaged);
    // Without a record the defaults go back as they are, and `damaged` keeps what
    // `ReadSavedRecord` made of it.
    if (!saved) {
        return data;
    }
    const Json& record = *saved;
    ReadField(record, "IsFromSaves", data.IsFromSaves, damaged);
    ReadField(record, "LastClaimedRewardDateInTicks", data.LastClaimedRewardDateInTicks, damaged);
    ReadField(record, "LastOpenedDistrict", data.LastOpenedDistrict, damaged);
    ReadField(record, "LastBuildingIndex", data.LastBuildingIndex, damaged);
    ReadField(record, "MinPriceForDistrict", data.MinPriceForDistrict, damaged);
    data.TotalGainCurrency = Containers(record, "TotalGainCurrency", damaged);
    data.CollectedCurrency = Containers(record, "CollectedCurrency", damaged);
    data.DistrictDatas = Districts(record, damaged);
    // The manager takes a record without this flag for a first start and replaces it with a new
    // one, so the districts read here would be lost if the flag stayed false.
    if (!data.IsFromSaves && !data.DistrictDatas.empty()) {
        // Only a saved record has districts: the flag was what broke, not the map.
        Engine::Log::Warning("Saved value \"{}\" has districts but no IsFromSaves; it is kept as saved",
                             Source);
        data.IsFromSaves = true;
        damaged = true;
    }
    RepairNumbers(data, damaged);
    return data;
}

} // namespace Corvane::Rampart::Core::ProgressionMap
