#pragma once
// `IntUpgradeableParameter`: the whole-number kind of upgradeable parameter (an actor's
// health, a module's level). Its value is worked out in floats, as the float kind's,
// and truncated toward zero, so a multiplier of 1.5 on 3 gives 4.

#include "engine/json/Field.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"

#include <tuple>

namespace Rampart::Meta::Upgrades {

class IntUpgradeableParameter : public UpgradeModifiers {
public:
    IntUpgradeableParameter() = default;
    explicit IntUpgradeableParameter(int valueBase) : ValueBase(valueBase) {}

    // Set in the asset.
    bool IsUpgradeable = false;
    ParameterTypes Type = ParameterTypes::Lvl;
    int ValueBase = 0;

    int Value() const { return static_cast<int>(Apply(static_cast<float>(ValueBase))); }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("IsUpgradeable", &IntUpgradeableParameter::IsUpgradeable),
                               Engine::Field("Type", &IntUpgradeableParameter::Type),
                               Engine::Field("ValueBase", &IntUpgradeableParameter::ValueBase));
    }
};

} // namespace Rampart::Meta::Upgrades
