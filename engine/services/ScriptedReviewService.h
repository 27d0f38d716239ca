#pragma once
// Test double of the review service: hands out operations and leaves them pending, so a
// test finishes each one (Complete or Fail) on the frame it chooses.

#include "engine/services/ReviewService.h"

#include <vector>

namespace Engine::Services {

class ScriptedReviewService final : public IReviewService {
public:
    std::vector<std::shared_ptr<ReviewOperation>> FlowRequests;
    std::vector<std::shared_ptr<ReviewOperation>> Launches;
    std::vector<ReviewFlow> LaunchedFlows;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        FlowRequests.push_back(std::make_shared<ReviewOperation>());
        return FlowRequests.back();
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewFlow flow) override {
        LaunchedFlows.push_back(flow);
        Launches.push_back(std::make_shared<ReviewOperation>());
        return Launches.back();
    }
};

} // namespace Engine::Services
