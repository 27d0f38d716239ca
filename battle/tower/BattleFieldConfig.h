#pragma once
// `BattleFieldConfig`: the fight's configuration asset, "Configs/BattleFieldConfig".
// Read once and kept for the run. So far it holds the looks of both sides and the
// longest flight of fired ammunition; the fight's rewards, timings and aiming settings
// join it with the features that read them.

#include "core/config/ObjectConfig.h"
#include "core/visuals/VisualSettings.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>

namespace Rampart::Battle::Tower {

class BattleFieldConfig : public Core::Config::ObjectConfig<BattleFieldConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Battle::Tower::BattleFieldConfig";

    // The looks of both sides, read by the game's visual service.
    Core::Visuals::VisualSettings VisualSettings;
    // Seconds: the longest flight of fired ammunition.
    float DestroyTime = 3.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("VisualSettings", &BattleFieldConfig::VisualSettings),
                               Engine::Field("DestroyTime", &BattleFieldConfig::DestroyTime));
    }
};

} // namespace Rampart::Battle::Tower
