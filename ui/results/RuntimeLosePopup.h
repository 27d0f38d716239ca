#pragma once
// `RuntimeLosePopup`: the lose popup of every fight (catalogue entry "LosePopup"),
// initialised by the game screen with the fight's bundle. Its claim buttons appear
// `_timeBeforeShowingClaimButton` real seconds after it opens; the claim's arrival
// restarts the level (once, LosePopup::RestartLevel). Lost fights' loot boxes stay out
// of the slots.

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiEvent.h"
#include "ui/results/LosePopup.h"
#include "ui/results/ShowingWithDelay.h"

namespace Rampart::UI::Results {

class RewardClaimSummary;

class RuntimeLosePopup final : public LosePopup {
public:
    // Set in the editor.
    Engine::Ref<RewardClaimSummary> _rewardClaimSummary;
    float _timeBeforeShowingClaimButton = 2.0f;
    ShownObjects _objectForShowing;

    void Initialize(const CompositeCurrencyData& reward) override;

    void OnDestroy() override;

    std::string TypeName() const override { return "RuntimeLosePopup"; }

private:
    Engine::RoutineHandle _showing;
    Engine::UiListenerId _claimedListener = 0;
};

} // namespace Rampart::UI::Results
