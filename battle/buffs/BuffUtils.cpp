/*
 * Pushes the upgrade steps of buffs into float and int parameters, and sets those parameters back.
 * ApplyBuffs does not reset anything itself, so a caller that applies a whole list again has to
 * call ResetBuffs first.
 */
#include "battle/buffs/BuffUtils.h"

#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/IBoostable.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"
#include "meta/upgrades/IntUpgradeableParameter.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

namespace Rampart::Battle::Buffs {

void BuffUtils::ApplyBuffs(std::span<const BuffConfig* const> buffs, IBoostable& boostable) {
    // The getters return vectors by value; these locals keep them alive while the spans of the
    // other overload look into them.
    const std::vector<Meta::Upgrades::FloatUpgradeableParameter*> floats = boostable.GetFloatParameters();
    const std::vector<Meta::Upgrades::IntUpgradeableParameter*> ints = boostable.GetIntParameters();
    ApplyBuffs(buffs, floats, ints);
}

void BuffUtils::ApplyBuffs(std::span<const BuffConfig* const> buffs,
                           std::span<Meta::Upgrades::FloatUpgradeableParameter* const> floats,
                           std::span<Meta::Upgrades::IntUpgradeableParameter* const> ints) {
    // Each parameter meets the steps in list order, which matters wherever a later step replaces
    // an earlier one.
    for (const BuffConfig* buff : buffs) {
        if (buff == nullptr) {
            continue;
        }
        for (const std::shared_ptr<Meta::Upgrades::IUpgradeInfo>& info : buff->BuffPresets) {
            // An empty pointer and a step of another kind both cast to null, so one test passes
            // over both.
            const auto* step = dynamic_cast<const Meta::Upgrades::FloatUpgradeParameterInfo*>(info.get());
            if (step == nullptr) {
                continue;
            }
            for (Meta::Upgrades::FloatUpgradeableParameter* parameter : floats) {
                if (parameter != nullptr) {
                    parameter->Upgrade(*step);
                }
            }
            for (Meta::Upgrades::IntUpgradeableParameter* parameter : ints) {
                if (parameter != nullptr) {
                    parameter->Upgrade(*step);
                }
            }
        }
    }
}

void BuffUtils::ResetBuffs(IBoostable& boostable) {
    // The range-for keeps the returned temporary vector alive until the loop ends.
    for (Meta::Upgrades::FloatUpgradeableParameter* parameter : boostable.GetFloatParameters()) {
        parameter->Reset();
    }
    for (Meta::Upgrades::IntUpgradeableParameter* parameter : boostable.GetIntParameters()) {
        parameter->Reset();
    }
}

} // namespace Rampart::Battle::Buffs
