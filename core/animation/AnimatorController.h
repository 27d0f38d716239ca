#pragma once
// Animator helpers: a thin, typed layer over the engine's `Animator` for actors and
// weapons. `AnimatorController` plays a state and waits for it to end, running the
// callbacks bound to the clips' animation events; `UnitAnimatorController` and
// `WeaponAnimatorControl` add the state, trigger and parameter names their users need.
// Uses the engine's animation module, routines and object model, and the typed events
// of `core/behaviours`.
//
// Every call tolerates an animator (or event listener) that is missing or already
// destroyed: plays do nothing and waits end, since an actor being torn down must not
// hang the routine that drives it.

#include "core/animation/AnimatorEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Rampart::Core::Animation {

class AnimatorController : public Engine::Behaviour {
public:
    struct AnimActionCallbackData {
        Misc::AnimatorEventListener::AnimEvent AnimEvent = Misc::AnimatorEventListener::AnimEvent::Attack;
        // May be empty: skipped.
        std::function<void()> EventCallback;
    };
    using Callbacks = std::vector<AnimActionCallbackData>;

    // The callbacks of the last play call that took callbacks; null until then. Shared so
    // that a callback which installs new ones while an event runs does not free the list
    // being walked.
    std::shared_ptr<const Callbacks> EventCallbacks;

    // A routine whose first step plays `animHash` on layer 0 from its start and installs
    // `eventCallbacks`; it then waits
    // frame by frame until layer 0's current state reaches normalised time 1. Ends on the
    // second frame at the earliest. Ends early when the animator is gone or has no
    // controller, since then nothing would ever reach the end.
    Engine::Routine PlayAndWait(int32_t animHash, Callbacks eventCallbacks);

    // Runs, in list order, every installed callback bound to `eventName`.
    void EventInvoked(Misc::AnimatorEventListener::AnimEvent eventName);

    // Null when the object has no animator or it was destroyed.
    Engine::Animator* Animator() const { return _animator.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void InstallCallbacks(Callbacks eventCallbacks);
    // Plays on layer 0 from normalised time 0; nothing without an animator.
    void PlayFromStart(int32_t animHash);

private:
    // Static, holding a handle rather than `this`: the routine may outlive the component
    // when a caller on another object nests it, so it re-resolves it every frame.
    static Engine::Routine PlayAndWaitSteps(Engine::Ref<AnimatorController> self, int32_t animHash,
                                            Callbacks eventCallbacks);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Misc::AnimatorEventListener> _eventListener;
    int _subscription = 0;
};

} // namespace Rampart::Core::Animation
