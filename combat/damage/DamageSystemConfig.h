#pragma once
// `DamageSystemConfig`: the configuration asset that ties sides to physics layers,
// "Configs/DamageSystemConfig". Read once and kept for the run (DamageUtils::Config).

#include "combat/damage/TeamData.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Combat::Damage {

class DamageSystemConfig : public Core::Config::ObjectConfig<DamageSystemConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Combat::Damage::DamageSystemConfig";

    // Bit L for layer L: layers that the weapons of every side hit, whatever their side.
    std::int32_t CommonDamageLayers = 0;
    // One entry per side; a lookup takes the first whose Team matches.
    std::vector<TeamData> TeamsData;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("CommonDamageLayers", &DamageSystemConfig::CommonDamageLayers),
                               Engine::Field("TeamsData", &DamageSystemConfig::TeamsData));
    }
};

} // namespace Rampart::Combat::Damage
