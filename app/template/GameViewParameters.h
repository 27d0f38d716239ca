#pragma once
// `GameViewParameters`: the look of a runner level, its sky and its fog.

#include "app/visuals/FogParameters.h"
#include "app/visuals/SkyParameters.h"
#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::App::Template {

struct GameViewParameters {
    Visuals::SkyParameters Sky;
    Visuals::FogParameters Fog;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Sky", &GameViewParameters::Sky),
                               Engine::Field("Fog", &GameViewParameters::Fog));
    }
};

} // namespace Rampart::App::Template
