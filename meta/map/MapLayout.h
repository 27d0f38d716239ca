#pragma once
// `MapLayout`: the districts of the progression map as content, "Map/ProgressionMap"
// under resources/: for each district, in the map's order (which gives every district
// its index and its saved record), its name, its price (`Settings`: a currency asset
// and a cost), the districts whose purchase makes it openable, and the currency each of
// its buildings is bought with. The map scene builds its districts and buildings from
// it; the manager prices, buys and counts through it.
//
// Read through `Load`, which refuses (Engine::JsonError naming the file and the field)
// a map without districts, a price without a currency or below 0, and a link to itself
// or to no district: the game does not start on a map it cannot show.

#include "engine/json/Field.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyType.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::ProgressionMap {

// A district's price.
struct DistrictSettings {
    std::shared_ptr<Meta::Economic::Currencies::Currency> Currency;
    int Cost = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Currency", &DistrictSettings::Currency),
                               Engine::Field("Cost", &DistrictSettings::Cost));
    }
};

struct BuildingLayout {
    Meta::Economic::Currencies::CurrencyType PurchaseCurrency =
        Meta::Economic::Currencies::CurrencyType::Money;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("PurchaseCurrency", &BuildingLayout::PurchaseCurrency));
    }
};

struct DistrictLayout {
    std::string Name;
    DistrictSettings Settings;
    // Indexes of the districts whose purchase makes this one openable.
    std::vector<int> LinkedDistricts;
    std::vector<BuildingLayout> Buildings;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Name", &DistrictLayout::Name),
                               Engine::Field("Settings", &DistrictLayout::Settings),
                               Engine::Field("LinkedDistricts", &DistrictLayout::LinkedDistricts),
                               Engine::Field("Buildings", &DistrictLayout::Buildings));
    }
};

struct MapLayout {
    static constexpr std::string_view ResourcePath = "Map/ProgressionMap";

    std::vector<DistrictLayout> Districts;

    int DistrictCount() const { return static_cast<int>(Districts.size()); }
    // Null outside 0 to DistrictCount() − 1.
    const DistrictLayout* District(int index) const;

    // The shipped map; throws Engine::JsonError when it is missing or unusable (above).
    static MapLayout Load();
    // Refuses, through `source`, what Load refuses.
    static void Check(const MapLayout& layout, std::string_view source);

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Districts", &MapLayout::Districts));
    }
};

} // namespace Corvane::Rampart::Core::ProgressionMap
