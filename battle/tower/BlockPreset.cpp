/*
 * Exposes a plain preset's one buffable number, its health, copies the preset by value, and ties
 * each preset class to the tag its records carry.
 */
#include "battle/tower/BlockPreset.h"

#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/BuffBlockPreset.h"
#include "battle/tower/MoneyBlockPreset.h"
#include "battle/tower/ShieldBlockPreset.h"
#include "engine/json/Json.h"

namespace Rampart::Battle::Tower {

std::vector<Meta::Upgrades::FloatUpgradeableParameter*> BlockPreset::GetFloatParameters() {
    return {};
}

std::vector<Meta::Upgrades::IntUpgradeableParameter*> BlockPreset::GetIntParameters() {
    // The pointer leads into this very object, so a change made through it reaches whoever shares
    // the preset; a copy has to be asked for its own.
    return {&Hp};
}

std::unique_ptr<BlockPreset> BlockPreset::Copy() const {
    return std::make_unique<BlockPreset>(*this);
}

void BlockPreset::RegisterPresetKinds() {
    using Kinds = Engine::PolymorphicRecords<BlockPreset>;
    Kinds::Register<BlockPreset>("BlockPreset");
    Kinds::Register<AttackingBlockPreset>("AttackingBlockPreset");
    Kinds::Register<BuffBlockPreset>("BuffBlockPreset");
    Kinds::Register<ShieldBlockPreset>("ShieldBlockPreset");
    Kinds::Register<MoneyBlockPreset>("MoneyBlockPreset");
}

} // namespace Rampart::Battle::Tower
