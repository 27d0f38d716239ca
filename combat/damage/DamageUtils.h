#pragma once
// `DamageUtils`: side look-ups over DamageSystemConfig, the layer masks of what each
// side's weapons may hit, and the one conversion of configured float damage to the
// int that hits deal.

#include "combat/damage/Team.h"
#include "engine/physics/LayerMask.h"

namespace Rampart::Combat::Damage {

class DamageSystemConfig;
struct TeamData;

class DamageUtils {
public:
    DamageUtils() = delete;

    // The asset, fetched on first use and kept for the run. Throws as
    // ObjectConfig::Instance does while the asset cannot be had.
    static const DamageSystemConfig& Config();

    // The first entry of the side, or null when the configuration has none. Valid for
    // the run.
    static const TeamData* GetTeamData(Damage::Team team);
    // The entry of the other side: Player and Enemy swap, any other side gives Neitral.
    static const TeamData* GetOppositeTeamData(Damage::Team team);
    static Damage::Team OppositeTeam(Damage::Team team);

    // What the side's weapons hit: the common damage layers plus the opposite side's
    // layer. A null side, or an opposite side with no entry, is a broken contract (a
    // configuration without that side): the common layers alone.
    static Engine::LayerMask GetEnemyLayers(const TeamData* teamData);
    static Engine::LayerMask GetEnemyLayers(Damage::Team team);
    // The same over a configuration of the caller's.
    static Engine::LayerMask GetEnemyLayers(const DamageSystemConfig& config, const TeamData* teamData);
    static const TeamData* GetTeamData(const DamageSystemConfig& config, Damage::Team team);

    // Configured damage as dealt: truncated toward zero; NaN and anything not above 0
    // give 0 (a hit never heals), anything at or beyond INT_MAX gives INT_MAX.
    static int ToDamage(float damage);
};

} // namespace Rampart::Combat::Damage
