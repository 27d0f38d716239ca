#pragma once
// `WeaponAnimatorControl`: the animator helper of tower and enemy guns — the "Fire"
// state played and waited for, the "Idle" state, and the float "Multiplier" that sets
// how fast firing plays.

#include "core/animation/AnimatorController.h"

#include <cstdint>

namespace Rampart::Core::Animation {

class WeaponAnimatorControl : public AnimatorController {
public:
    // The base PlayAndWait on "Fire".
    Engine::Routine PlayShootingAnim(Callbacks eventCallbacks);
    // Switches to "Idle" with the animator's defaults for layer and start time.
    void PlayIdle();
    // Sets "Multiplier" to 1 / `animationMult` (the shot's speed boost). A boost whose
    // inverse is not finite (0, NaN) would break the animator's contract: it is refused
    // with a warning and the multiplier keeps its value. Returns whether it was set.
    bool SetAnimationMult(float animationMult);

private:
    static constexpr int32_t FireAnimHash = Engine::AnimatorHash("Fire");
    static constexpr int32_t IdleAnimHash = Engine::AnimatorHash("Idle");
    static constexpr int32_t MultiplierFloat = Engine::AnimatorHash("Multiplier");
};

} // namespace Rampart::Core::Animation
