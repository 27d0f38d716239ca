#pragma once
// `ActionOperation`: a loading step that runs one action, then gives the engine a
// frame before the next step.

#include "app/loading/IAsyncOperation.h"

#include <functional>

namespace Rampart::App::Loading {

class ActionOperation final : public IAsyncOperation {
public:
    explicit ActionOperation(std::function<void()> action);

    // Runs the action (an empty one does nothing), waits one frame, ends.
    Engine::Routine Load() override;

private:
    std::function<void()> _action;
};

} // namespace Rampart::App::Loading
