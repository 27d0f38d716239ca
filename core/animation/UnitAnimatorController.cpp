#include "core/animation/UnitAnimatorController.h"

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

#include <utility>

namespace Rampart::Core::Animation {

int32_t UnitAnimatorController::GetAnimHash(AnimType type) const {
    switch (type) {
    case AnimType::Idle:
        return IdleAnim;
    case AnimType::Run:
        return RunAnim;
    case AnimType::Fly:
        return FlyAnim;
    case AnimType::GetUp:
        return GetUpAnim;
    case AnimType::Attack:
        return AttackAnim;
    case AnimType::ThrowMolotov:
        return ThrowMolotovAnim;
    case AnimType::ParashuteIdle:
        return ParashuteIdle;
    }
    return IdleAnim;
}

void UnitAnimatorController::PlayAnimation(AnimType type) {
    PlayFromStart(GetAnimHash(type));
}

void UnitAnimatorController::PlayAnimation(AnimType type, Callbacks eventCallbacks) {
    InstallCallbacks(std::move(eventCallbacks));
    PlayAnimation(type);
}

Engine::Routine UnitAnimatorController::PlayAndWait(AnimType type, Callbacks eventCallbacks) {
    return AnimatorController::PlayAndWait(GetAnimHash(type), std::move(eventCallbacks));
}

void UnitAnimatorController::SetTrigger(int32_t hash) {
    if (Engine::Animator* animator = Animator()) {
        animator->SetTrigger(hash);
    }
}

void UnitAnimatorController::PlayAttack() {
    SetTrigger(AttackTrigger);
}

void UnitAnimatorController::PlayGetUp() {
    SetTrigger(GetUpTrigger);
}

void UnitAnimatorController::PlayFly() {
    SetTrigger(FlyTrigger);
}

void UnitAnimatorController::ThrowMolotov() {
    SetTrigger(ThrowMolotovTrigger);
}

void UnitAnimatorController::UpdateFlyingProgress(float value) {
    if (Engine::Animator* animator = Animator()) {
        animator->SetFloat(FlyProgressFloat, value);
    }
}

// The distance since the last check is divided by this frame's delta, not by the time
// since the check: at 60 frames a second a check falls every second frame, so the
// measure is about twice the real speed, and the thresholds are tuned against that.
void UnitAnimatorController::Update() {
    if (!AutoUpdateMovementState) {
        return;
    }
    const float delta = Engine::Time::DeltaTime();
    _currentTime += delta;
    // A frame of no time (a paused game) has no speed to measure.
    if (_currentTime <= CheckTime || delta <= 0.0f) {
        return;
    }
    const Engine::Vector3 position = GetTransform().Position();
    const float speed = (position - _lastPosition).Magnitude() / delta;
    const int state = speed > SpeedForRun ? 2 : speed > SpeedForMove ? 1 : 0;
    if (Engine::Animator* animator = Animator()) {
        animator->SetInteger(MovementState, state);
    }
    _lastPosition = position;
    _currentTime = 0.0f;
}

} // namespace Rampart::Core::Animation
