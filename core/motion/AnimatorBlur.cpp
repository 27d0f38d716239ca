/*
 * Passes the game's time scale to an animator as a flag each frame, after raising a start flag
 * once; without an animator both steps do nothing.
 */
#include "core/motion/AnimatorBlur.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Rampart::Core::Motion {

bool AnimatorBlur::ShouldBlur(float timeScale) {
    // Speeding up counts as well: 1.5 and 0 both blur, 0.95 does not.
    return std::fabs(timeScale - 1.0f) > 0.1f;
}

void AnimatorBlur::Awake() {
    _animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

void AnimatorBlur::Start() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(StartHash, true);
    }
}

void AnimatorBlur::Update() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(IsBlurHash, ShouldBlur(Engine::Time::TimeScale()));
    }
}

} // namespace Rampart::Core::Motion
