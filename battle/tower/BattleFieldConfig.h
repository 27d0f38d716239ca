#pragma once
// `BattleFieldConfig`: the fight's configuration asset, "Configs/BattleFieldConfig":
// the rewards of a won or lost fight and their advertisement multipliers, the looks of
// both sides, timings of ammunition, skydivers and the opening cut scene, how the
// player aims, the damage buff of extra money-tower time, and the effects a module
// shows as it loses health (`GetDamageEffect`). Read once and kept for the run.

#include "battle/buffs/BuffConfig.h"
#include "core/config/AssetReference.h"
#include "core/config/ObjectConfig.h"
#include "core/visuals/VisualSettings.h"
#include "engine/json/Field.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Battle::Tower {

class BattleFieldConfig : public Core::Config::ObjectConfig<BattleFieldConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Battle::Tower::BattleFieldConfig";

    enum class ShootingTypeEnum : std::int32_t {
        // The crosshair shows its reload look while the aim point rests.
        Drag = 0,
        FixedOnTarget = 1,
    };

    // One band of a module's health and the effect it shows there.
    struct DamageEffectPreset {
        // A fraction of the maximum health: 0.5 is half.
        float DamagePercent = 0.0f;
        // The effect's template.
        std::string Effect;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("DamagePercent", &DamageEffectPreset::DamagePercent),
                                   Engine::Field("Effect", &DamageEffectPreset::Effect));
        }
    };

    int MoneyForWinFight = 75;
    int MoneyForLoseFight = 50;
    int GemsForWin = 40;
    // Reward multipliers of the rewarded advertisements: the result popups, the
    // money-tower reward, the boss reward.
    int MultiplierForAdsReward = 3;
    int MltForMoneyTowerAdsReward = 2;
    int MltForBossDefeatedAdsReward = 2;
    // The looks of both sides, read by the game's visual service.
    Core::Visuals::VisualSettings VisualSettings;
    // Seconds: the longest flight of fired ammunition.
    float DestroyTime = 3.0f;
    // The height below which a falling skydiver is safe.
    float SafeHeight = 3.0f;
    // Seconds after the tower falls in the opening cut scene.
    float DelayAfterLoseInCutScene = 2.0f;
    ShootingTypeEnum ShootingType = ShootingTypeEnum::Drag;
    // The damage buff given with extra money-tower time.
    Core::Config::AssetReference<Buffs::BuffConfig> BuffForMoreTime;
    // Not read by the game.
    float MoveAcceleration = 0.0f;
    // The aim point's reload progress per second.
    float ReloadSpeed = 0.0f;
    // The template of a destroyed core's effect.
    std::string _towerExplosion;
    // Tried in order by GetDamageEffect; the order decides between overlapping bands.
    std::vector<DamageEffectPreset> _damageEffectPresets;

    // The effect template for a module with `currentDamage` of `maxDamage` health: the
    // tower explosion for a core at 0 or less, else the first band whose DamagePercent is
    // at least the health's fraction. Empty for none (an unset template is none too).
    // The fraction is a float division, as the effects were tuned with.
    std::string_view GetDamageEffect(int currentDamage, int maxDamage, bool isCoreBlock) const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("MoneyForWinFight", &BattleFieldConfig::MoneyForWinFight),
            Engine::Field("MoneyForLoseFight", &BattleFieldConfig::MoneyForLoseFight),
            Engine::Field("GemsForWin", &BattleFieldConfig::GemsForWin),
            Engine::Field("MultiplierForAdsReward", &BattleFieldConfig::MultiplierForAdsReward),
            Engine::Field("MltForMoneyTowerAdsReward", &BattleFieldConfig::MltForMoneyTowerAdsReward),
            Engine::Field("MltForBossDefeatedAdsReward", &BattleFieldConfig::MltForBossDefeatedAdsReward),
            Engine::Field("VisualSettings", &BattleFieldConfig::VisualSettings),
            Engine::Field("DestroyTime", &BattleFieldConfig::DestroyTime),
            Engine::Field("SafeHeight", &BattleFieldConfig::SafeHeight),
            Engine::Field("DelayAfterLoseInCutScene", &BattleFieldConfig::DelayAfterLoseInCutScene),
            Engine::Field("ShootingType", &BattleFieldConfig::ShootingType),
            Engine::Field("BuffForMoreTime", &BattleFieldConfig::BuffForMoreTime),
            Engine::Field("MoveAcceleration", &BattleFieldConfig::MoveAcceleration),
            Engine::Field("ReloadSpeed", &BattleFieldConfig::ReloadSpeed),
            Engine::Field("_towerExplosion", &BattleFieldConfig::_towerExplosion),
            Engine::Field("_damageEffectPresets", &BattleFieldConfig::_damageEffectPresets));
    }
};

} // namespace Rampart::Battle::Tower
