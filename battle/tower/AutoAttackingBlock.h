#pragma once
// `AutoAttackingBlock`: a gun that picks its own target. From `ActivateLogic` until
// `StopAttack` it searches every `_delayForFindingTarget` seconds for the nearest
// hittable object its side may attack within its preset's `AttackRadius` (a distance
// equal to the radius counts; on equal distances the first one met stays), turns
// toward it and fires whenever the weapon is ready. With nothing in range it has no
// target and holds fire, and keeps searching.
//
// The search walks the registry of active hittable objects rather than asking the
// physics, and allocates nothing.

#include "battle/tower/AttackingBlock.h"
#include "engine/objects/Ref.h"
#include "engine/routines/RoutineScheduler.h"

#include <string>

namespace Rampart::Battle::Tower {

class AutoAttackingBlock final : public AttackingBlock {
public:
    // Set in the editor: seconds between searches.
    float _delayForFindingTarget = 0.5f;

    // The base's activation, the search (unless it runs), then the attack.
    void ActivateLogic() override;
    // The attack ends, and so does the search.
    void StopAttack() override;
    // The weapon is ready and there is a target.
    bool CanAttack() const override;
    Engine::Transform* GetTarget() const override { return _target.Get(); }

    // The centre body of the nearest object in range, or null; true when one was found.
    bool TryFindTarget(Engine::Transform*& target) const;

    bool IsSearching() const { return _findingRoutine.IsRunning(); }

    std::string TypeName() const override { return "AutoAttackingBlock"; }

private:
    Engine::Routine FindingTarget();

    Engine::Ref<Engine::Transform> _target;
    Engine::RoutineHandle _findingRoutine;
};

} // namespace Rampart::Battle::Tower
