#include "battle/fight/FightManager.h"

#include "app/camerarig/LrSettingsHandler.h"
#include "battle/buffs/BuffSpawner.h"
#include "battle/buffs/EnemyBuffApplier.h"
#include "battle/buffs/EnemyBuffManager.h"
#include "battle/fight/KillsModeHandler.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "battle/fight/WavesManager.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/tower/Tower.h"
#include "engine/log/Contract.h"
#include "engine/time/Time.h"

namespace Corvane::Rampart::Core::Fighting {

using Levels::WinConditions::FightMode;

void FightManager::Init(const FightSettings& settings, const ::Rampart::App::Config::TtkSettings& ttkSettings,
                        ::Rampart::Battle::Buffs::BuffSpawner* buffSpawner,
                        ::Rampart::Core::Visuals::IVisualService* visualService) {
    if (!_tower) {
        Engine::ContractFailed(
            "FightManager::Init refused on '{0}': no tower; the level scene's builder sets "
            "_tower",
            Name());
        return;
    }
    if (_handler && _handler->InProcess()) {
        _handler->Stop();
    }
    ReleaseHandler();
    _settings = settings;
    _cameraSettings =
        std::make_shared<::Rampart::App::CameraRig::LensrigCameraSettings>(settings.CameraSettings);
    if (settings.FightMode == FightMode::KillEveryone) {
        _handler = std::make_unique<FightModes::KillsModeHandler>(
            _tower, _enemyBuffApplier, _wavesManager,
            buffSpawner != nullptr ? Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner>(*buffSpawner)
                                   : Engine::Ref<::Rampart::Battle::Buffs::BuffSpawner>(),
            settings.Waves);
    } else {
        _handler = std::make_unique<FightModes::MoneyTowerModeHandler>(_tower, _wavesManager, settings.Time);
    }
    _endedSubscription = _handler->Ended.Subscribe([this] { OnModeEnded(); });
    auto* applier = _enemyBuffApplier.Get();
    auto* enemyBuffs = _enemyBuffManager.Get();
    if (applier != nullptr && enemyBuffs != nullptr) {
        applier->Init(ttkSettings, *enemyBuffs);
    }
    if (auto* waves = _wavesManager.Get()) {
        waves->Init(settings.DelayBetweenWaves, settings.Waves, enemyBuffs, visualService);
    }
}

WavesManager* FightManager::WavesManager() const {
    return _wavesManager.Get();
}

int FightManager::TTK() const {
    const auto* applier = _enemyBuffApplier.Get();
    return applier != nullptr ? applier->TTK() : 0;
}

void FightManager::PrepareForFight() {
    if (!_handler) {
        Engine::ContractFailed(
            "FightManager::PrepareForFight refused on '{0}': Init it with the level's fight "
            "settings first",
            Name());
        return;
    }
    // The mode prepares the tower, which then weighs the modules it keeps.
    _handler->PrepareForMode();
    if (auto* tower = _tower.Get()) {
        _towerDPS = tower->DPS();
    }
    if (auto* camera = _lrSettingsHandler.Get()) {
        camera->SetSettings(_cameraSettings);
    }
}

void FightManager::Update() {
    if (_handler) {
        _handler->Tick(Engine::Time::DeltaTime());
    }
}

void FightManager::OnModeEnded() {
    FightEnded.Raise();
    if (auto* aimPoint = _shootingPointDrag.Get()) {
        aimPoint->SetIsActive(false);
    }
}

void FightManager::ReleaseHandler() {
    if (!_handler) {
        return;
    }
    _handler->Ended.Unsubscribe(_endedSubscription);
    _endedSubscription = 0;
}

void FightManager::OnDestroy() {
    ReleaseHandler();
}

} // namespace Corvane::Rampart::Core::Fighting
