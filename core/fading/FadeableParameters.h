#pragma once
// `FadeableParameters`: how a fadeable fades: the alpha it fades down to and the
// seconds each way takes.

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::Core::Fading {

struct FadeableParameters {
    bool Enabled = true;
    float _alpha = 0.2f;
    float _fadeInDuration = 1.0f;
    float _fadeOutDuration = 1.0f;

    float Alpha() const { return _alpha; }
    float FadeInDuration() const { return _fadeInDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Enabled", &FadeableParameters::Enabled),
                               Engine::Field("_alpha", &FadeableParameters::_alpha),
                               Engine::Field("_fadeInDuration", &FadeableParameters::_fadeInDuration),
                               Engine::Field("_fadeOutDuration", &FadeableParameters::_fadeOutDuration));
    }
};

} // namespace Rampart::Core::Fading
