#pragma once
// `FuncOperation`: a loading step made of a routine that a function returns when the
// step runs (not when the list is built).

#include "app/loading/IAsyncOperation.h"

#include <functional>

namespace Rampart::App::Loading {

class FuncOperation final : public IAsyncOperation {
public:
    explicit FuncOperation(std::function<Engine::Routine()> func);

    // Calls the function and runs the routine it returns to its end; an empty function
    // or an empty routine ends at once.
    Engine::Routine Load() override;

private:
    std::function<Engine::Routine()> _func;
};

} // namespace Rampart::App::Loading
