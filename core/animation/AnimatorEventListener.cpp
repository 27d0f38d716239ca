/*
 * Forwards clip events named "FireAnimEvent" to the typed event, casting their int parameter to
 * AnimEvent.
 */
#include "core/animation/AnimatorEventListener.h"

namespace Rampart::Misc {

void AnimatorEventListener::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.FunctionName != "FireAnimEvent") {
        return;
    }
    FireAnimEvent(static_cast<AnimEvent>(event.IntParameter));
}

} // namespace Rampart::Misc
