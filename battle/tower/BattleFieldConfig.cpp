#include "battle/tower/BattleFieldConfig.h"

namespace Rampart::Battle::Tower {

std::string_view BattleFieldConfig::GetDamageEffect(int currentDamage, int maxDamage,
                                                    bool isCoreBlock) const {
    // A module without health to lose has none left: no division by zero.
    const float ratio =
        maxDamage > 0 ? static_cast<float>(currentDamage) / static_cast<float>(maxDamage) : 0.0f;
    if (ratio <= 0.0f && isCoreBlock) {
        return _towerExplosion;
    }
    for (const DamageEffectPreset& preset : _damageEffectPresets) {
        if (preset.DamagePercent >= ratio) {
            return preset.Effect;
        }
    }
    return {};
}

} // namespace Rampart::Battle::Tower
