/*
 * Plays animator states and passes typed animation events to the callbacks installed last. Awake
 * finds the animator and listener on the same object, Start subscribes to the listener, and
 * OnDestroy undoes that. Only one callback list exists at a time, so each installation replaces
 * the previous one, even if an earlier wait is still running.
 */
#include "core/animation/AnimatorController.h"

#include <utility>

namespace Rampart::Core::Animation {

void AnimatorController::Awake() {
    _animator = GetComponent<Engine::Animator>();
    _eventListener = GetComponent<Misc::AnimatorEventListener>();
}

void AnimatorController::Start() {
    Misc::AnimatorEventListener* listener = _eventListener.Get();
    // Zero means not subscribed, so a second Start cannot make callbacks run twice.
    if (listener == nullptr || _subscription != 0) {
        return;
    }
    _subscription = listener->EventFired.Subscribe(
        [this](Misc::AnimatorEventListener::AnimEvent eventName) { EventInvoked(eventName); });
}

void AnimatorController::OnDestroy() {
    if (Misc::AnimatorEventListener* listener = _eventListener.Get()) {
        listener->EventFired.Unsubscribe(_subscription);
    }
    _subscription = 0;
}

void AnimatorController::EventInvoked(Misc::AnimatorEventListener::AnimEvent eventName) {
    // Held for the walk: a callback may install other callbacks.
    const std::shared_ptr<const Callbacks> callbacks = EventCallbacks;
    if (!callbacks) {
        return;
    }
    for (const AnimActionCallbackData& entry : *callbacks) {
        if (entry.AnimEvent == eventName && entry.EventCallback) {
            entry.EventCallback();
        }
    }
}

void AnimatorController::InstallCallbacks(Callbacks eventCallbacks) {
    EventCallbacks = std::make_shared<const Callbacks>(std::move(eventCallbacks));
}

void AnimatorController::PlayFromStart(int32_t animHash) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Play(animHash, 0, 0.0f);
    }
}

Engine::Routine AnimatorController::PlayAndWait(int32_t animHash, Callbacks eventCallbacks) {
    return PlayAndWaitSteps(Engine::Ref<AnimatorController>(this), animHash, std::move(eventCallbacks));
}

// The parameters are taken by value because they must live in the coroutine's frame across its
// suspensions.
Engine::Routine AnimatorController::PlayAndWaitSteps(Engine::Ref<AnimatorController> self, int32_t animHash,
                                                     Callbacks eventCallbacks) {
    if (AnimatorController* controller = self.Get()) {
        controller->PlayFromStart(animHash);
        controller->InstallCallbacks(std::move(eventCallbacks));
    }
    // Gives the animator a frame to enter the new state before its time is read.
    co_await Engine::NextFrame();
    while (true) {
        AnimatorController* controller = self.Get();
        Engine::Animator* animator = controller != nullptr ? controller->Animator() : nullptr;
        if (animator == nullptr || !animator->Controller() || animator->LayerCount() == 0) {
            co_return;
        }
        // Checks whichever state is current, not `animHash`: if another play takes over layer 0
        // midway, the wait lasts until that state ends.
        if (animator->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f) {
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Rampart::Core::Animation
