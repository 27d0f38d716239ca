#pragma once
// The timing of a show/hide tween as the editor sets it.

#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

namespace Rampart::Core::Providers {

struct TweenParameters {
    float Duration = 0.2f; // seconds
};

struct ExtendedTweenParameters : TweenParameters {
    Engine::TweenUpdate Update = Engine::TweenUpdate::Normal;
    Engine::Ease Ease = Engine::Ease::Linear;
};

} // namespace Rampart::Core::Providers
