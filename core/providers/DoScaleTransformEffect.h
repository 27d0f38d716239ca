#pragma once
// `DoScaleTransformEffect`: grows the root from InitialValue by `_delta` (by default
// from nothing to full size).

#include "core/providers/TransformSwitchEffect.h"
#include "core/providers/TweenParameters.h"

namespace Rampart::Core::Providers {

class DoScaleTransformEffect : public TransformSwitchEffect {
public:
    // Set in the editor.
    Engine::Vector3 _delta{1.0f, 1.0f, 1.0f};
    bool _useLocal = true;
    ExtendedTweenParameters _tweenParameters;

    // Sets the scale to InitialValue, stops the target's running tweens and scales
    // it to InitialValue + `_delta`. `_useLocal` reads back the value just set, so
    // both settings end the same.
    void Apply(Engine::Transform& target, CompleteAction onComplete) override;
};

} // namespace Rampart::Core::Providers
