/*
 * Folds one step into the running modifiers, which `Apply` later combines with the base value.
 */
#include "meta/upgrades/UpgradeableParameter.h"

namespace Rampart::Meta::Upgrades {

void UpgradeModifiers::ApplyStep(const UpgradeParameterInfo<float>& step, MultiplierStep rule) {
    switch (step.Mode) {
    case UpgradeMode::AddBase:
        AdditionalBaseAmount += step.Value;
        return;
    case UpgradeMode::Multiplier:
        // From a multiplier of 1, two steps of 1.5 give 2.25 under Multiplies but 1.5 under
        // Replaces.
        AdditionalMultiplier = rule == MultiplierStep::Multiplies ? AdditionalMultiplier * step.Value : step.Value;
        return;
    case UpgradeMode::AddTotal:
        AdditionalTotalAmount += step.Value;
        return;
    }
}

} // namespace Rampart::Meta::Upgrades
