#include "battle/fight/MoneyTowerModeHandler.h"

#include "battle/lootbox/LootBoxSpawner.h"
#include "engine/log/Log.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

MoneyTowerModeHandler::MoneyTowerModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower, float time,
                                             Engine::Ref<LootBox::LootBoxSpawner> lootBoxSpawner)
    : FightModeHandler(std::move(tower)), _startTime(time), _leftTime(time),
      _lootBoxSpawner(std::move(lootBoxSpawner)) {}

void MoneyTowerModeHandler::PrepareForMode() {
    PrepareTower();
}

void MoneyTowerModeHandler::Start() {
    StartTowerAttack();
    if (auto* lootBoxes = _lootBoxSpawner.Get()) {
        lootBoxes->StartSpawn();
    }
}

void MoneyTowerModeHandler::Stop() {
    StopTowerAttack();
    if (auto* lootBoxes = _lootBoxSpawner.Get()) {
        lootBoxes->StopSpawn();
    }
}

void MoneyTowerModeHandler::Tick(float deltaTime) {
    if (!InProcess()) {
        return;
    }
    _leftTime -= deltaTime;
    if (_leftTime <= 0.0f) {
        TimeOut();
    }
}

void MoneyTowerModeHandler::TimeOut() {
    Stop();
    if (_moreTimeOffered) {
        OnModeEnded();
        return;
    }
    _moreTimeOffered = true;
    OfferMoreTimeMissing();
}

void MoneyTowerModeHandler::OfferMoreTimeMissing() {
    Engine::Log::Error("MoneyTowerModeHandler: the time is out and more time should be offered now, but the "
                       "more-time popup is not built yet; the fight stays stopped");
}

void MoneyTowerModeHandler::RestoreTime() {
    _leftTime = _startTime;
    Start();
}

void MoneyTowerModeHandler::LeftFromMode() {
    OnModeEnded();
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
