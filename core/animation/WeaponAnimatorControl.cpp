/*
 * Drives a gun's animator through hashed state and parameter names: firing is handed to the base
 * class as a routine, while idling and the speed multiplier act on the animator directly and are
 * skipped when there is none.
 */
#include "core/animation/WeaponAnimatorControl.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

#include <cmath>
#include <utility>

namespace Rampart::Core::Animation {

Engine::Routine WeaponAnimatorControl::PlayShootingAnim(Callbacks eventCallbacks) {
    return PlayAndWait(FireAnimHash, std::move(eventCallbacks));
}

void WeaponAnimatorControl::PlayIdle() {
    if (Engine::Animator* animator = Animator()) {
        animator->Play(IdleAnimHash);
    }
}

bool WeaponAnimatorControl::SetAnimationMult(float animationMult) {
    const float multiplier = 1.0f / animationMult;
    // Testing the inverse rather than the boost also refuses a boost so small that the division
    // overflows to infinity.
    if (!std::isfinite(multiplier)) {
        Engine::Log::Warning("WeaponAnimatorControl on '{}': animation speed boost {} has no finite inverse; "
                             "the firing speed is left as it was",
                             GetSceneObject().Name(), animationMult);
        return false;
    }
    Engine::Animator* animator = Animator();
    if (animator == nullptr) {
        return false;
    }
    animator->SetFloat(MultiplierFloat, multiplier);
    return true;
}

} // namespace Rampart::Core::Animation
