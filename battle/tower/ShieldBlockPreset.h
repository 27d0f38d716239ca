#pragma once
// `ShieldBlockPreset`: one level of a shield module or deflector: the bubble it
// raises over the tower when the fight starts.

#include "battle/tower/BlockPreset.h"
#include "combat/props/Shield.h"

#include <tuple>

namespace Rampart::Battle::Tower {

class ShieldBlockPreset final : public BlockPresetKind<ShieldBlockPreset> {
public:
    Combat::Props::Shield::Settings Shield;

    static constexpr auto Fields() {
        return std::tuple_cat(BlockPreset::Fields(),
                              std::make_tuple(Engine::Field("Shield", &ShieldBlockPreset::Shield)));
    }
};

} // namespace Rampart::Battle::Tower
