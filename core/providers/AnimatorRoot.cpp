/*
 * Shows and hides an object by giving the trigger provider two callbacks: the first plays an
 * animator state, the second finishes the switch. Enable turns the root on before the animation,
 * while Disable turns it off only after the reported end. The callbacks hold Refs and strings
 * rather than this object, so they do not depend on its lifetime.
 */
#include "core/providers/AnimatorRoot.h"

#include "engine/log/Contract.h"

#include <utility>

namespace Rampart::Core::Providers {

namespace {

// Plays `state` if the animator still lives when the provider reports the start.
std::function<void()> PlayState(Engine::Ref<Engine::Animator> animator, std::string state) {
    return [animator, state = std::move(state)]() {
        if (Engine::Animator* live = animator.Get()) {
            live->Play(state);
        }
    };
}

} // namespace

bool AnimatorRoot::IsActive() const {
    const Engine::SceneObject* root = _subRoot.Get();
    return root != nullptr && root->ActiveInHierarchy();
}

void AnimatorRoot::Enable(CompleteAction onComplete) {
    Engine::SceneObject* root = _subRoot.Get();
    if (!root || !_triggerProvider.Get()) {
        Engine::ContractFailed("AnimatorRoot.Enable refused: set _subRoot and _triggerProvider first");
        return;
    }
    // Activation comes before Init because a provider under the root may not work while inactive;
    // DelayTriggerProvider, for one, cannot start its wait then.
    root->SetActive(true);
    // Activating the root may have woken the provider; read it again.
    if (TriggerProvider* provider = _triggerProvider.Get()) {
        provider->Init(PlayState(_animator, _keys.EnableKey), [done = std::move(onComplete)]() {
            if (done) {
                done();
            }
        });
    }
}

void AnimatorRoot::Disable(CompleteAction onComplete) {
    TriggerProvider* provider = _triggerProvider.Get();
    if (!_subRoot.Get() || !provider) {
        Engine::ContractFailed("AnimatorRoot.Disable refused: set _subRoot and _triggerProvider first");
        return;
    }
    provider->Init(PlayState(_animator, _keys.DisableKey), [root = _subRoot, done = std::move(onComplete)]() {
        // The root goes off before done runs, so that callback finds it already inactive.
        if (Engine::SceneObject* live = root.Get()) {
            live->SetActive(false);
        }
        if (done) {
            done();
        }
    });
}

// _subRoot is left as it is, so Enable and Disable still refuse until it is set.
void AnimatorRoot::Reset(Engine::SceneObject& parent) {
    _animator = parent.GetComponentInChildren<Engine::Animator>(true);
    _triggerProvider = parent.GetComponentInChildren<TriggerProvider>(true);
}

} // namespace Rampart::Core::Providers
