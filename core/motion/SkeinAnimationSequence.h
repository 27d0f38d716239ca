#pragma once
// `SkeinAnimationSequence`: plays a chain of data-made tween animations one after
// another, each starting when the one before it completes.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class TweenAnimation;
}

namespace Rampart::Core::Motion {

class SkeinAnimationSequence : public Engine::Behaviour {
public:
    // In playing order; set in the editor (the scene builders).
    std::vector<Engine::Ref<Engine::TweenAnimation>> Animations;

    // Chains each animation to play the next when it completes, then plays the first.
    // Missing (or destroyed) animations are skipped over, so the chain still reaches
    // the ones after them.
    void PlayAll();

    std::string TypeName() const override { return "SkeinAnimationSequence"; }
};

} // namespace Rampart::Core::Motion
