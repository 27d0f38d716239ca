#pragma once
// `ManualAttackingBlock`: a gun that fires at the tower's aim point. The tower gives it
// the point (`SetTargetPoint`) when the attack starts and starts and stops it as the
// point enters and leaves its shooting mode; without a point it holds fire. While it
// fires, the player's guns draw the line to the point (TrajectoryView.h); enemy towers'
// guns never do.

#include "battle/tower/AttackingBlock.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Battle::Tower {

class TrajectoryView;

class ManualAttackingBlock final : public AttackingBlock {
public:
    // Set in the editor.
    Engine::Ref<TrajectoryView> _trajectory;

    // Aims at `target` from now on; the trajectory runs to it.
    void SetTargetPoint(Engine::Transform& target);

    // The attack, turning toward the point, and the trajectory for the player's side.
    void StartAttack() override;
    // The attack ends; the trajectory hides.
    void StopAttack() override;
    // The weapon is ready and a point is set.
    bool CanAttack() const override;
    Engine::Transform* GetTarget() const override { return _target.Get(); }

    std::string TypeName() const override { return "ManualAttackingBlock"; }

private:
    Engine::Ref<Engine::Transform> _target;
};

} // namespace Rampart::Battle::Tower
