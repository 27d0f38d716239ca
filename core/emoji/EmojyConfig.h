#pragma once
// Emoji clouds: `CloudHandler` plays the particle cloud of one emotion above a
// character and removes itself; `EmojyContainer` draws emoji sprites at random from
// the lists of `EmojyConfig` while avoiding the last few drawn, one container per
// list in `EmojyLogic`. Uses the configuration assets, the collection helpers, the
// engine's particles, sprites and resources.
//
// `EmojyConfig`: "Configs/EmojyConfig". The sprite lists hold resource paths of
// registered sprites.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Core::Emoji {

enum class EmojyType { Popups = 0, Step3 = 1, Step4 = 2, ReturnPillow = 3 };

class EmojyConfig : public Config::ObjectConfig<EmojyConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Core::Emoji::EmojyConfig";

    // How many recent draws a container avoids.
    int StackSize = 3;
    std::vector<std::string> Popup;
    std::vector<std::string> StepThree;
    std::vector<std::string> StepFour;
    std::vector<std::string> ReturnPillow;

    // The list of `type`; an unknown type raises ArgumentOutOfRangeError.
    const std::vector<std::string>& SpritesOf(EmojyType type) const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("StackSize", &EmojyConfig::StackSize),
                               Engine::Field("Popup", &EmojyConfig::Popup),
                               Engine::Field("StepThree", &EmojyConfig::StepThree),
                               Engine::Field("StepFour", &EmojyConfig::StepFour),
                               Engine::Field("ReturnPillow", &EmojyConfig::ReturnPillow));
    }
};

// Timing settings that nothing reads yet, kept for the scenes that carry them.
struct EmojyParameters {
    float MinTime = 0.3f; // seconds
    float MaxTime = 2.0f; // seconds

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("MinTime", &EmojyParameters::MinTime),
                               Engine::Field("MaxTime", &EmojyParameters::MaxTime));
    }
};

} // namespace Rampart::Core::Emoji
