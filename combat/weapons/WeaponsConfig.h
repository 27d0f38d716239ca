#pragma once
// `WeaponsConfig`: the weapons' configuration asset, "Configs/WeaponsConfig": the kinds
// of ammunition by name, the guns' attack numbers by name (what a shooter puts into a
// ShootInfo) and how many copies each ammunition and effect pool makes in advance.
// Read once and kept for the run, so the records it hands out stay valid.

#include "combat/ammo/AmmoConfig.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Combat::Weapons {

// One gun's attack: the ammunition it fires and its timing.
struct GunPreset {
    std::string Name;
    // The name of an entry of WeaponsConfig::Ammo.
    std::string Ammo;
    // Seconds between the shots of a salvo, and of cooldown after it.
    float DelayInShootQueue = 0.2f;
    float DelayBetweenShoots = 1.0f;
    Engine::Vector3 SpreadRange;
    float AnimationSpeedBoost = 1.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Name", &GunPreset::Name), Engine::Field("Ammo", &GunPreset::Ammo),
                               Engine::Field("DelayInShootQueue", &GunPreset::DelayInShootQueue),
                               Engine::Field("DelayBetweenShoots", &GunPreset::DelayBetweenShoots),
                               Engine::Field("SpreadRange", &GunPreset::SpreadRange),
                               Engine::Field("AnimationSpeedBoost", &GunPreset::AnimationSpeedBoost));
    }
};

class WeaponsConfig : public Core::Config::ObjectConfig<WeaponsConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Combat::Weapons::WeaponsConfig";

    std::vector<Ammo::AmmoConfig> Ammo;
    std::vector<GunPreset> Guns;
    // Copies each keyed ammunition and effect pool makes in advance; the shipped value
    // covers a fight's peak of projectiles in flight, so a fight does not grow its
    // pools (and allocate) in the middle of play.
    int PoolInitializeCount = 10;

    // The entry of that name, or null.
    const Ammo::AmmoConfig* FindAmmo(std::string_view name) const;
    const GunPreset* FindGun(std::string_view name) const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Ammo", &WeaponsConfig::Ammo),
                               Engine::Field("Guns", &WeaponsConfig::Guns),
                               Engine::Field("PoolInitializeCount", &WeaponsConfig::PoolInitializeCount));
    }
};

} // namespace Rampart::Combat::Weapons
