#pragma once
// `VisualSettings`: the looks of both sides, held by the battle-field configuration.
// The player's looks are chosen by a visual level; the enemies' change every `Step`
// levels of progress and start over after the last one.

#include "core/visuals/VisualPreset.h"
#include "engine/json/Field.h"

#include <tuple>
#include <vector>

namespace Rampart::Core::Visuals {

struct VisualSettings {
    // The number of levels that share one enemy look; 0 keeps the first look for good.
    int Step = 0;
    // By visual level: level 1 wears entry 0.
    std::vector<VisualPreset> PlayerPreset;
    // The enemy looks, in the order the levels go through them. The name keeps the
    // spelling it is stored under.
    std::vector<VisualPreset> _visualPresets;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Step", &VisualSettings::Step),
                               Engine::Field("PlayerPreset", &VisualSettings::PlayerPreset),
                               Engine::Field("_visualPresets", &VisualSettings::_visualPresets));
    }
};

} // namespace Rampart::Core::Visuals
