#pragma once
// `GridTilesUnlocker::Settings` (declared here so that the build mode's configuration
// can hold it without the zone unlocker): how much of the build area is open before
// any purchase, what the extra zones cost, and the currency that pays for them.

#include "engine/json/Field.h"
#include "engine/math/Vector2Int.h"
#include "meta/currency/Currency.h"

#include <memory>
#include <tuple>

namespace Rampart::Battle::Constructor {

struct GridTilesUnlockerSettings {
    // Columns and rows open before any purchase.
    Engine::Vector2Int StartingGridSize{5, 5};
    // The price of the first zone.
    int ExtraTilePrice = 100;
    // Added to the price for every zone already bought.
    int PriceProgression = 100;
    // The currency asset that pays, by name ("Money"). Without one no zone can be paid
    // for with money; the advertisement still opens it.
    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> Currency;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("StartingGridSize", &GridTilesUnlockerSettings::StartingGridSize),
            Engine::Field("ExtraTilePrice", &GridTilesUnlockerSettings::ExtraTilePrice),
            Engine::Field("PriceProgression", &GridTilesUnlockerSettings::PriceProgression),
            Engine::Field("Currency", &GridTilesUnlockerSettings::Currency));
    }
};

} // namespace Rampart::Battle::Constructor
