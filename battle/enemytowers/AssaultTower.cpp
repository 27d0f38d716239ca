/*
 * Adds an aim point and wheels to the moving enemy. Init passes the configured attack radius to
 * the aim point, SetEndPoint sets a two-point patrol, and both ways of dying switch the wheels.
 */
#include "battle/enemytowers/AssaultTower.h"

#include "battle/level/RangeShootingPoint.h"
#include "combat/actors/BossConfig.h"
#include "combat/props/ObjectsToggle.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"

#include <utility>

namespace Rampart::Combat::EnemyTowers {

void AssaultTower::Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
                        Battle::Buffs::IBuffManager* buffManager,
                        Core::Visuals::IVisualService& visualService) {
    MovingEnemy::Init(handler, std::move(actorConfig), buffManager, visualService);
    const EnemyConfig* config = BossConfig();
    // Read back only after the base Init, which has taken ownership of the configuration; without
    // one there is no radius to set.
    if (config == nullptr) {
        return;
    }
    auto* point = _shootingPoint.Get();
    if (point == nullptr) {
        Engine::Log::Error("'{}': the assault tower has no aim point and will never fire; set _shootingPoint "
                           "in its template",
                           Name());
        return;
    }
    point->SetAttackDistance(config->AttackRadius);
    point->SetHandler(GetTransform());
}

void AssaultTower::SetEndPoint(Engine::Vector3 end) {
    // The start is the position at this call, so the tower must be placed first.
    SetPatrolPositions({GetTransform().Position(), end});
}

void AssaultTower::Die() {
    // The base call does nothing on a dead tower, so comparing before and after switches the
    // wheels only on the call that killed it.
    const bool wasDead = IsDeath();
    MovingEnemy::Die();
    if (!wasDead && IsDeath()) {
        SwitchWheels();
    }
}

void AssaultTower::DemolishTower() {
    const bool wasDead = IsDeath();
    MovingEnemy::DemolishTower();
    if (!wasDead && IsDeath()) {
        SwitchWheels();
    }
}

void AssaultTower::SwitchWheels() {
    for (const Engine::Ref<Props::ObjectsToggle>& wheel : _wheels) {
        if (Props::ObjectsToggle* live = wheel.Get()) {
            live->Switch();
        }
    }
}

} // namespace Rampart::Combat::EnemyTowers
