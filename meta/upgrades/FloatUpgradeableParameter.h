#pragma once
// `FloatUpgradeableParameter`: the float kind of upgradeable parameter (damage, speed,
// radius); a Multiplier step multiplies the multiplier (UpgradeableParameter.h).

#include "engine/json/Field.h"
#include "meta/upgrades/UpgradeableParameter.h"

namespace Rampart::Meta::Upgrades {

class FloatUpgradeableParameter final : public UpgradeableParameter<float> {
public:
    FloatUpgradeableParameter() = default;
    explicit FloatUpgradeableParameter(float valueBase) : UpgradeableParameter(valueBase) {}

    float Value() const override { return Apply(ValueBase); }
    void UpgradeInner(const Step& step) override { ApplyStep(step, MultiplierStep::Multiplies); }
};

} // namespace Rampart::Meta::Upgrades
