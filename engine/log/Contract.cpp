/*
 * Logs a broken contract, then aborts if a shared flag is set.
 */
#include "engine/log/Contract.h"

#include "engine/log/Log.h"

#include <cstdlib>

namespace Engine {
namespace {

#ifdef NDEBUG
bool s_abort = false;
#else
bool s_abort = true;
#endif

} // namespace

void ContractFailed(std::string_view message) {
    Log::Error(message);
    if (s_abort) {
        std::abort();
    }
}

bool ContractsAbort() {
    return s_abort;
}

ContractAbortSuspension::ContractAbortSuspension() : _previous(s_abort) {
    s_abort = false;
}

ContractAbortSuspension::~ContractAbortSuspension() {
    // Restores the saved value, not true, so nested suspensions hold until the outermost ends.
    s_abort = _previous;
}

} // namespace Engine
