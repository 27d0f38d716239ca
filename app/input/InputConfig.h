#pragma once
// `InputConfig`: "Configs/InputConfig", how strongly the input providers react and
// which control scheme the game plays with (also read by the tutorial's control prompt).

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>

namespace Rampart::App::Input {

enum class ControlType { Taps = 0, LeftRigthSwipe = 1, UpDownSwipe = 2, SwipeTorsion = 3 };

class InputConfig : public Core::Config::ObjectConfig<InputConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Input::InputConfig";

    // The common multiplier of every provider's value.
    float Sensetivity = 1.0f;
    ControlType Type = ControlType::Taps;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Sensetivity", &InputConfig::Sensetivity),
                               Engine::Field("Type", &InputConfig::Type));
    }
};

} // namespace Rampart::App::Input
