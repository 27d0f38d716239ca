/*
 * Runs a fight that ends on a signal rather than a tick: the constructor subscribes to the waves
 * manager, whose AllKilled then leads straight to Ended. The handler counts no enemies itself; it
 * passes preparation, start and stop on to its collaborators and skips those that are absent.
 */
#include "battle/fight/KillsModeHandler.h"

#include "battle/buffs/BuffSpawner.h"
#include "battle/buffs/EnemyBuffApplier.h"
#include "battle/fight/WavesManager.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

KillsModeHandler::KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                                   Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> enemyBuffApplier,
                                   Engine::Ref<WavesManager> wavesManager,
                                   Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner> buffSpawner,
                                   std::vector<Data::WaveConfig> waves)
    : FightModeHandler(std::move(tower)), _enemyBuffApplier(std::move(enemyBuffApplier)),
      _wavesManager(std::move(wavesManager)), _buffSpawner(std::move(buffSpawner)), _waves(std::move(waves)) {
    if (WavesManager* manager = _wavesManager.Get()) {
        _allKilledSubscription = manager->AllKilled.Subscribe([this] { OnModeEnded(); });
    }
}

// The subscribed lambda holds a bare `this`, so a manager that outlives the handler must drop it,
// or a later AllKilled would call into a destroyed object.
KillsModeHandler::~KillsModeHandler() {
    if (WavesManager* manager = _wavesManager.Get()) {
        manager->AllKilled.Unsubscribe(_allKilledSubscription);
    }
}

void KillsModeHandler::PrepareForMode() {
    // Comes before the balance, which reads the tower and must not count modules that the
    // preparation removes.
    PrepareTower();
    auto* applier = _enemyBuffApplier.Get();
    const auto* tower = PlayerTower();
    if (applier != nullptr && tower != nullptr) {
        applier->ApplyBuffs(*tower, _waves);
    }
}

void KillsModeHandler::Start() {
    StartTowerAttack();
    if (WavesManager* waves = _wavesManager.Get()) {
        waves->StartSpawn();
    }
    if (auto* crates = _buffSpawner.Get()) {
        crates->StartSpawn();
    }
}

void KillsModeHandler::Stop() {
    // The AllKilled subscription stays, so a late last kill can still raise Ended.
    StopTowerAttack();
    if (auto* crates = _buffSpawner.Get()) {
        crates->StopSpawn();
    }
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
