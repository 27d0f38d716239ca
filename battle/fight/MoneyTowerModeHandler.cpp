#include "battle/fight/MoneyTowerModeHandler.h"

#include "battle/fight/WavesManager.h"
#include "battle/lootbox/LootBoxSpawner.h"
#include "engine/log/Log.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/results/MoreTimePopup.h"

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
    OfferMoreTime();
}

void MoneyTowerModeHandler::OfferMoreTime() {
    using ::Rampart::UI::Results::MoreTimePopup;
    ::Rampart::UI::Popups::GameScreen* screen = ::Rampart::UI::Popups::GameScreen::Instance();
    try {
        if (screen != nullptr) {
            screen->OpenPopup<MoreTimePopup>([this](MoreTimePopup& popup) { popup.Init(*this); }, {}, true);
            return;
        }
        Engine::Log::Error("MoneyTowerModeHandler: no game screen to offer more time on; the mode ends");
    } catch (const ::Rampart::UI::Popups::MissingPopupError& error) {
        Engine::Log::Error("MoneyTowerModeHandler: {0}; the mode ends", error.what());
    }
    OnModeEnded();
}

void MoneyTowerModeHandler::RestoreTime() {
    _leftTime = _startTime;
    Start();
}

void MoneyTowerModeHandler::LeftFromMode() {
    OnModeEnded();
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
