#include "engine/tweens/TweenAnimation.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

namespace Engine {

void TweenAnimation::Awake() {
    if (AutoGenerate) {
        CreateTween(false, false);
    }
}

void TweenAnimation::Start() {
    if (AutoPlay) {
        Play();
    }
}

Tween TweenAnimation::CreateTween(bool regenerateIfExists, bool andPlay) {
    if (_tween.IsActive()) {
        if (!regenerateIfExists) {
            return _tween;
        }
        _tween.Kill();
    }
    // A target that was given but has died makes no tween: moving this object instead
    // would animate the wrong thing.
    const bool targetGiven = Target.Id() != ObjectId{};
    if (targetGiven && !Target) {
        _tween = {};
        return _tween;
    }
    _tween = StartTween(targetGiven ? *Target : GetTransform());
    if (!_tween.IsActive()) {
        return _tween;
    }
    // Bound through a reference to this component: the callback must not reach it once
    // it is destroyed, so it checks the reference first.
    Ref<TweenAnimation> self(*this);
    _tween.SetEase(EaseType)
        .SetDelay(Delay)
        .SetLoops(Loops, LoopType)
        .SetRelative(IsRelative)
        .SetAutoKill(AutoKill)
        .OnComplete([self]() mutable {
            if (TweenAnimation* live = self.Get()) {
                live->OnComplete.Invoke();
            }
        });
    if (!andPlay) {
        _tween.Pause();
    }
    return _tween;
}

void TweenAnimation::Play() {
    _tween.Play();
}

void TweenAnimation::Restart() {
    _tween.Restart();
}

Tween TweenAnimation::StartTween(Transform& target) const {
    const RotateMode mode = RotateBeyond360 ? RotateMode::Beyond360 : RotateMode::Shortest;
    switch (AnimationType) {
    case TweenAnimationType::Move:
        return Tweens::Move(target, EndValue, Duration);
    case TweenAnimationType::LocalMove:
        return Tweens::LocalMove(target, EndValue, Duration);
    case TweenAnimationType::Rotate:
        return Tweens::Rotate(target, EndValue, Duration, mode);
    case TweenAnimationType::LocalRotate:
        return Tweens::LocalRotate(target, EndValue, Duration, mode);
    case TweenAnimationType::Scale:
        return Tweens::Scale(target, EndValue, Duration);
    case TweenAnimationType::PunchScale:
        return Tweens::PunchScale(target, EndValue, Duration);
    }
    return {};
}

} // namespace Engine
