#include "app/review/IARManager.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"

namespace Rampart::App::Review {

bool IARManager::HasRateGame() {
    return Saving::SaveSystem::Load<int>(SaveKey, 0) == 1;
}

void IARManager::SetHasRateGame(bool rated) {
    Saving::SaveSystem::Save<int>(SaveKey, rated ? 1 : 0);
}

void IARManager::ShowReview() {
    Engine::Log::Info("IAR SHOW REWARD");
    IARManager& instance = Instance();
    instance.StartCoroutine(instance.ShowReviewCoroutine());
}

Engine::Routine IARManager::ShowReviewCoroutine() {
    _reviewManager = &Engine::Services::Services::Review();
    // Held by this request: a second request replaces the fields, never this one's.
    Engine::Services::IReviewService& client = *_reviewManager;
    const std::shared_ptr<Engine::Services::ReviewOperation> request = client.RequestReviewFlow();
    // Polled with plain frame waits: g++ 12 destroys a capturing lambda's copies twice
    // when it is a temporary inside a co_await expression.
    while (!request->IsDone()) {
        co_await Engine::NextFrame();
    }
    if (request->HasError() || !request->Flow().IsValid()) {
        co_return;
    }
    const Engine::Services::ReviewFlow flow = request->Flow();
    _reviewInfo = flow;
    const std::shared_ptr<Engine::Services::ReviewOperation> launch = client.LaunchReviewFlow(flow);
    while (!launch->IsDone()) {
        co_await Engine::NextFrame();
    }
    // Another request may have been granted meanwhile; its flow is not ours to clear.
    if (_reviewInfo.Id == flow.Id) {
        _reviewInfo = {};
    }
}

} // namespace Rampart::App::Review
