/*
 * Plays the scale tween of a root, with the caller's callback run from the tween's completion.
 */
#include "core/providers/DoScaleTransformEffect.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

#include <utility>

namespace Rampart::Core::Providers {

void DoScaleTransformEffect::Apply(Engine::Transform& target, CompleteAction onComplete) {
    target.SetLocalScale(InitialValue);
    // Stopping comes before the new tween is created, as it would otherwise stop that one as well.
    Engine::Tweens::Kill(target);
    const Engine::Vector3 start = _useLocal ? target.LocalScale() : InitialValue;
    Engine::Tweens::Scale(target, start + _delta, _tweenParameters.Duration)
        .SetUpdate(_tweenParameters.Update)
        .SetEase(_tweenParameters.Ease)
        .OnComplete([done = std::move(onComplete)]() {
            if (done) {
                done();
            }
        });
}

} // namespace Rampart::Core::Providers
