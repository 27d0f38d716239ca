#pragma once
// `QueueAnimationAction`: queues a cross-fade to one clip of a legacy clip-list
// animation, to start once the clips playing now have ended.

#include "core/triggers/ActionBase.h"
#include "engine/animation/Animation.h"

#include <string>

namespace Rampart::Core::Triggers {

class QueueAnimationAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Ref<Engine::Animation> Animation;
    std::string AnimationName;

    // A missing clip is warned about by the animation itself.
    void Fire() override {
        if (Engine::Animation* animation = Animation.Get()) {
            animation->CrossFadeQueued(AnimationName);
            return;
        }
        LogSkipped("live Animation to queue on");
    }

    std::string TypeName() const override { return "QueueAnimationAction"; }
};

} // namespace Rampart::Core::Triggers
