#pragma once
// `PriceProgressionPreset`: how the progression map prices the buildings bought with
// one currency: the first numbered building of that currency costs StartingPrice and
// each later one IncrementPrice more. The currency is the asset's name ("Money"), as a
// currency field of any asset holds it; the map resolves it (meta/map), since the
// currencies are a later layer's.

#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Corvane::Rampart::Core::ProgressionMap {

struct PriceProgressionPreset {
    std::string Currency;
    int StartingPrice = 0;
    int IncrementPrice = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Currency", &PriceProgressionPreset::Currency),
                               Engine::Field("StartingPrice", &PriceProgressionPreset::StartingPrice),
                               Engine::Field("IncrementPrice", &PriceProgressionPreset::IncrementPrice));
    }
};

} // namespace Corvane::Rampart::Core::ProgressionMap
