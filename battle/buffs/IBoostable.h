#pragma once
// Buffs: temporary and permanent changes of the numbers of a side's modules and actors.
//
// This folder owns the buff vocabulary (BuffConfig.h, Buff.h), the application of
// buffs (BuffUtils.h), the buff managers of the tower and the enemies
// (BuffManagerBase.h, TowerBuffManager.h, EnemyBuffManager.h), the tower's buff applier
// (TowerBuffApplier.h), the effects and flying icon that show the tower's buffs
// (TowerBuffEffects.h, BuffWidget.h, BuffReceivingAnimation.h), the buff crates
// (BuffSpawner.h, BuffView.h) and the time-to-kill balance (EnemyBuffApplier.h). It
// uses the upgradeable parameters (meta/upgrades), the tower (battle/tower), which the
// applier drives, the fly-to-target tweens, the game configuration's records, the game
// context's completed levels, the fight's drop points and waves, the actors'
// configurations, the hittable objects, movement and ground checks of combat, and the
// engine's objects, routines and sprites. Main thread only.
//
// `IBoostable`: anything whose numbers a buff changes. The buff system applies a buff
// by changing the listed parameters, which therefore belong to a private copy (an
// actor's configuration copy, an enemy module's preset copy) or to a preset that every
// module of one tower shares and that the tower's applier resets and buffs alike for
// all of them. The pointers are valid while the boostable lives and is not moved.

#include <vector>

namespace Rampart::Meta::Upgrades {
class FloatUpgradeableParameter;
class IntUpgradeableParameter;
} // namespace Rampart::Meta::Upgrades

namespace Rampart::Battle::Buffs {

class IBoostable {
public:
    virtual ~IBoostable() = default;

    virtual std::vector<Meta::Upgrades::FloatUpgradeableParameter*> GetFloatParameters() = 0;
    virtual std::vector<Meta::Upgrades::IntUpgradeableParameter*> GetIntParameters() = 0;

protected:
    IBoostable() = default;
    IBoostable(const IBoostable&) = default;
    IBoostable& operator=(const IBoostable&) = default;
};

} // namespace Rampart::Battle::Buffs
