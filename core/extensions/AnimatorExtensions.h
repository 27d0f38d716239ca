#pragma once
// `AnimatorExtensions`: playing an animator state by name from code that may hold an
// animator which is missing, dead, switched off or on an inactive object. Every call
// does nothing unless the animator is alive, enabled and active in the hierarchy, so
// an actor that is being hidden or torn down is not restarted by a late call.

#include "engine/animation/Animator.h"
#include "engine/objects/Ref.h"

#include <string_view>

namespace Rampart::Core::Extensions {

class AnimatorExtensions {
public:
    // Plays the state `name` on `layer` (-1: the first layer that has it) from the
    // normalised time `time` (0 or more). An unknown state is warned about by the
    // animator and changes nothing; a bad layer or time is the animator's broken contract.
    static void PlayAnimator(const Engine::Ref<Engine::Animator>& animator, std::string_view name, int layer,
                             float time);
    // Plays the state `name` with the animator's defaults for layer and time: a state
    // already playing goes on from where it is, another starts from its beginning.
    static void PlayOrResumeAnimator(const Engine::Ref<Engine::Animator>& animator, std::string_view name);

private:
    // The animator when calls on it should take effect, else null.
    static Engine::Animator* Playable(const Engine::Ref<Engine::Animator>& animator);
};

} // namespace Rampart::Core::Extensions
