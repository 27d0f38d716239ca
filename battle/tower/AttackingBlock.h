#pragma once
// `AttackingBlock`: the fight behaviour of a gun module, the base of the automatic
// guns (AutoAttackingBlock.h), which pick the nearest enemy themselves, and the manual
// guns (ManualAttackingBlock.h), which fire at the tower's aim point.
//
// Between `StartAttack` and `StopAttack` the attack routine runs: each frame in which
// the gun can fire (`CanAttack`) it starts one salvo at `GetTarget` with the numbers of
// its preset read anew, so a buff that changes them counts from the next salvo on. A
// second start while the routine runs is ignored, so a gun never runs two. A wrecked
// gun stops, also in mid-salvo.

#include "battle/tower/TowerPartBattle.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Rampart::Combat::Weapons {
class WeaponBehaviour;
}
namespace Rampart::Core::Effects {
class LookAtTransform;
}

namespace Rampart::Battle::Tower {

class AttackingBlockPreset;

class AttackingBlock : public TowerPartBattle {
public:
    // Set in the editor.
    Engine::Ref<Core::Effects::LookAtTransform> _lookAtTransform;
    Engine::Ref<Combat::Weapons::WeaponBehaviour> _weaponBehaviour;

    // The preset when it is a gun's (null otherwise: such a gun never fires); the
    // weapon takes the holder's side.
    void Init(BlockPreset& preset, Combat::Damage::ITeamHolder& teamHolder) override;
    void DisableLogic() override { StopAttack(); }
    void Die() override;
    // The base's look, then the waiting ammunition's look of `level`.
    void SetVisualPreset(const Core::Visuals::VisualPreset* preset, int level) override;

    // Starts the attack routine unless it runs; nothing while the behaviour is off.
    virtual void StartAttack();
    // Ends the attack routine and idles the weapon.
    virtual void StopAttack();
    // The weapon is neither in a salvo nor cooling down.
    virtual bool CanAttack() const;
    // What the next salvo aims at; null for nothing.
    virtual Engine::Transform* GetTarget() const = 0;

    bool IsAttacking() const { return _attackRoutine.IsRunning(); }
    // Valid while the preset given to Init lives (its catalogue entry, or the module's
    // own copy).
    const AttackingBlockPreset* Data() const { return _data; }

    std::string TypeName() const override { return "AttackingBlock"; }

private:
    Engine::Routine Attacking();
    void ShootOnce();

    AttackingBlockPreset* _data = nullptr;
    Engine::RoutineHandle _attackRoutine;
};

} // namespace Rampart::Battle::Tower
