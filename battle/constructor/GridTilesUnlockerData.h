#pragma once
// `GridTilesUnlocker::Data` (declared here so that the saved tower record can hold it
// without the zone unlocker): how many extra zones the player has opened on each side.
// Saved as `TilesUnlockerData` inside "ConstructorData"; the field names are saved
// data and never change.

#include "engine/json/Field.h"

#include <tuple>

namespace Corvane::Rampart::Core::Constructor {

struct GridTilesUnlockerData {
    int BoughtExtraCellsOnLeftSide = 0;
    int BoughtExtraCellsOnRightSide = 0;
    int BoughtExtraCellsOnTopSide = 0;

    // Every zone opened, whichever way it was paid for.
    int Total() const { return BoughtExtraCellsOnLeftSide + BoughtExtraCellsOnRightSide + BoughtExtraCellsOnTopSide; }

    bool operator==(const GridTilesUnlockerData&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("BoughtExtraCellsOnLeftSide", &GridTilesUnlockerData::BoughtExtraCellsOnLeftSide),
            Engine::Field("BoughtExtraCellsOnRightSide", &GridTilesUnlockerData::BoughtExtraCellsOnRightSide),
            Engine::Field("BoughtExtraCellsOnTopSide", &GridTilesUnlockerData::BoughtExtraCellsOnTopSide));
    }
};

} // namespace Corvane::Rampart::Core::Constructor
