/*
 * Weighs the waves' total health against the tower's damage and turns the result into one health
 * buff for the enemies. ApplyBuffs runs the chain: GetTotalWaveHPStack sums the health, TimeToKill
 * divides it by the damage per second, Multiplier maps the seconds to a factor and CreateHpBuff
 * hands that factor to the manager. Init must come first, as it supplies both the limits and the
 * manager.
 */
#include "battle/buffs/EnemyBuffApplier.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/EnemyBuffManager.h"
#include "battle/data/WaveConfig.h"
#include "battle/tower/Tower.h"
#include "combat/actors/ActorConfig.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Rampart::Battle::Buffs {

void EnemyBuffApplier::Init(const TtkSettings& settings, EnemyBuffManager& enemyBuffManager) {
    _settings = settings;
    _enemyBuffManager = Engine::Ref<EnemyBuffManager>(enemyBuffManager);
}

float EnemyBuffApplier::GetTotalWaveHPStack(Waves waves) {
    float total = 0.0f;
    for (const Corvane::Rampart::Core::Data::WaveConfig& wave : waves) {
        for (const Corvane::Rampart::Core::Data::WaveConfig::ActorGroup& group : wave.UnitGroups) {
            if (!group.ActorConfig) {
                Engine::Log::Error(
                    "A wave's group of {0} has no actor configuration; its enemies weigh nothing in "
                    "the time-to-kill balance",
                    group.Count);
                continue;
            }
            total += static_cast<float>(group.Count) * static_cast<float>(group.ActorConfig->HP.Value());
        }
    }
    return total;
}

// For example, 1000 health against 400 damage per second is 2.5 seconds and gives the even 2,
// while 1400 against 400 is 3.5 and gives 4.
int EnemyBuffApplier::TimeToKill(float waveHp, int dps) {
    if (dps <= 0) {
        return 0;
    }
    // The default rounding mode rounds halves to even.
    const float seconds = std::nearbyint(waveHp / static_cast<float>(dps));
    // A float outside the int range has no int; such a time is held to the range.
    if (std::isnan(seconds)) {
        return 0;
    }
    // The bound is 2^31, one past the largest int. That largest int has no exact float and would
    // round up to this same value, hence the test with >=.
    if (seconds >= 0x1p31f) {
        return std::numeric_limits<int>::max();
    }
    // Here -2^31 is itself a valid int and an exact float, so only values below it are held.
    if (seconds < -0x1p31f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(seconds);
}

float EnemyBuffApplier::Multiplier(int ttk) const {
    // In floats from the difference, as wide as it may be.
    if (ttk < _settings.MinTtk) {
        // With a MinTtk of 30, a step of 0.1 and a ttk of 25, the gap is 5 and the factor 1.5.
        // Widening to long long keeps the subtraction from overflowing when ttk sits at an int
        // limit.
        return 1.0f + _settings.HpMultIncreasingStep *
                          static_cast<float>(static_cast<long long>(_settings.MinTtk) - ttk);
    }
    if (ttk > _settings.MaxTtk) {
        // With a MaxTtk of 60 and a step of 0.05, a ttk of 70 gives 0.5; a ttk of 90 would give
        // -0.5, which the minimum replaces.
        return std::max(_settings.MinHpMultiplier,
                        1.0f - _settings.HpMultDecreaseStep *
                                   static_cast<float>(static_cast<long long>(ttk) - _settings.MaxTtk));
    }
    // Both limits belong to the neutral range, since the tests above are strict.
    return 1.0f;
}

void EnemyBuffApplier::ApplyBuffs(const Tower::Tower& tower, Waves waves) {
    if (!_enemyBuffManager) {
        Engine::ContractFailed("'{0}': EnemyBuffApplier::ApplyBuffs refused: Init it with the enemy buff "
                               "manager first",
                               Name());
        return;
    }
    const float waveHp = GetTotalWaveHPStack(waves);
    const int dps = tower.DPS();
    _ttk = TimeToKill(waveHp, dps);
    // TimeToKill also returns 0 when there is no damage, which Multiplier would take for a very
    // quick kill and answer with more health if MinTtk is above 0.
    const float multiplier = dps > 0 ? Multiplier(_ttk) : 1.0f;
    if (dps <= 0) {
        Engine::Log::Warning("The tower has no damage per second (every DPSForTTK weight is 0): the enemies' "
                             "health stays as configured");
    }
    Engine::Log::Info("WAVE HP: {0} TOWER DPS: {1} TTK: {2} Multiplier {3}", waveHp, dps, _ttk, multiplier);
    CreateHpBuff(multiplier);
}

void EnemyBuffApplier::CreateHpBuff(float multiplier) {
    EnemyBuffManager* manager = _enemyBuffManager.Get();
    if (manager == nullptr) {
        Engine::ContractFailed("'{0}': EnemyBuffApplier::CreateHpBuff refused: no enemy buff manager; Init "
                               "it first",
                               Name());
        return;
    }
    auto config = std::make_shared<BuffConfig>();
    config->BuffPresets.push_back(std::make_shared<Meta::Upgrades::FloatUpgradeParameterInfo>(
        Meta::Upgrades::ParameterTypes::Hp, Meta::Upgrades::UpgradeMode::Multiplier, multiplier));
    manager->AddBuff(Buff(std::move(config)));
}

} // namespace Rampart::Battle::Buffs
