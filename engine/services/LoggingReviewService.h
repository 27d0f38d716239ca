#pragma once
// The desktop review: grants every flow at once and logs the rating dialog a store
// would show on launch.

#include "engine/services/ReviewService.h"

namespace Engine::Services {

class LoggingReviewService final : public IReviewService {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewFlow flow) override;

private:
    std::uint64_t _lastFlow = 0;
};

} // namespace Engine::Services
