#pragma once
// `AnalyticData`: what the player-action listeners remember across runs, saved as JSON
// under "AnalyticData".

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::App::Analytics {

struct AnalyticData {
    // The first merge on level value 1 has been reported.
    bool MergedOnce = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("MergedOnce", &AnalyticData::MergedOnce));
    }
};

} // namespace Rampart::App::Analytics
