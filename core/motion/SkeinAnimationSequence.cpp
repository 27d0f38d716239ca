/*
 * Links tween animations through their completion events and starts the first; empty references
 * are filtered out beforehand so that neighbours in the list can be linked directly.
 */
#include "core/motion/SkeinAnimationSequence.h"

#include "engine/tweens/TweenAnimation.h"

namespace Rampart::Core::Motion {

void SkeinAnimationSequence::PlayAll() {
    std::vector<Engine::TweenAnimation*> live;
    live.reserve(Animations.size());
    for (const Engine::Ref<Engine::TweenAnimation>& animation : Animations) {
        if (animation) {
            live.push_back(animation.Get());
        }
    }
    if (live.empty()) {
        return;
    }
    for (size_t i = 0; i + 1 < live.size(); ++i) {
        Engine::Ref<Engine::TweenAnimation> next(*live[i + 1]);
        // The reference is checked again on completion, because the next animation may be
        // destroyed while this one plays; the chain then ends there.
        live[i]->OnComplete.AddListener([next]() {
            if (Engine::TweenAnimation* animation = next.Get()) {
                animation->Play();
            }
        });
    }
    live.front()->Play();
}

} // namespace Rampart::Core::Motion
