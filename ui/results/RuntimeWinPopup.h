#pragma once
// `RuntimeWinPopup`: the win popup of a normal fight (catalogue entry "RuntimeWinPopup"),
// initialised by the game screen with the fight's bundle. Before the player has
// completed `LevelsBeforeCommonLayout` levels it shows the layout that puts the
// advertised amount first, with the claim buttons at once; later the common layout,
// whose claim buttons appear `_timeBeforeShowingClaimButton` real seconds after it
// opens. The claim's arrival moves it on (WinPopup::ShowNextPopUp).

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiEvent.h"
#include "ui/results/ShowingWithDelay.h"
#include "ui/results/WinPopup.h"

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Rampart::UI::Results {

class RewardClaimSummary;

class RuntimeWinPopup final : public WinPopup, public Popups::IInitializedPopup<CompositeCurrencyData> {
public:
    static constexpr int LevelsBeforeCommonLayout = 3;

    // Set in the editor.
    Engine::Ref<RewardClaimSummary> _rewardClaimSummary;
    float _timeBeforeShowingClaimButton = 2.0f;
    ShownObjects _objectForShowing;
    Engine::Ref<Engine::SceneObject> _commonLayout;
    Engine::Ref<Engine::SceneObject> _moreMoneyLayout;
    Engine::Ref<Engine::Text> _moreRewardText;

    using WinPopup::Initialize;
    void Initialize(const CompositeCurrencyData& reward) override;

    void ShowingObjectsWithDelayAsync();
    void ShowingObjects(bool state);

    void OnDestroy() override;

    std::string TypeName() const override { return "RuntimeWinPopup"; }

private:
    // The completed levels; none known (no game context) counts as past the first ones.
    static bool IsPastFirstLevels();

    Engine::RoutineHandle _showing;
    Engine::UiListenerId _claimedListener = 0;
};

} // namespace Rampart::UI::Results
