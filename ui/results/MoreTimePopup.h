#pragma once
// `MoreTimePopup`: opened by the money-tower mode when its countdown first runs out
// (MoneyTowerModeHandler), with the fight stopped. It shows the money and gems
// collected in the fight so far and offers more time for a rewarded advertisement: once
// granted, a 2-second countdown runs, then the popup closes, the tower gets the
// more-time damage buff (BattleFieldConfig::BuffForMoreTime) and the mode's time is
// restored. Leaving instead closes the popup, then ends the mode (the win follows).
//
// One choice only: a second tap, a tap while the advertisement is pending and an
// advertisement granted after the popup is gone do nothing; the buttons stay off while
// it is pending and come back when it is cancelled or none is available. The handler
// belongs to the level that was current at Init; once that level is gone the popup
// leaves it alone.

#include "engine/objects/Ref.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Engine {
class Button;
class SceneObject;
class Text;
} // namespace Engine
namespace Corvane::Rampart::Core {
class Level;
}
namespace Corvane::Rampart::Core::Fighting::FightModes {
class MoneyTowerModeHandler;
}
namespace Rampart::UI::Widgets {
class CountdownTimer;
}

namespace Rampart::UI::Results {

class MoreTimePopup final : public Popups::Popup {
public:
    using MoneyTowerModeHandler = Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler;

    // Seconds of the countdown before the fight goes on.
    static constexpr float CountdownSeconds = 2.0f;

    // Set in the editor.
    Engine::Ref<Engine::Text> _moneyEarnText;
    Engine::Ref<Engine::Text> _gemsEarnText;
    Engine::Ref<Engine::SceneObject> _mainPanel;
    Engine::Ref<Widgets::CountdownTimer> _countdownTimer;
    Engine::Ref<Engine::Button> _getMoreSecondsButton;
    Engine::Ref<Engine::Button> _abortMissionButton;

    // Keeps the handler and shows the in-fight money and gems.
    void Init(MoneyTowerModeHandler& moneyTowerHandler);

    void AbortMission();
    void GetMoreSeconds();
    // The end of the countdown: closes, then adds the buff and restores the time.
    void ContinueFight();
    // The more-time buff to the current level's tower, then the mode's time restored.
    void AddDamageBuff();

    bool IsAdPending() const { return _adPending; }

    std::string TypeName() const override { return "MoreTimePopup"; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    // The handler given to Init while its level lives; null otherwise.
    MoneyTowerModeHandler* Handler() const;
    // False once a choice has been made or while the advertisement is pending.
    bool CanChoose() const { return !_chosen && !_adPending; }
    void SetButtonsInteractable(bool interactable);
    void StartCountdown();

    MoneyTowerModeHandler* _moneyTowerHandler = nullptr;
    Engine::Ref<Corvane::Rampart::Core::Level> _level;
    bool _levelWatched = false;
    bool _chosen = false;
    bool _adPending = false;
    bool _continued = false;
};

} // namespace Rampart::UI::Results
