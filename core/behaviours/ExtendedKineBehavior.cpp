/*
 * Runs an action after a delay or once a condition holds. Each Invoke method starts the matching
 * static wait routine on this component and returns its handle; the static routines use no
 * component state, so another routine can await them directly.
 */
#include "core/behaviours/ExtendedKineBehavior.h"

#include "engine/log/Contract.h"

#include <utility>

namespace Rampart::Core::Behaviours {

Engine::RoutineHandle ExtendedKineBehavior<void>::InvokeAtTime(float time, std::function<void()> endAction) {
    return StartCoroutine(WaitPlugin(time, std::move(endAction)));
}

Engine::RoutineHandle ExtendedKineBehavior<void>::InvokeAtCondition(std::function<bool()> cond,
                                                                    std::function<void()> endAction) {
    // Checked before starting, so that the caller gets an empty handle and the message can name
    // the object.
    if (!cond) {
        Engine::ContractFailed("InvokeAtCondition on '{0}' refused: it needs a condition to wait for",
                               Name());
        return {};
    }
    return StartCoroutine(WaitConditionPlugin(std::move(cond), std::move(endAction)));
}

Engine::Routine ExtendedKineBehavior<void>::WaitPlugin(float time, std::function<void()> endAction) {
    co_await Engine::WaitForSeconds(time);
    if (endAction) {
        endAction();
    }
}

Engine::Routine ExtendedKineBehavior<void>::WaitConditionPlugin(std::function<bool()> cond,
                                                                std::function<void()> endAction) {
    // Repeated for routines that await this directly; calling an empty std::function would throw.
    if (!cond) {
        Engine::ContractFailed("WaitConditionPlugin refused: it needs a condition to wait for");
        co_return;
    }
    while (!cond()) {
        co_await Engine::NextFrame();
    }
    if (endAction) {
        endAction();
    }
    // Guarantees a yield even when the condition held at once, so a loop awaiting this routine
    // cannot spin within one frame.
    co_await Engine::NextFrame();
}

} // namespace Rampart::Core::Behaviours
