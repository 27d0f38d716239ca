#pragma once
// `AttackingBlockPreset`: one level of a gun module (manual guns, automatic turrets,
// drones): the ammunition it fires and its timing, aim and reach.
//
// The entry names the ammunition by an entry of WeaponsConfig::Ammo ("AmmoConfig" in
// the file); reading the preset puts a copy of that entry into `AmmoConfig`, so a
// preset's copy owns its ammunition and buffs on one enemy tower never change
// another's shots. A name WeaponsConfig does not have is refused when the entry reads.

#include "battle/tower/BlockPreset.h"
#include "combat/ammo/AmmoConfig.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"

#include <string>
#include <tuple>

namespace Rampart::Battle::Tower {

class AttackingBlockPreset final : public BlockPresetKind<AttackingBlockPreset> {
public:
    using Parameter = Meta::Upgrades::FloatUpgradeableParameter;

    // The name of the ammunition, as the entry gives it.
    std::string AmmoName;
    // The ammunition fired; filled from AmmoName when the entry is read.
    Combat::Ammo::AmmoConfig AmmoConfig;
    Parameter AnimationSpeedBoost{1.0f};
    // Seconds of cooldown after a salvo.
    Parameter DelayBetweenShoots{1.0f};
    // Seconds between the shots of a salvo.
    Parameter DelayBetweenShootsInCycle{0.2f};
    // The aiming error per axis.
    Engine::Vector3 FireSpread;
    // How far an automatic gun looks for a target.
    float AttackRadius = 0.0f;

    // The base list, then DelayBetweenShoots, DelayBetweenShootsInCycle,
    // AnimationSpeedBoost, then the ammunition's Damage, AOERadius, PiercedObjects and
    // MovementSpeed.
    std::vector<Parameter*> GetFloatParameters() override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BlockPreset::Fields(),
            std::make_tuple(
                Engine::Field("AmmoConfig", &AttackingBlockPreset::AmmoName),
                Engine::Field("AnimationSpeedBoost", &AttackingBlockPreset::AnimationSpeedBoost),
                Engine::Field("DelayBetweenShoots", &AttackingBlockPreset::DelayBetweenShoots),
                Engine::Field("DelayBetweenShootsInCycle", &AttackingBlockPreset::DelayBetweenShootsInCycle),
                Engine::Field("FireSpread", &AttackingBlockPreset::FireSpread),
                Engine::Field("AttackRadius", &AttackingBlockPreset::AttackRadius)));
    }
};

} // namespace Rampart::Battle::Tower

namespace Engine {

// Reads as a plain record, then fills the ammunition from WeaponsConfig (see above).
template <>
struct JsonCodec<Rampart::Battle::Tower::AttackingBlockPreset> {
    using Preset = Rampart::Battle::Tower::AttackingBlockPreset;

    static void Read(const nlohmann::ordered_json& value, Preset& out, JsonPath& path) {
        if (!value.is_object()) {
            path.FailExpected("an object", value);
        }
        ReadFields(value, out, path);
    }
    static void ReadFields(const nlohmann::ordered_json& object, Preset& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Preset& value, JsonPath& path) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        WriteFields(value, object, path);
        return object;
    }
    static void WriteFields(const Preset& value, nlohmann::ordered_json& object, JsonPath& path) {
        WriteRecordFields(value, object, path);
    }
};

} // namespace Engine
