#include "battle/fight/MoneyTowerModeHandler.h"

#include "battle/fight/WavesManager.h"
#include "engine/log/Log.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

MoneyTowerModeHandler::MoneyTowerModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                                             Engine::Ref<WavesManager> wavesManager, float time)
    : FightModeHandler(std::move(tower)), _wavesManager(std::move(wavesManager)), _startTime(time), _leftTime(time) {}

void MoneyTowerModeHandler::PrepareForMode() {
    PrepareTower();
    if (WavesManager* waves = _wavesManager.Get()) {
        waves->StartSpawn();
    }
}

void MoneyTowerModeHandler::Start() {
    StartTowerAttack();
}

void MoneyTowerModeHandler::Stop() {
    StopTowerAttack();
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
