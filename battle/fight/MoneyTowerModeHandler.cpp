/*
 * Runs a countdown that may lapse twice. Tick drains the time while the mode runs; TimeOut stops
 * the fight and then either offers more time or raises Ended. The player's answer comes back
 * through RestoreTime or LeftFromMode.
 */
#include "battle/fight/MoneyTowerModeHandler.h"

#include "battle/fight/IMoreTimeOffer.h"
#include "battle/fight/WavesManager.h"
#include "battle/lootbox/LootBoxSpawner.h"
#include "engine/log/Log.h"

#include <string>
#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

MoneyTowerModeHandler::MoneyTowerModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower,
                                             Engine::Ref<WavesManager> wavesManager, float time,
                                             Engine::Ref<LootBox::LootBoxSpawner> lootBoxSpawner)
    : FightModeHandler(std::move(tower)), _wavesManager(std::move(wavesManager)), _startTime(time), _leftTime(time),
      _lootBoxSpawner(std::move(lootBoxSpawner)) {}

void MoneyTowerModeHandler::PrepareForMode() {
    PrepareTower();
    if (WavesManager* waves = _wavesManager.Get()) {
        waves->StartSpawn();
    }
}

// Runs again from RestoreTime, so it leaves the waves alone: they have been running since
// PrepareForMode.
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
    // A frame seldom lands on 0 exactly: 0.01 seconds left less a frame of 0.016 gives -0.006 and
    // times out.
    if (_leftTime <= 0.0f) {
        TimeOut();
    }
}

void MoneyTowerModeHandler::TimeOut() {
    // Stopping first makes Tick return early while the offer is open; otherwise the next frame
    // would time out again.
    Stop();
    if (_moreTimeOffered) {
        OnModeEnded();
        return;
    }
    _moreTimeOffered = true;
    OfferMoreTime();
}

void MoneyTowerModeHandler::OfferMoreTime() {
    std::string why;
    if (IMoreTimeOffer::Game().TryOffer(*this, why)) {
        return;
    }
    Engine::Log::Error("MoneyTowerModeHandler: {0}; the mode ends", why);
    OnModeEnded();
}

void MoneyTowerModeHandler::RestoreTime() {
    // Assigned rather than added, so the overshoot below 0 is dropped.
    _leftTime = _startTime;
    Start();
}

void MoneyTowerModeHandler::LeftFromMode() {
    OnModeEnded();
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
