#pragma once
// In-app review: `IARManager` asks the store's in-app review service for its rating
// dialog and keeps the saved flag that the player has rated the game. The rate prompt
// decides when to ask.
//
// This folder owns the flag "HasRateGame", kept through the save system. It uses the
// singletons, the save system, the engine's routines, log and platform review service.
// Main thread only.

#include "core/singletons/KineSingleton.h"
#include "engine/routines/Routine.h"
#include "engine/services/ReviewService.h"

#include <memory>
#include <string_view>

namespace Rampart::App::Review {

class IARManager : public Core::Singletons::KineSingleton<IARManager> {
public:
    static constexpr const char* FullName = "Rampart::App::Review::IARManager";
    static constexpr std::string_view SaveKey = "HasRateGame";

    // Whether the player has rated the game; false on a fresh install. Kept across runs.
    static bool HasRateGame();
    static void SetHasRateGame(bool rated);

    // Starts a review request on the instance. Throws Core::Singletons::InstanceNotFound
    // when no IARManager is in the loaded scenes.
    static void ShowReview();

    // The flow granted to the newest request, while its dialog is being launched.
    Engine::Services::ReviewFlow ReviewInfo() const { return _reviewInfo; }

private:
    Engine::Routine ShowReviewCoroutine();

    // The service's client of the newest request.
    Engine::Services::IReviewService* _reviewManager = nullptr;
    Engine::Services::ReviewFlow _reviewInfo;
};

} // namespace Rampart::App::Review
