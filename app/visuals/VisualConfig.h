#pragma once
// `VisualConfig`: the visual variants the game has, in order, and the one used while
// the player has selected none.

#include "app/visuals/VisualData.h"
#include "core/config/ObjectConfig.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::App::Visuals {

class VisualConfig : public Core::Config::ObjectConfig<VisualConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Visuals::VisualConfig";

    // The name keeps the spelling it is stored under.
    std::vector<VisualData> AllVisualVatiantsInGame;
    VisualData SelectedFromStart;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("AllVisualVatiantsInGame", &VisualConfig::AllVisualVatiantsInGame),
            Engine::Field("SelectedFromStart", &VisualConfig::SelectedFromStart));
    }
};

} // namespace Rampart::App::Visuals
