#pragma once
// The saved record of the progression map, "MapData", and its parts. The field names
// and their order are saved data and never change; enumerations are stored as ints.
//
// MapData:
//   IsFromSaves                   true on every saved record; false marks a first start
//   LastClaimedRewardDateInTicks  UTC ticks (100 ns since 0001-01-01) up to which
//                                 income has been credited
//   LastOpenedDistrict            the district bought last (the map camera starts there)
//   LastBuildingIndex             the next building number to hand out
//   MinPriceForDistrict           the lowest price among the districts that can open now;
//                                 2147483647 when none
//   TotalGainCurrency             income claimed so far, per currency
//   CollectedCurrency             income collected and not yet claimed, per currency
//   DistrictDatas                 one entry per district the map has seen
// At most one container per currency in each list.

#include "engine/json/Field.h"
#include "meta/currency/CurrencyType.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::ProgressionMap {

using CurrencyType = Meta::Economic::Currencies::CurrencyType;

struct CurrencyContainer {
    CurrencyType Type = CurrencyType::Money;
    int Amount = 0;

    bool operator==(const CurrencyContainer&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Type", &CurrencyContainer::Type),
                               Engine::Field("Amount", &CurrencyContainer::Amount));
    }
};

// A building's record. Index is its number, -1 while unnumbered; the buildings of a
// bought district are numbered, and only they can be bought.
struct BuildingData {
    bool HasBought = false;
    // The currency it is bought with, as the map scene's building says at every start.
    CurrencyType PurchaseType = CurrencyType::Money;
    int Index = -1;

    bool operator==(const BuildingData&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("HasBought", &BuildingData::HasBought),
                               Engine::Field("PurchaseType", &BuildingData::PurchaseType),
                               Engine::Field("Index", &BuildingData::Index));
    }
};

// A district's state as its map-scene object last derived it: bought, openable (a
// linked district is bought) or closed.
enum class DistrictState : int {
    Closed = 0,
    CanOpen = 1,
    Opened = 2,
};

struct DistrictData {
    // The district's position in the map's district list.
    int Index = 0;
    bool HasBought = false;
    DistrictState State = DistrictState::Closed;
    // In the order of the district's buildings.
    std::vector<BuildingData> BuildingDatas;

    bool operator==(const DistrictData&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Index", &DistrictData::Index),
                               Engine::Field("HasBought", &DistrictData::HasBought),
                               Engine::Field("State", &DistrictData::State),
                               Engine::Field("BuildingDatas", &DistrictData::BuildingDatas));
    }
};

struct MapData {
    static constexpr int NoDistrictToOpen = 2147483647;

    bool IsFromSaves = false;
    std::int64_t LastClaimedRewardDateInTicks = 0;
    int LastOpenedDistrict = 0;
    int LastBuildingIndex = 0;
    int MinPriceForDistrict = 0;
    std::vector<CurrencyContainer> TotalGainCurrency;
    std::vector<CurrencyContainer> CollectedCurrency;
    std::vector<DistrictData> DistrictDatas;

    bool operator==(const MapData&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("IsFromSaves", &MapData::IsFromSaves),
            Engine::Field("LastClaimedRewardDateInTicks", &MapData::LastClaimedRewardDateInTicks),
            Engine::Field("LastOpenedDistrict", &MapData::LastOpenedDistrict),
            Engine::Field("LastBuildingIndex", &MapData::LastBuildingIndex),
            Engine::Field("MinPriceForDistrict", &MapData::MinPriceForDistrict),
            Engine::Field("TotalGainCurrency", &MapData::TotalGainCurrency),
            Engine::Field("CollectedCurrency", &MapData::CollectedCurrency),
            Engine::Field("DistrictDatas", &MapData::DistrictDatas));
    }
};

} // namespace Corvane::Rampart::Core::ProgressionMap
