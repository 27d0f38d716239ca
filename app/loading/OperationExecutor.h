#pragma once
// `OperationExecutor`: runs a list of loading operations one after another, each to
// its end, in list order. The overlays own one each; it keeps no state, so a routine
// it returned goes on even if its executor is replaced meanwhile.

#include "app/loading/IAsyncOperation.h"

#include <memory>
#include <vector>

namespace Rampart::App::Loading {

// Shared so that an overlay can hand one operation at a time to its executor while
// the list stays whole; a run keeps its operations alive until it ends.
using OperationList = std::vector<std::shared_ptr<IAsyncOperation>>;

class OperationExecutor {
public:
    // A routine that runs each operation's `Load()` to its end, in order, and ends
    // after the last. A null entry is a broken contract: logged and skipped.
    Engine::Routine Execute(OperationList operations) const;

private:
    static Engine::Routine Run(OperationList operations);
};

} // namespace Rampart::App::Loading
