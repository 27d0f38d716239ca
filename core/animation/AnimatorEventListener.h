#pragma once
// `AnimatorEventListener`: sits beside an animator and turns its clips' "FireAnimEvent"
// events into the typed `EventFired` event, so gameplay code never parses event names.
// Other function names are ignored. Raising with nobody subscribed does nothing.

#include "core/behaviours/Multicast.h"
#include "engine/animation/IAnimationEventListener.h"
#include "engine/objects/Behaviour.h"

namespace Rampart::Misc {

class AnimatorEventListener : public Engine::Behaviour, public Engine::IAnimationEventListener {
public:
    // The clip's event carries the member as its int parameter.
    enum class AnimEvent { Attack = 0 };

    Core::Behaviours::Multicast<AnimatorEventListener, AnimEvent> EventFired;

    // Called by animation events placed on clips.
    void FireAnimEvent(AnimEvent eventType) { EventFired.Raise(eventType); }

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
};

} // namespace Rampart::Misc
