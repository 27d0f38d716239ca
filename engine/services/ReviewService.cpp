/*
 * Moves a ReviewOperation once from pending to done, with a flow on success or an error text on
 * failure.
 */
#include "engine/services/ReviewService.h"

#include "engine/log/Contract.h"

namespace Engine::Services {

void ReviewOperation::Complete(ReviewFlow flow) {
    if (_done) {
        ContractFailed("ReviewOperation finished twice; finish an operation once");
        return;
    }
    _done = true;
    _flow = flow;
}

void ReviewOperation::Fail(std::string_view error) {
    if (_done) {
        ContractFailed("ReviewOperation finished twice; finish an operation once");
        return;
    }
    _done = true;
    // HasError recognises a failure by its non-empty text, so an empty one would read as success.
    _error = error.empty() ? std::string("unknown error") : std::string(error);
}

} // namespace Engine::Services
