/*
 * Bobs an object with a chain of one-way tweens, where the end of one leg starts the opposite one.
 * OnEnable records the resting height that both ends are measured from, so it must run before any
 * leg starts. OnDisable kills the running tween.
 */
#include "core/motion/UpDownMovement.h"

#include "engine/objects/Transform.h"
#include "engine/time/Random.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Core::Motion {

void UpDownMovement::OnEnable() {
    _initialPositionY = GetTransform().LocalPosition().y;
    if (_randomDelay) {
        Engine::Ref<UpDownMovement> self(*this);
        // The callback holds a Ref because the component may be destroyed during the wait; a
        // negative _maxDelay counts as no delay.
        InvokeAtTime(Engine::Random::Range(0.0f, std::max(0.0f, _maxDelay)), [self] {
            if (auto* live = self.Get()) {
                live->StartMovement();
            }
        });
        return;
    }
    StartMovement();
}

void UpDownMovement::OnDisable() {
    Engine::Tweens::Kill(GetTransform());
}

void UpDownMovement::StartMovement() {
    if (_startDirection == Direction::Down) {
        MoveDown();
    } else {
        MoveUp();
    }
}

void UpDownMovement::MoveUp() {
    float top = _initialPositionY + _offset;
    // The distance is taken from the present height to keep the speed steady: with offset 1 and
    // speed 1 the first leg up lasts 1 s, and the full leg down after it covers 2 m in 2 s.
    MoveTo(top, top - GetTransform().LocalPosition().y, false);
}

void UpDownMovement::MoveDown() {
    float bottom = _initialPositionY - _offset;
    MoveTo(bottom, GetTransform().LocalPosition().y - bottom, true);
}

void UpDownMovement::MoveTo(float height, float distance, bool upNext) {
    // Standing still or a broken speed would give an endless or undefined leg.
    if (!(_speed > 0.0f) || !std::isfinite(_speed)) {
        return;
    }
    // Already past the end (moved by something else): a leg of no length, then on.
    float duration = std::isfinite(distance) ? std::max(0.0f, distance / _speed) : 0.0f;
    Engine::Ref<UpDownMovement> self(*this);
    Engine::Tweens::MoveY(GetTransform(), height, duration).SetEase(_ease).OnComplete([self, upNext] {
        // A component destroyed or disabled by the time a leg ends starts no further leg.
        if (auto* live = self.Get(); live && live->IsActiveAndEnabled()) {
            upNext ? live->MoveUp() : live->MoveDown();
        }
    });
}

} // namespace Rampart::Core::Motion
