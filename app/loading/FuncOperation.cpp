/*
 * Wraps a function that makes a routine, so that the routine is created and awaited within this
 * step.
 */
#include "app/loading/FuncOperation.h"

#include "engine/log/Log.h"

#include <utility>

namespace Rampart::App::Loading {

FuncOperation::FuncOperation(std::function<Engine::Routine()> func) : _func(std::move(func)) {}

Engine::Routine FuncOperation::Load() {
    Engine::Log::Info("Loading: running a routine step");
    if (!_func) {
        co_return;
    }
    // Called only now, so the function sees whatever state earlier steps left behind.
    Engine::Routine step = _func();
    if (step) {
        co_await std::move(step);
    }
}

} // namespace Rampart::App::Loading
