/*
 * Lists a gun preset's tunable numbers and completes its reading from JSON by looking up the
 * ammunition it names.
 */
#include "battle/tower/AttackingBlockPreset.h"

#include "combat/weapons/WeaponsConfig.h"

#include <fmt/format.h>

namespace Rampart::Battle::Tower {

std::vector<AttackingBlockPreset::Parameter*> AttackingBlockPreset::GetFloatParameters() {
    std::vector<Parameter*> parameters = BlockPreset::GetFloatParameters();
    // The pointers lead into this preset, so a change made through them changes it, and they must
    // not outlive it.
    parameters.insert(parameters.end(),
                      {&DelayBetweenShoots, &DelayBetweenShootsInCycle, &AnimationSpeedBoost});
    std::vector<Parameter*> ammunition = AmmoConfig.GetFloatParameters();
    parameters.insert(parameters.end(), ammunition.begin(), ammunition.end());
    return parameters;
}

} // namespace Rampart::Battle::Tower

namespace Engine {

void JsonCodec<Rampart::Battle::Tower::AttackingBlockPreset>::ReadFields(const nlohmann::ordered_json& object,
                                                                         Preset& out, JsonPath& path) {
    // Must come first: it fills AmmoName, which the lookup needs.
    ReadRecordFields(object, out, path);
    const Rampart::Combat::Ammo::AmmoConfig* ammo =
        Rampart::Combat::Weapons::WeaponsConfig::Instance().FindAmmo(out.AmmoName);
    if (ammo == nullptr) {
        // Adds the field to the path, so the failure points at "AmmoConfig" in the entry.
        JsonPath::Scope scope = path.EnterField("AmmoConfig");
        path.Fail(fmt::format("no ammunition '{}' in WeaponsConfig; a gun names one of its Ammo entries",
                              out.AmmoName));
    }
    out.AmmoConfig = ammo->GetCopy();
}

} // namespace Engine
