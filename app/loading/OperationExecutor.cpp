/*
 * Chains the operations into one routine that starts each Load only after the one before it has
 * ended.
 */
#include "app/loading/OperationExecutor.h"

#include "engine/log/Contract.h"

#include <utility>

namespace Rampart::App::Loading {

Engine::Routine OperationExecutor::Execute(OperationList operations) const {
    return Run(std::move(operations));
}

// Static, with the list taken by value: the routine's frame owns all it needs, and the reference
// below stays valid across each wait.
Engine::Routine OperationExecutor::Run(OperationList operations) {
    for (size_t index = 0; index < operations.size(); ++index) {
        const std::shared_ptr<IAsyncOperation>& operation = operations[index];
        if (!operation) {
            Engine::ContractFailed("OperationExecutor: operation {0} of {1} is null; skipped", index + 1,
                                   operations.size());
            continue;
        }
        Engine::Routine step = operation->Load();
        co_await std::move(step);
    }
}

} // namespace Rampart::App::Loading
