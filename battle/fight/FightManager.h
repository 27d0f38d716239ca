#pragma once
// Fight: how a level's fight runs. The level (battle/level) initialises its
// `FightManager` with the fight settings of its level data, prepares it when the
// transition begins, starts its fight mode when the fight stage begins and stops the
// mode after the fight. The manager hands the rules to the mode's handler
// (FightModeHandler.h) and turns the mode's end into `FightEnded`, which the level
// takes as a win. A loss never passes through here: it comes from the tower.
//
// This folder owns the manager, the fight modes and their handlers, the fight
// settings record and the waves manager with its check of the waves (WavesManager.h).
// It uses the engine's objects, routines, time and chance, the events of the behaviour
// bases (core/behaviours), the player's tower (battle/tower), the waves (battle/data),
// the spawners, the deliverer and their places (battle/spawners), the enemies' buffs,
// their time-to-kill balance and the buff crates (battle/buffs), the actors'
// configurations (combat/actors), the haptics (app/haptics) and the fight camera's
// settings handler (app/camerarig).
// Main thread only.

#include "app/config/TtkSettings.h"
#include "battle/fight/FightMode.h"
#include "battle/fight/FightModeHandler.h"
#include "battle/fight/FightSettings.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Rampart::App::CameraRig {
class LrSettingsHandler;
}
namespace Rampart::Battle::Buffs {
class BuffSpawner;
class EnemyBuffApplier;
class EnemyBuffManager;
} // namespace Rampart::Battle::Buffs
namespace Rampart::Battle::Tower {
class Tower;
}
namespace Corvane::Rampart::Core::Fighting::ShootingTarget {
class ShootingPointBase;
}
namespace Rampart::Core::Visuals {
class IVisualService;
}

namespace Corvane::Rampart::Core::Fighting {

class WavesManager;

class FightManager : public Engine::Behaviour {
public:
    // Set in the builder: the player's tower (required), the fight camera's settings
    // handler and the player's dragged aim point (either may be empty).
    Engine::Ref<::Rampart::Battle::Tower::Tower> _tower;
    Engine::Ref<::Rampart::App::CameraRig::LrSettingsHandler> _lrSettingsHandler;
    Engine::Ref<ShootingTarget::ShootingPointBase> _shootingPointDrag;
    // The enemies' buff holder and their time-to-kill balance; without both the enemies
    // are not balanced.
    Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffManager> _enemyBuffManager;
    Engine::Ref<::Rampart::Battle::Buffs::EnemyBuffApplier> _enemyBuffApplier;
    // The level's waves; without it no enemy comes (and a kill-everyone fight does not
    // end by itself).
    Engine::Ref<Fighting::WavesManager> _wavesManager;

    // The fight mode's end, after which the level is won. Raised once per end; then the
    // dragged aim point is switched off, even under a finger still on the screen.
    ::Rampart::Core::Behaviours::Multicast<FightManager> FightEnded;

    // Keeps the settings and makes the mode's handler: the kill-everyone mode for
    // FightMode::KillEveryone (balanced by the enemy buff applier, initialised here
    // with `ttkSettings` and the enemy buff manager, and dropping the crates of
    // `buffSpawner`, which may be null), the money-tower mode for any other value; then
    // the waves manager with the settings' waves, the enemy buff manager and
    // `visualService` (null: its spawners make no actors). A second call (the level
    // starting over) stops a running mode and replaces its handler.
    void Init(const FightSettings& settings, const ::Rampart::App::Config::TtkSettings& ttkSettings = {},
              ::Rampart::Battle::Buffs::BuffSpawner* buffSpawner = nullptr,
              ::Rampart::Core::Visuals::IVisualService* visualService = nullptr);
    bool IsInitialised() const { return _handler != nullptr; }

    // The transition: the mode's preparation (in which the tower drops its cut-off
    // modules and weighs the rest), the tower's damage per second as it found it, then
    // the fight camera's framing. Before Init, a broken contract: nothing.
    void PrepareForFight();

    // The handler made by Init; null before it. Valid while this manager lives.
    FightModes::FightModeHandler* FightModeHandler() const { return _handler.get(); }
    // Null without one.
    Fighting::WavesManager* WavesManager() const;
    Levels::WinConditions::FightMode FightMode() const { return _settings.FightMode; }
    const FightSettings& Settings() const { return _settings; }
    // The tower's damage per second as the last preparation found it; 0 before.
    int TowerDPS() const { return _towerDPS; }
    // The time to kill of the last balance; 0 before, and without a balance.
    int TTK() const;

    // Ticks the handler with the frame's scaled seconds.
    void Update() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "FightManager"; }

private:
    void ReleaseHandler();
    void OnModeEnded();

    FightSettings _settings;
    // Made once per Init, so the transition hands the camera the same settings.
    std::shared_ptr<::Rampart::App::CameraRig::LensrigCameraSettings> _cameraSettings;
    std::unique_ptr<FightModes::FightModeHandler> _handler;
    int _endedSubscription = 0;
    int _towerDPS = 0;
};

} // namespace Corvane::Rampart::Core::Fighting
