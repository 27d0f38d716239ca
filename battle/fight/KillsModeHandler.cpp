#include "battle/fight/KillsModeHandler.h"

#include "battle/buffs/EnemyBuffApplier.h"
#include "combat/actors/ActorsConfig.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

KillsModeHandler::KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                                   Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> enemyBuffApplier,
                                   std::vector<Data::WaveConfig> waves)
    : FightModeHandler(std::move(tower)), _enemyBuffApplier(std::move(enemyBuffApplier)), _waves(std::move(waves)) {}

void KillsModeHandler::PrepareForMode() {
    PrepareTower();
    auto* applier = _enemyBuffApplier.Get();
    const auto* tower = PlayerTower();
    if (applier != nullptr && tower != nullptr) {
        applier->ApplyBuffs(*tower, _waves, ::Rampart::Combat::Actors::ActorsConfig::Instance());
    }
}

void KillsModeHandler::Start() {
    StartTowerAttack();
}

void KillsModeHandler::Stop() {
    StopTowerAttack();
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
