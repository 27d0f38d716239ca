/*
 * Runs a stored callback synchronously as one step of a loading routine.
 */
#include "app/loading/ActionOperation.h"

#include "engine/log/Log.h"

#include <utility>

namespace Rampart::App::Loading {

ActionOperation::ActionOperation(std::function<void()> action) : _action(std::move(action)) {}

Engine::Routine ActionOperation::Load() {
    Engine::Log::Info("Loading: running an action step");
    // Calling an empty std::function would throw std::bad_function_call, so it is skipped; the
    // frame is still waited.
    if (_action) {
        _action();
    }
    co_await Engine::NextFrame();
}

} // namespace Rampart::App::Loading
