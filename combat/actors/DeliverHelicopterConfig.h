#pragma once
// `DeliverHelicopterConfig`: the transport helicopter's configuration asset,
// "Configs/DeliverHelicopterConfig": its template, how fast it flies and turns, and its
// health. Not an actor configuration: a transport is no enemy of its own, it carries
// them, and neither counts among the fight's enemies nor pays a reward.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"
#include "meta/upgrades/FloatUpgradeableParameter.h"
#include "meta/upgrades/IntUpgradeableParameter.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Rampart::Combat::Actors {

class DeliverHelicopterConfig : public Core::Config::ObjectConfig<DeliverHelicopterConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Combat::Actors::DeliverHelicopterConfig";

    // The template, whose root carries a DeliveryHelicopter.
    std::string Blueprint;
    // Units per second.
    Meta::Upgrades::FloatUpgradeableParameter MovementSpeed{6.0f};
    // Degrees per second.
    Meta::Upgrades::FloatUpgradeableParameter AngularSpeed{90.0f};
    Meta::Upgrades::IntUpgradeableParameter HP{1};

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Blueprint", &DeliverHelicopterConfig::Blueprint),
                               Engine::Field("MovementSpeed", &DeliverHelicopterConfig::MovementSpeed),
                               Engine::Field("AngularSpeed", &DeliverHelicopterConfig::AngularSpeed),
                               Engine::Field("HP", &DeliverHelicopterConfig::HP));
    }
};

} // namespace Rampart::Combat::Actors
