#pragma once
// `FogParameters`: the fog of a level's look, set in the editor. Distances in metres.
// Field names are the stored ones.

#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Color.h"

#include <tuple>

namespace Rampart::App::Visuals {

struct FogParameters {
    bool enabled = false;
    Engine::Color color;
    float startDistance = 0.0f;
    float endDistance = 0.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("enabled", &FogParameters::enabled),
                               Engine::Field("color", &FogParameters::color),
                               Engine::Field("startDistance", &FogParameters::startDistance),
                               Engine::Field("endDistance", &FogParameters::endDistance));
    }
};

} // namespace Rampart::App::Visuals
