#pragma once
// `AnimationTriggerProvider`: start and end reported by animation events on the
// clips, which call OnStarted and OnCompleted: on the animator's object it hears the
// events of those function names itself (other names are ignored).

#include "core/providers/TriggerProvider.h"
#include "engine/animation/IAnimationEventListener.h"

namespace Rampart::Core::Providers {

class AnimationTriggerProvider : public TriggerProvider, public Engine::IAnimationEventListener {
public:
    // Replaces any earlier pair (whose completion then never runs), then OnStarted().
    void Init(std::function<void()> onStarted, std::function<void()> onCompleted) override;

    // Each runs its stored callback at most once per Init.
    void OnStarted();
    void OnCompleted();

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    void AddStarted(std::function<void()> action);
    void RemoveStarted() { _started = nullptr; }
    void AddCompleted(std::function<void()> action);
    void RemoveCompleted() { _completed = nullptr; }

    std::string TypeName() const override { return "AnimationTriggerProvider"; }

private:
    std::function<void()> _started;
    std::function<void()> _completed;
};

} // namespace Rampart::Core::Providers
