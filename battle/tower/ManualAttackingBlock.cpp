/*
 * Extends the base gun with an aim point: SetTargetPoint stores it, StartAttack hands it to the
 * turning component and shows the line, and StopAttack hides the line again. The point has to be
 * set before StartAttack, which passes on whatever target is held at that moment.
 */
#include "battle/tower/ManualAttackingBlock.h"

#include "battle/tower/TrajectoryView.h"
#include "core/effects/LookAtTransform.h"
#include "engine/objects/Transform.h"

#include <array>

namespace Rampart::Battle::Tower {

void ManualAttackingBlock::SetTargetPoint(Engine::Transform& target) {
    _target = target;
    if (TrajectoryView* trajectory = _trajectory.Get()) {
        const std::array<Engine::Transform*, 1> points{&target};
        trajectory->Init(points);
    }
}

void ManualAttackingBlock::StartAttack() {
    AttackingBlock::StartAttack();
    if (Core::Effects::LookAtTransform* look = _lookAtTransform.Get()) {
        look->SetTarget(_target.Get());
    }
    if (TrajectoryView* trajectory = _trajectory.Get()) {
        trajectory->SetIsShow(Team() == Combat::Damage::Team::Player);
    }
}

void ManualAttackingBlock::StopAttack() {
    AttackingBlock::StopAttack();
    if (TrajectoryView* trajectory = _trajectory.Get()) {
        trajectory->SetIsShow(false);
    }
}

bool ManualAttackingBlock::CanAttack() const {
    // A point destroyed since it was set counts as no point.
    return AttackingBlock::CanAttack() && _target.IsAlive();
}

} // namespace Rampart::Battle::Tower
