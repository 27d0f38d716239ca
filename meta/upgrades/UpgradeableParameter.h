#pragma once
// Upgradeable parameters: numeric stats of a configuration (damage, speed, radius,
// health) whose base value is set in the asset and which buffs and permanent upgrades
// change at run time, on private copies, through steps (UpgradeParameterInfo.h): a step
// of the parameter's own type adds to the base, multiplies, or adds to the total.
// `Value` = AdditionalTotalAmount + (ValueBase + AdditionalBaseAmount) × m, with m the
// multiplier, read as 1 while it is 0 (never reset). Buffs reset every parameter and
// apply their whole list again, so `Reset` puts the multiplier at 1.
//
// This folder owns the parameters and their steps, and the upgrade tracks
// (IUpgradeHolder.h). It uses the purchase vocabulary (meta/currency), the engine's
// objects and JSON records. Main thread only.
//
// `UpgradeModifiers`: the run-time modifiers that both kinds of parameter carry, and
// how a step changes them; not part of the asset, 0 when the parameter is made.
// `UpgradeableParameter<T>`: a parameter of value type T; the float and whole-number
// kinds (FloatUpgradeableParameter.h, IntUpgradeableParameter.h) differ only in what a
// Multiplier step does and in how the value is rounded.

#include "engine/json/Field.h"
#include "meta/upgrades/ParameterTypes.h"
#include "meta/upgrades/UpgradeMode.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <tuple>

namespace Rampart::Meta::Upgrades {

struct UpgradeModifiers {
    // What a Multiplier step does to the multiplier.
    enum class MultiplierStep {
        // The float kind: the multiplier is multiplied by the step's value, so on a
        // parameter never reset (multiplier 0) such a step has no effect.
        Multiplies,
        // The whole-number kind: the multiplier becomes the step's value.
        Replaces,
    };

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
    // Both additive modifiers 0, the multiplier 1.
    void Reset() {
        AdditionalBaseAmount = 0.0f;
        AdditionalMultiplier = 1.0f;
        AdditionalTotalAmount = 0.0f;
    }
    // AddBase and AddTotal add the step's value; Multiplier as `rule` says; a mode the
    // enumeration does not name changes nothing.
    void ApplyStep(const UpgradeParameterInfo<float>& step, MultiplierStep rule);
};

template <class T>
class UpgradeableParameter : public UpgradeModifiers {
public:
    using Step = UpgradeParameterInfo<float>;

    virtual ~UpgradeableParameter() = default;

    // Set in the asset.
    bool IsUpgradeable = false;
    ParameterTypes Type = ParameterTypes::Lvl;
    T ValueBase{};

    virtual T Value() const = 0;

    // Changes the modifiers by `step` when the parameter is upgradeable and the step is
    // of its type; otherwise nothing.
    void Upgrade(const Step& step) {
        if (IsUpgradeable && step.Type == Type) {
            UpgradeInner(step);
        }
    }

    // Changes the modifiers by `step`, whatever its type.
    virtual void UpgradeInner(const Step& step) = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("IsUpgradeable", &UpgradeableParameter::IsUpgradeable),
                               Engine::Field("Type", &UpgradeableParameter::Type),
                               Engine::Field("ValueBase", &UpgradeableParameter::ValueBase));
    }

protected:
    UpgradeableParameter() = default;
    explicit UpgradeableParameter(T valueBase) : ValueBase(valueBase) {}
    UpgradeableParameter(const UpgradeableParameter&) = default;
    UpgradeableParameter& operator=(const UpgradeableParameter&) = default;
};

} // namespace Rampart::Meta::Upgrades
