#pragma once
// Upgradeable parameters: numeric stats of a configuration (damage, speed, radius)
// whose base value is set in the asset and which buffs and permanent upgrades change at
// run time on private copies. So far only the value read exists; the upgrade steps
// arrive with the buffs that drive them.
//
// This folder owns the parameter records. It uses the JSON records. Main thread only.

#include "engine/json/Field.h"

#include <cstdint>
#include <tuple>

namespace Rampart::Meta::Upgrades {

// Which buffs may change a parameter.
enum class ParameterTypes : std::int32_t {
    Lvl = 0,
    SpeedUp = 1,
    Damage = 2,
    Reward = 3,
    Hp = 4,
};

// The run-time modifiers both kinds of parameter carry; not part of the asset. A
// multiplier of 0 (never reset) reads as 1.
struct UpgradeModifiers {
    float AdditionalBaseAmount = 0.0f;
    float AdditionalMultiplier = 0.0f;
    float AdditionalTotalAmount = 0.0f;

    float GetAdditionalMultiplier() const {
        return AdditionalMultiplier == 0.0f ? 1.0f : AdditionalMultiplier;
    }
    // A base value with the modifiers applied.
    float Apply(float valueBase) const {
        return AdditionalTotalAmount + (valueBase + AdditionalBaseAmount) * GetAdditionalMultiplier();
    }
};

class FloatUpgradeableParameter : public UpgradeModifiers {
public:
    FloatUpgradeableParameter() = default;
    explicit FloatUpgradeableParameter(float valueBase) : ValueBase(valueBase) {}

    // Set in the asset.
    bool IsUpgradeable = false;
    ParameterTypes Type = ParameterTypes::Lvl;
    float ValueBase = 0.0f;

    float Value() const { return Apply(ValueBase); }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("IsUpgradeable", &FloatUpgradeableParameter::IsUpgradeable),
                               Engine::Field("Type", &FloatUpgradeableParameter::Type),
                               Engine::Field("ValueBase", &FloatUpgradeableParameter::ValueBase));
    }
};

} // namespace Rampart::Meta::Upgrades
