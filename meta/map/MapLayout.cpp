/*
 * Loads the progression map's content and refuses what the game could not run on. `Load` reads the
 * resource and passes it through `Check`, which walks the districts in order and stops at the
 * first problem, while `District` is the bounds-checked lookup for callers holding an index from
 * elsewhere.
 */
#include "meta/map/MapLayout.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonPath.h"
#include "engine/resources/Resources.h"

#include <optional>
#include <string>

namespace Corvane::Rampart::Core::ProgressionMap {

const DistrictLayout* MapLayout::District(int index) const {
    if (index < 0 || index >= DistrictCount()) {
        return nullptr;
    }
    // The pointer leads into `Districts`, so it is good as long as this layout lives and its list
    // is not changed.
    return &Districts[static_cast<std::size_t>(index)];
}

MapLayout MapLayout::Load() {
    const std::string source = std::string(ResourcePath) + ".json";
    std::optional<MapLayout> layout = Engine::Resources::LoadJson<MapLayout>(ResourcePath);
    if (!layout) {
        throw Engine::JsonError(source + ": missing; the progression map needs its districts there");
    }
    Check(*layout, source);
    return std::move(*layout);
}

void MapLayout::Check(const MapLayout& layout, std::string_view source) {
    Engine::JsonPath path(source);
    auto districts = path.EnterField("Districts");
    if (layout.Districts.empty()) {
        path.Fail("the map has no district; the first one is the player's from the start");
    }
    for (std::size_t i = 0; i < layout.Districts.size(); ++i) {
        const DistrictLayout& district = layout.Districts[i];
        auto entry = path.EnterIndex(i);
        {
            auto settings = path.EnterField("Settings");
            // The manager uses a district's currency without a null test when it sells the
            // district, and relies on this check.
            if (!district.Settings.Currency) {
                auto currency = path.EnterField("Currency");
                path.Fail("a district needs the currency it is bought with");
            }
            if (district.Settings.Cost < 0) {
                auto cost = path.EnterField("Cost");
                path.Fail("a price below 0 would pay the buyer; give 0 or more");
            }
        }
        auto links = path.EnterField("LinkedDistricts");
        for (std::size_t k = 0; k < district.LinkedDistricts.size(); ++k) {
            const int link = district.LinkedDistricts[k];
            // Links are indexes into the same list. On a map of 4 districts, district 2 may link
            // 0, 1 and 3; -1, 4 and 2 itself are refused.
            if (link < 0 || link >= layout.DistrictCount() || link == static_cast<int>(i)) {
                auto linkEntry = path.EnterIndex(k);
                path.Fail("links " + std::to_string(link) + ", which is " +
                          (link == static_cast<int>(i)
                               ? std::string("the district itself")
                               : "no district (0 to " + std::to_string(layout.DistrictCount() - 1) + ")"));
            }
        }
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
