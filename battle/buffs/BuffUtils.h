#pragma once
// `BuffUtils`: applies buffs to anything boostable. Buffs are applied whole: the
// boostable's parameters are reset (`ResetBuffs`) and then every active buff is
// applied again (`ApplyBuffs`), so removing a buff is applying the others.
//
// Applying: for each configuration in order, for each of its steps in order that is a
// FloatUpgradeParameterInfo (other step kinds change nothing), the step is offered to
// every float parameter of the boostable and then to every int parameter; a parameter
// takes it only when it is upgradeable and of the step's type. AddBase and AddTotal
// steps add up; Multiplier steps multiply a float parameter's multiplier, while an int
// parameter keeps the last one.

#include <span>

namespace Rampart::Meta::Upgrades {
class FloatUpgradeableParameter;
class IntUpgradeableParameter;
} // namespace Rampart::Meta::Upgrades

namespace Rampart::Battle::Buffs {

class IBoostable;
struct BuffConfig;

class BuffUtils {
public:
    BuffUtils() = delete;

    // Null entries are passed over.
    static void ApplyBuffs(std::span<const BuffConfig* const> buffs, IBoostable& boostable);
    // The same over given parameters (a module's level alone, before its preset is
    // chosen). Null parameters are passed over.
    static void ApplyBuffs(std::span<const BuffConfig* const> buffs,
                           std::span<Meta::Upgrades::FloatUpgradeableParameter* const> floats,
                           std::span<Meta::Upgrades::IntUpgradeableParameter* const> ints);
    // Every parameter back to no additions and a multiplier of 1.
    static void ResetBuffs(IBoostable& boostable);
};

} // namespace Rampart::Battle::Buffs
