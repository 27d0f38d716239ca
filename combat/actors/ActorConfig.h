#pragma once
// Actors: the enemies of a fight (attack helicopters, skydivers, raiders, enemy towers).
// Each is a scene object made from the template its configuration names, whose root
// carries a component derived from `ActorHolder`. A spawner makes the object, takes a
// private copy of the configuration (`ActorConfig::GetCopy`), applies the enemies'
// buffs to the copy and hands it to `ActorHolder::Init`; the actor reports its death
// once to the spawner (`IActorsHandler`). Soldiers and raiders die into a ragdoll that
// sinks away (`ActorDeathAnimation`, timed by `AIConfig`); helicopters fall as a
// spinning wreck that stays (`HelicopterDeathAnimation`).
//
// The configurations of the game's actors are entries of one asset, ActorsConfig,
// found by name; every kind is a polymorphic record tagged with its class name.
//
// This folder owns the actor configurations, the actor base and the death animations.
// It uses the engine's objects, physics, routines and tweens, the configuration assets,
// the sound facade, the damage contract, the ragdoll, the ammunition and weapons
// configurations, the visuals, the upgradeable parameters, the currency reward record
// and the buff vocabulary (IBoostable, IBuffManager). Main thread only.
//
// `ActorConfig`: what every actor has: its kind, its template and its maximum health.
// Buffs change only copies; the asset's entries stay as read.

#include "battle/buffs/IBoostable.h"
#include "engine/json/Field.h"
#include "meta/upgrades/IntUpgradeableParameter.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Rampart::Combat::Actors {

class ActorConfig : public Battle::Buffs::IBoostable {
public:
    // Which spawner makes actors of this kind.
    enum class UnitType : int {
        Helicopter = 0,
        Skydiver = 1,
        Marauder = 2,
        Boss = 3,
        MiniBoss = 4,
        AssaultTower = 5,
        MoneyTower = 6,
    };

    ActorConfig() = default;
    ActorConfig(const ActorConfig&) = default;
    ActorConfig& operator=(const ActorConfig&) = default;

    // The name waves refer to the configuration by.
    std::string Name;
    UnitType Type = UnitType::Helicopter;
    // The template the spawner makes; its root carries an ActorHolder.
    std::string Blueprint;
    // Maximum health.
    Meta::Upgrades::IntUpgradeableParameter HP{1};

    // A private copy of the same class, for one actor: its buffs change the copy only.
    virtual std::unique_ptr<ActorConfig> GetCopy() const;

    // IBoostable: no float parameters; [HP].
    std::vector<Meta::Upgrades::FloatUpgradeableParameter*> GetFloatParameters() override;
    std::vector<Meta::Upgrades::IntUpgradeableParameter*> GetIntParameters() override;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Name", &ActorConfig::Name), Engine::Field("Type", &ActorConfig::Type),
                               Engine::Field("Blueprint", &ActorConfig::Blueprint),
                               Engine::Field("HP", &ActorConfig::HP));
    }
};

} // namespace Rampart::Combat::Actors
