/*
 * Tweens a transform's local position to an end point offset by _delta.
 */
#include "core/providers/DoLocalMoveTransformEffect.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

#include <utility>

namespace Rampart::Core::Providers {

void DoLocalMoveTransformEffect::Apply(Engine::Transform& target, CompleteAction onComplete) {
    Engine::Tweens::Kill(target);
    // Read after Kill, so with _useLocal the offset counts from where the target was left. With
    // the default _delta, y = 1 goes to 1.5, and a second run ends at 2.
    const Engine::Vector3 start = _useLocal ? target.LocalPosition() : InitialValue;
    Engine::Tweens::LocalMove(target, start + _delta, _tweenParameters.Duration)
        .SetUpdate(_tweenParameters.Update)
        .SetEase(_tweenParameters.Ease)
        .OnComplete([done = std::move(onComplete)]() {
            if (done) {
                done();
            }
        });
}

} // namespace Rampart::Core::Providers
