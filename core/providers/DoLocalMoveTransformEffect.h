#pragma once
// `DoLocalMoveTransformEffect`: moves the root by `_delta` in its parent's space.

#include "core/providers/TransformSwitchEffect.h"
#include "core/providers/TweenParameters.h"

namespace Rampart::Core::Providers {

class DoLocalMoveTransformEffect : public TransformSwitchEffect {
public:
    // Set in the editor.
    Engine::Vector3 _delta{0.0f, 0.5f, 0.0f};
    bool _useLocal = true;
    ExtendedTweenParameters _tweenParameters;

    // Stops the target's running tweens, then moves it to start + `_delta`, start
    // being where it is (with `_useLocal`) or InitialValue. The position is not reset
    // first, so repeated applications keep moving the target.
    void Apply(Engine::Transform& target, CompleteAction onComplete) override;
};

} // namespace Rampart::Core::Providers
