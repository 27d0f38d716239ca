/*
 * Forwards play requests to an animator once a shared check, `Playable`, has resolved the
 * reference; a request that fails the check is dropped, not kept for later.
 */
#include "core/extensions/AnimatorExtensions.h"

namespace Rampart::Core::Extensions {

Engine::Animator* AnimatorExtensions::Playable(const Engine::Ref<Engine::Animator>& animator) {
    Engine::Animator* live = animator.Get();
    // The null test must come first, since a dead reference leaves no object to ask whether it is
    // enabled.
    return live != nullptr && live->IsActiveAndEnabled() ? live : nullptr;
}

void AnimatorExtensions::PlayAnimator(const Engine::Ref<Engine::Animator>& animator, std::string_view name,
                                      int layer, float time) {
    if (Engine::Animator* live = Playable(animator)) {
        live->Play(name, layer, time);
    }
}

void AnimatorExtensions::PlayOrResumeAnimator(const Engine::Ref<Engine::Animator>& animator,
                                              std::string_view name) {
    if (Engine::Animator* live = Playable(animator)) {
        live->Play(name);
    }
}

} // namespace Rampart::Core::Extensions
