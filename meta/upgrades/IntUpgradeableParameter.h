#pragma once
// `IntUpgradeableParameter`: the whole-number kind of upgradeable parameter (an actor's
// health, a module's level). Its value is worked out in floats, as the float kind's,
// and truncated toward zero, so a multiplier of 1.5 on 3 gives 4; a value past the int
// range reads as the nearest int limit. A Multiplier step sets the multiplier to the
// step's value rather than multiplying it.

#include "engine/json/Field.h"
#include "meta/upgrades/UpgradeableParameter.h"

namespace Rampart::Meta::Upgrades {

class IntUpgradeableParameter final : public UpgradeableParameter<int> {
public:
    IntUpgradeableParameter() = default;
    explicit IntUpgradeableParameter(int valueBase) : UpgradeableParameter(valueBase) {}

    int Value() const override;
    void UpgradeInner(const Step& step) override { ApplyStep(step, MultiplierStep::Replaces); }
};

} // namespace Rampart::Meta::Upgrades
