#pragma once
// Buffs: temporary and permanent changes of the numbers of a side's modules and actors.
//
// This folder owns the buff vocabulary, the application of buffs (BuffUtils.h) and the
// tower's buff applier (TowerBuffApplier.h). It uses the upgradeable parameters
// (meta/upgrades) and the tower (battle/tower), which the applier drives. Main thread
// only.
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
