#pragma once
// `FakeShadowConfig`: the configuration asset of every fake shadow,
// "Configs/FakeShadowConfig": how far above the ground point it sits and how its
// size follows the height of what casts it.

#include "core/config/ObjectConfig.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>

namespace Rampart::Core::Effects {

class FakeShadowConfig : public Config::ObjectConfig<FakeShadowConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Core::Effects::FakeShadowConfig";

    // Units above the caster's height (see FakeShadow).
    float YOffset = 0.1f;
    // Scale factor by the caster's height; an empty curve gives 0.
    Engine::AnimationCurve ScaleByDistance;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("YOffset", &FakeShadowConfig::YOffset),
                               Engine::Field("ScaleByDistance", &FakeShadowConfig::ScaleByDistance));
    }
};

} // namespace Rampart::Core::Effects
