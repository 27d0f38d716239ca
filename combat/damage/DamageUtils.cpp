/*
 * Answers which layers a side's weapons hit and turns float damage into whole points. A side is
 * looked up in the configuration, swapped for its opposite, and that entry's layer is joined with
 * the common layers. The overloads without a configuration argument pass the shared one from
 * Config to the same code.
 */
#include "combat/damage/DamageUtils.h"

#include "combat/damage/DamageSystemConfig.h"
#include "combat/damage/TeamData.h"
#include "core/physics/LayerUtils.h"
#include "engine/log/Contract.h"

#include <climits>
#include <cmath>

namespace Rampart::Combat::Damage {

const DamageSystemConfig& DamageUtils::Config() {
    static const DamageSystemConfig* config = nullptr;
    if (config == nullptr) {
        // If Instance throws, the pointer stays null and the next call tries again.
        config = &DamageSystemConfig::Instance();
    }
    return *config;
}

const TeamData* DamageUtils::GetTeamData(const DamageSystemConfig& config, Damage::Team team) {
    // The first match wins, so a second entry for the same side has no effect.
    for (const TeamData& data : config.TeamsData) {
        if (data.Team == team) {
            return &data;
        }
    }
    return nullptr;
}

const TeamData* DamageUtils::GetTeamData(Damage::Team team) {
    return GetTeamData(Config(), team);
}

Damage::Team DamageUtils::OppositeTeam(Damage::Team team) {
    switch (team) {
    case Damage::Team::Player:
        return Damage::Team::Enemy;
    case Damage::Team::Enemy:
        return Damage::Team::Player;
    // Neitral is its own opposite, so GetEnemyLayers gives it the layer of its own entry.
    default:
        return Damage::Team::Neitral;
    }
}

const TeamData* DamageUtils::GetOppositeTeamData(Damage::Team team) {
    return GetTeamData(OppositeTeam(team));
}

Engine::LayerMask DamageUtils::GetEnemyLayers(const DamageSystemConfig& config, const TeamData* teamData) {
    const Engine::LayerMask common(config.CommonDamageLayers);
    // Also reached from the overload taking a side, when GetTeamData finds no entry and returns
    // null.
    if (teamData == nullptr) {
        Engine::ContractFailed("GetEnemyLayers refused: no side given (is the side missing from "
                               "DamageSystemConfig.TeamsData?); only the common damage layers are hit");
        return common;
    }
    // Only the Team of the given entry is used; the layer comes from the opposite side's entry in
    // this same configuration.
    const TeamData* opposite = GetTeamData(config, OppositeTeam(teamData->Team));
    if (opposite == nullptr) {
        Engine::ContractFailed("GetEnemyLayers: DamageSystemConfig.TeamsData has no entry for side {0}, the "
                               "opposite of side {1}; only the common damage layers are hit",
                               static_cast<int>(OppositeTeam(teamData->Team)),
                               static_cast<int>(teamData->Team));
        return common;
    }
    // A bitwise or, so a layer that is both common and the opposite side's is simply set once.
    return Engine::LayerMask(common.Value |
                             Core::Physics::LayerUtils::LayerToLayerMask(opposite->Layer).Value);
}

Engine::LayerMask DamageUtils::GetEnemyLayers(const TeamData* teamData) {
    return GetEnemyLayers(Config(), teamData);
}

Engine::LayerMask DamageUtils::GetEnemyLayers(Damage::Team team) {
    return GetEnemyLayers(GetTeamData(team));
}

int DamageUtils::ToDamage(float damage) {
    // Written so that NaN fails the first test.
    if (!(damage > 0.0f)) {
        return 0;
    }
    // 2^31 is exact in float; INT_MAX itself is not and rounds up to it.
    if (damage >= 2147483648.0f) {
        return INT_MAX;
    }
    // The tests above leave only values over 0 and below 2^31, which the cast can represent: 2.9
    // gives 2, and 0.9 gives 0, a hit without damage.
    return static_cast<int>(std::trunc(damage));
}

} // namespace Rampart::Combat::Damage
