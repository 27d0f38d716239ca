#pragma once
// `FiringActorConfig`: an actor that shoots (helicopters, skydivers, raiders): its
// ammunition, timing, aim, sight, speed and what killing it pays.
//
// The asset names its ammunition by an entry of WeaponsConfig::Ammo ("AmmoConfig" in
// the file); reading ActorsConfig puts a copy of that entry into `AmmoConfig`. The
// ammunition is held by value, so every copy of the configuration (GetCopy, also of
// the derived kinds) owns its own and buffs on one actor never change another's shots.

#include "combat/actors/ActorConfig.h"
#include "combat/ammo/AmmoConfig.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector3.h"
#include "meta/currency/CurrencyRewardData.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"

#include <string>

namespace Rampart::Combat::Actors {

class FiringActorConfig : public ActorConfig {
public:
    using Parameter = Meta::Upgrades::FloatUpgradeableParameter;

    // The name of the ammunition, as the asset gives it.
    std::string AmmoName;
    // The ammunition fired; filled from AmmoName when the asset is read.
    Ammo::AmmoConfig AmmoConfig;
    // Seconds between attacks.
    Parameter DelayBetweenShoots{1.0f};
    // The aiming error per axis (the shot's SpreadRange).
    Engine::Vector3 FireSpread;
    // Radius of the detection sphere.
    Parameter ViewRadius{10.0f};
    // Units per second.
    Parameter MovementSpeed{1.0f};
    // What the player receives for the kill.
    Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData KillCost;

    std::unique_ptr<ActorConfig> GetCopy() const override;

    // The ammunition's Damage, AOERadius, PiercedObjects and MovementSpeed, then
    // DelayBetweenShoots, ViewRadius and MovementSpeed.
    std::vector<Meta::Upgrades::FloatUpgradeableParameter*> GetFloatParameters() override;

    static constexpr auto Fields() {
        return std::tuple_cat(ActorConfig::Fields(),
                              std::make_tuple(Engine::Field("AmmoConfig", &FiringActorConfig::AmmoName),
                                              Engine::Field("DelayBetweenShoots", &FiringActorConfig::DelayBetweenShoots),
                                              Engine::Field("FireSpread", &FiringActorConfig::FireSpread),
                                              Engine::Field("ViewRadius", &FiringActorConfig::ViewRadius),
                                              Engine::Field("MovementSpeed", &FiringActorConfig::MovementSpeed),
                                              Engine::Field("KillCost", &FiringActorConfig::KillCost)));
    }
};

} // namespace Rampart::Combat::Actors
