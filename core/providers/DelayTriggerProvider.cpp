/*
 * Reports the start at once and the completion when a timer of _delay runs out, keeping the
 * timers' handles so that the first to finish, or OnDestroy, can stop the rest.
 */
#include "core/providers/DelayTriggerProvider.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace Rampart::Core::Providers {

void DelayTriggerProvider::Init(std::function<void()> onStarted, std::function<void()> onCompleted) {
    if (onStarted) {
        onStarted();
    }
    // Finished timers leave handles that read as not running; drop them so the list
    // does not grow with every show and hide.
    std::erase_if(_disposables, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    Engine::Ref<DelayTriggerProvider> self(*this);
    Engine::RoutineHandle handle = InvokeAtTime(_delay, [self, done = std::move(onCompleted)]() {
        if (DelayTriggerProvider* live = self.Get()) {
            // Runs ahead of done, so a timer which that callback starts through Init is not
            // stopped here. With _delay 0.2, Inits at 0 s and 0.1 s end at 0.2 s: the second timer
            // is stopped and its onCompleted does not run.
            live->ClearDisposables();
        }
        if (done) {
            done();
        }
    });
    if (!handle) {
        Engine::Log::Warning("DelayTriggerProvider on '{0}' cannot time its delay while inactive or "
                             "disabled; the completion will not run",
                             Name());
        return;
    }
    _disposables.push_back(handle);
}

void DelayTriggerProvider::ClearDisposables() {
    for (const Engine::RoutineHandle& handle : _disposables) {
        handle.Stop();
    }
    _disposables.clear();
}

void DelayTriggerProvider::OnDestroy() {
    ClearDisposables();
}

} // namespace Rampart::Core::Providers
