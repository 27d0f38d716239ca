#include "battle/fight/KillsModeHandler.h"

#include "battle/buffs/BuffSpawner.h"
#include "battle/buffs/EnemyBuffApplier.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

KillsModeHandler::KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                                   Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> enemyBuffApplier,
                                   Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> buffSpawner,
                                   std::vector<Data::WaveConfig> waves)
    : FightModeHandler(std::move(tower)), _enemyBuffApplier(std::move(enemyBuffApplier)),
      _buffSpawner(std::move(buffSpawner)), _waves(std::move(waves)) {}

void KillsModeHandler::PrepareForMode() {
    PrepareTower();
    auto* applier = _enemyBuffApplier.Get();
    const auto* tower = PlayerTower();
    if (applier != nullptr && tower != nullptr) {
        applier->ApplyBuffs(*tower, _waves);
    }
}

void KillsModeHandler::Start() {
    StartTowerAttack();
    if (auto* crates = _buffSpawner.Get()) {
        crates->StartSpawn();
    }
}

void KillsModeHandler::Stop() {
    StopTowerAttack();
    if (auto* crates = _buffSpawner.Get()) {
        crates->StopSpawn();
    }
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
