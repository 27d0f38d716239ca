#pragma once
// `SkyParameters` and `SkyColorParameters`: the sky of a level's look, set in the
// editor. The material is named by its resource path (a material registered with
// Engine::Resources); an empty path means none. Field names are the stored ones.

#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Color.h"

#include <string>
#include <tuple>
#include <vector>

namespace Rampart::App::Visuals {

struct SkyColorParameters {
    std::string name;
    Engine::Color startColor;
    Engine::Color endColor;
    float distance = 0.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("name", &SkyColorParameters::name),
                               Engine::Field("startColor", &SkyColorParameters::startColor),
                               Engine::Field("endColor", &SkyColorParameters::endColor),
                               Engine::Field("distance", &SkyColorParameters::distance));
    }
};

struct SkyParameters {
    bool enabled = true;
    // Resource path of the skybox material; empty for none.
    std::string material;
    std::vector<SkyColorParameters> colors;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("enabled", &SkyParameters::enabled),
                               Engine::Field("material", &SkyParameters::material),
                               Engine::Field("colors", &SkyParameters::colors));
    }
};

} // namespace Rampart::App::Visuals
