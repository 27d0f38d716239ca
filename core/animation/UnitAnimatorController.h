#pragma once
// `UnitAnimatorController`: the animator helper of soldier-like units — named states,
// triggers, and the integer "MovementState" derived from how fast the unit moves.

#include "core/animation/AnimatorController.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Rampart::Core::Animation {

class UnitAnimatorController : public AnimatorController {
public:
    enum class AnimType {
        Idle = 0,
        Run = 1,
        Fly = 2,
        GetUp = 3,
        Attack = 4,
        ThrowMolotov = 5,
        ParashuteIdle = 6
    };

    // Plays the type's state on layer 0 from its start.
    void PlayAnimation(AnimType type);
    // Installs the callbacks, then plays as above.
    void PlayAnimation(AnimType type, Callbacks eventCallbacks);
    // The base PlayAndWait on the type's state; the callbacks are installed on its first step.
    Engine::Routine PlayAndWait(AnimType type, Callbacks eventCallbacks);
    using AnimatorController::PlayAndWait;

    // The hash of "idle" for a value outside the enumeration.
    int32_t GetAnimHash(AnimType type) const;

    void PlayAttack();
    void PlayGetUp();
    void PlayFly();
    void ThrowMolotov();
    void UpdateFlyingProgress(float value);

    void Update() override;

    // Set in the editor.
    bool AutoUpdateMovementState = true;
    // Seconds between speed checks.
    float CheckTime = 0.02f;
    // Thresholds on the measure described at Update, in world units per second.
    float SpeedForMove = 0.2f;
    float SpeedForRun = 2.0f;

private:
    void SetTrigger(int32_t hash);

    static constexpr int32_t MovementState = Engine::AnimatorHash("MovementState");
    static constexpr int32_t IdleAnim = Engine::AnimatorHash("idle");
    static constexpr int32_t RunAnim = Engine::AnimatorHash("run");
    static constexpr int32_t FlyAnim = Engine::AnimatorHash("FlatImpact");
    static constexpr int32_t GetUpAnim = Engine::AnimatorHash("GettingUp");
    static constexpr int32_t AttackAnim = Engine::AnimatorHash("Attack");
    static constexpr int32_t ThrowMolotovAnim = Engine::AnimatorHash("MolotowThrow");
    static constexpr int32_t ParashuteIdle = Engine::AnimatorHash("ParashuteIdle");
    static constexpr int32_t AttackTrigger = Engine::AnimatorHash("Attack");
    static constexpr int32_t FlyProgressFloat = Engine::AnimatorHash("FlyProgress");
    static constexpr int32_t GetUpTrigger = Engine::AnimatorHash("GetUp");
    static constexpr int32_t FlyTrigger = Engine::AnimatorHash("Fly");
    static constexpr int32_t ThrowMolotovTrigger = Engine::AnimatorHash("ThrowMolotov");

    float _currentTime = 0.0f;
    // Starts at the origin, not at the unit: the first check measures from there.
    Engine::Vector3 _lastPosition{};
};

} // namespace Rampart::Core::Animation
