#include "battle/tower/AttackingBlock.h"

#include "battle/tower/AttackingBlockPreset.h"
#include "combat/damage/ITeamHolder.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "engine/objects/Transform.h"

namespace Rampart::Battle::Tower {

void AttackingBlock::Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder) {
    TowerPartBattle::Init(preset, teamHolder);
    _data = dynamic_cast<AttackingBlockPreset*>(&preset);
    if (Combat::Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get()) {
        weapon->Init(teamHolder.TeamData());
    }
}

void AttackingBlock::Die() {
    TowerPartBattle::Die();
    StopAttack();
}

void AttackingBlock::SetVisualPreset(const Core::Visuals::VisualPreset* preset, int level) {
    TowerPartBattle::SetVisualPreset(preset, level);
    if (Combat::Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get()) {
        weapon->UpdateAmmoVisual(level);
    }
}

void AttackingBlock::StartAttack() {
    // A behaviour that is off could not run the routine (the engine refuses it).
    if (_attackRoutine.IsRunning() || !IsActiveAndEnabled()) {
        return;
    }
    _attackRoutine = StartCoroutine(Attacking());
}

void AttackingBlock::StopAttack() {
    _attackRoutine.Stop();
    _attackRoutine = {};
    if (Combat::Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get()) {
        weapon->PlayIdle();
    }
}

bool AttackingBlock::CanAttack() const {
    const Combat::Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get();
    return weapon != nullptr && weapon->CanShooting();
}

Engine::Routine AttackingBlock::Attacking() {
    while (true) {
        if (CanAttack()) {
            ShootOnce();
        }
        // The salvo and the cooldown that follows it keep CanAttack false, so the next
        // salvo starts on the first frame the weapon is ready again.
        co_await Engine::NextFrame();
    }
}

void AttackingBlock::ShootOnce() {
    Combat::Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get();
    const Combat::Damage::ITeamHolder* holder = TeamHolder();
    if (weapon == nullptr || _data == nullptr || holder == nullptr) {
        return;
    }
    Combat::Weapons::WeaponBehaviour::ShootInfo info;
    info.Target = GetTarget();
    info.AmmoConfig = &_data->AmmoConfig;
    info.TeamData = holder->TeamData();
    info.SpreadRange = _data->FireSpread;
    info.DelayInShootQueue = _data->DelayBetweenShootsInCycle.Value();
    info.DelayBetweenShoots = _data->DelayBetweenShoots.Value();
    info.AnimationSpeedBoost = _data->AnimationSpeedBoost.Value();
    info.VisualLevel = VisualLevel();
    // TryShoot starts the same salvo as the weapon's routine without a coroutine frame
    // per salvo.
    weapon->TryShoot(info);
}

} // namespace Rampart::Battle::Tower
