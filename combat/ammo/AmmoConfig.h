#pragma once
// Weapons and ammunition: what guns fire. `AmmoConfig` describes one kind of
// ammunition: an instant piercing cast or a projectile (`AmmoHandler`) of a template,
// taken from a keyed pool (`BulletPool`) or made anew, with its speed, damage, area
// radius, piercing count and hit effect (`EffectHandler`, from an `EffectPool` or made
// anew). The kinds of the game live in WeaponsConfig (combat/weapons); a holder whose
// buffs change the numbers works on its own copy.
//
// This folder owns the ammunition configuration and the fired projectile. It uses the
// engine's objects, physics and templates, the pools, the physics utilities, the team
// visuals, the damage contract, the straight movement, the upgradeable parameters and
// the pooled effects. Main thread only.

#include "engine/json/Field.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"

#include <string>
#include <tuple>
#include <vector>

namespace Rampart::Combat::Ammo {

class AmmoHandler;

struct AmmoConfig {
    using Parameter = Meta::Upgrades::FloatUpgradeableParameter;

    // The name shooters and presets refer to it by.
    std::string Name;
    bool IsInstant = false;
    // Units per second.
    Parameter MovementSpeed{10.0f};
    // The template of the projectile, whose root carries an AmmoHandler.
    std::string Blueprint;
    bool FromPool = false;
    std::string PoolName;
    // Per hit, truncated toward zero when dealt.
    Parameter Damage{1.0f};
    // Area damage around the hit when above 0.
    Parameter AOERadius{0.0f};
    // Bodies an instant shot may hit.
    Parameter PiercedObjects{1.0f};
    bool HasHitEffect = false;
    // The template of the hit effect, whose root carries an EffectHandler.
    std::string HitEffect;
    bool EffectFromPool = false;
    std::string EffectPoolName;

    // A projectile from the pool `PoolName` when `FromPool`, else a new copy of
    // `Blueprint`, active at the root of the scene. Null, with an error logged, when
    // that pool or template does not exist or does not make an AmmoHandler: a missing
    // piece of content costs the shot, not the gun.
    AmmoHandler* GetInstance() const;
    // A private copy (its holder's buffs change the copy only).
    AmmoConfig GetCopy() const { return *this; }
    // The parameters buffs change, in the order the holders' lists give them: Damage,
    // AOERadius, PiercedObjects, MovementSpeed. Valid while this record lives unmoved.
    std::vector<Parameter*> GetFloatParameters() {
        return {&Damage, &AOERadius, &PiercedObjects, &MovementSpeed};
    }

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Name", &AmmoConfig::Name), Engine::Field("IsInstant", &AmmoConfig::IsInstant),
            Engine::Field("MovementSpeed", &AmmoConfig::MovementSpeed),
            Engine::Field("Blueprint", &AmmoConfig::Blueprint), Engine::Field("FromPool", &AmmoConfig::FromPool),
            Engine::Field("PoolName", &AmmoConfig::PoolName), Engine::Field("Damage", &AmmoConfig::Damage),
            Engine::Field("AOERadius", &AmmoConfig::AOERadius),
            Engine::Field("PiercedObjects", &AmmoConfig::PiercedObjects),
            Engine::Field("HasHitEffect", &AmmoConfig::HasHitEffect),
            Engine::Field("HitEffect", &AmmoConfig::HitEffect),
            Engine::Field("EffectFromPool", &AmmoConfig::EffectFromPool),
            Engine::Field("EffectPoolName", &AmmoConfig::EffectPoolName));
    }
};

} // namespace Rampart::Combat::Ammo
