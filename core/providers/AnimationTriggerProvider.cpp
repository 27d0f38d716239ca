/*
 * Holds one start and one completion callback and runs each when its moment is reported. Init
 * stores the pair and reports the start itself, so a start event from the clip then finds that
 * slot empty; the completion waits for its own event.
 */
#include "core/providers/AnimationTriggerProvider.h"

#include <utility>

namespace Rampart::Core::Providers {

namespace {

// Empties the slot before calling, so a callback that starts a new Init keeps it.
void RunOnce(std::function<void()>& slot) {
    std::function<void()> action = std::move(slot);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly.
    slot = nullptr;
    if (action) {
        action();
    }
}

} // namespace

void AnimationTriggerProvider::Init(std::function<void()> onStarted, std::function<void()> onCompleted) {
    _started = std::move(onStarted);
    _completed = std::move(onCompleted);
    OnStarted();
}

void AnimationTriggerProvider::OnStarted() {
    RunOnce(_started);
}

void AnimationTriggerProvider::OnCompleted() {
    RunOnce(_completed);
}

void AnimationTriggerProvider::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.FunctionName == "OnStarted") {
        OnStarted();
    } else if (event.FunctionName == "OnCompleted") {
        OnCompleted();
    }
}

void AnimationTriggerProvider::AddStarted(std::function<void()> action) {
    if (!_started) {
        _started = std::move(action);
        return;
    }
    // The existing callback moves into the new closure, so callbacks run in the order added, and
    // the slot stays a single function that RunOnce empties whole.
    _started = [first = std::move(_started), second = std::move(action)]() {
        first();
        if (second) {
            second();
        }
    };
}

void AnimationTriggerProvider::AddCompleted(std::function<void()> action) {
    if (!_completed) {
        _completed = std::move(action);
        return;
    }
    _completed = [first = std::move(_completed), second = std::move(action)]() {
        first();
        if (second) {
            second();
        }
    };
}

} // namespace Rampart::Core::Providers
