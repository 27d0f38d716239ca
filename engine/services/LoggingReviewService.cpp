/*
 * Answers both review steps with operations that are already finished when returned, so a polling
 * caller finds them done at its first look.
 */
#include "engine/services/LoggingReviewService.h"

#include "engine/log/Log.h"

namespace Engine::Services {

std::shared_ptr<ReviewOperation> LoggingReviewService::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation>();
    // Incrementing first makes the first granted flow 1, because Id 0 means no flow.
    operation->Complete(ReviewFlow{++_lastFlow});
    return operation;
}

std::shared_ptr<ReviewOperation> LoggingReviewService::LaunchReviewFlow(ReviewFlow flow) {
    auto operation = std::make_shared<ReviewOperation>();
    if (!flow.IsValid()) {
        operation->Fail("no review flow was granted");
        return operation;
    }
    Log::Info("In-app review: a store would show its rating dialog now (flow {})", flow.Id);
    operation->Complete();
    return operation;
}

} // namespace Engine::Services
