/*
 * Lets a gun choose its own target. One routine searches at intervals and stores the nearest enemy
 * in `_target`, while the base's attack routine checks each frame whether it may fire.
 * ActivateLogic starts both and StopAttack ends both.
 */
#include "battle/tower/AutoAttackingBlock.h"

#include "battle/tower/AttackingBlockPreset.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/ITeamHolder.h"
#include "core/effects/LookAtTransform.h"
#include "engine/objects/Transform.h"

#include <limits>

namespace Rampart::Battle::Tower {

void AutoAttackingBlock::ActivateLogic() {
    AttackingBlock::ActivateLogic();
    // Repeated activation must not start a second search beside the running one.
    if (!_findingRoutine.IsRunning() && IsActiveAndEnabled()) {
        _findingRoutine = StartCoroutine(FindingTarget());
    }
    StartAttack();
}

void AutoAttackingBlock::StopAttack() {
    AttackingBlock::StopAttack();
    // StartAttack alone does not bring the search back; only ActivateLogic does.
    _findingRoutine.Stop();
    _findingRoutine = {};
}

bool AutoAttackingBlock::CanAttack() const {
    return AttackingBlock::CanAttack() && _target.IsAlive();
}

bool AutoAttackingBlock::TryFindTarget(Engine::Transform*& target) const {
    target = nullptr;
    const AttackingBlockPreset* data = Data();
    const Combat::Damage::ITeamHolder* holder = TeamHolder();
    if (data == nullptr || holder == nullptr) {
        return false;
    }
    const Combat::Damage::TeamData* ownSide = holder->TeamData();
    const Engine::Vector3 position = GetTransform().Position();
    float nearest = std::numeric_limits<float>::max();
    for (const Combat::Damage::DamageableLight& candidate : Combat::Damage::DamageableLight::Active()) {
        if (!candidate.CanAttack(ownSide)) {
            continue;
        }
        const float distance = Engine::Vector3::Distance(candidate.GetTransform().Position(), position);
        // The edge counts as in reach: with a radius of 10, enemies at 12, 10 and 7 leave the one
        // at 7 chosen. Of two at equal distance the first stays.
        if (distance > data->AttackRadius) {
            continue;
        }
        if (target == nullptr || distance < nearest) {
            target = &candidate.CenterBody();
            nearest = distance;
        }
    }
    return target != nullptr;
}

Engine::Routine AutoAttackingBlock::FindingTarget() {
    while (true) {
        Engine::Transform* found = nullptr;
        TryFindTarget(found);
        // Stored even when null, so an enemy that has left the radius is dropped.
        _target = found;
        if (Core::Effects::LookAtTransform* look = _lookAtTransform.Get()) {
            look->SetTarget(found);
        }
        co_await Engine::WaitForSeconds(_delayForFindingTarget);
    }
}

} // namespace Rampart::Battle::Tower
