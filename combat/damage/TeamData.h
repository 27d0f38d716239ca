#pragma once
// `TeamData`: what the game knows of one side: its physics layer and its material. One
// entry per side lives in DamageSystemConfig, which the game keeps for the run, so a
// `const TeamData*` handed out by DamageUtils stays valid for the run.

#include "combat/damage/Team.h"
#include "engine/json/Field.h"

#include <string>
#include <tuple>

namespace Rampart::Combat::Damage {

struct TeamData {
    Damage::Team Team = Damage::Team::Player;
    // The resource path of the side's material (a code-registered asset); empty for none.
    std::string Material;
    // 0..31: the physics layer of the side's hittable objects.
    int Layer = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Team", &TeamData::Team),
                               Engine::Field("Material", &TeamData::Material),
                               Engine::Field("Layer", &TeamData::Layer));
    }
};

} // namespace Rampart::Combat::Damage
