#pragma once
// `BonusLevelPricePopup`: the money-tower information popup, shown before a money-tower
// fight (PopupsEnum::OpenMoneyTowerInfo); its close runs the opener's action, which goes
// on with the fight's start. Its start button readies the tower's aim point and counts
// 2 seconds down into the fight, once.

#include "engine/objects/Ref.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine
namespace Rampart::UI::Widgets {
class CountdownTimer;
}

namespace Rampart::UI::Results {

class BonusLevelPricePopup final : public Popups::Popup {
public:
    // Seconds of the countdown into the fight.
    static constexpr float CountdownSeconds = 2.0f;

    // Set in the editor.
    Engine::Ref<Engine::SceneObject> _mainPanel;
    Engine::Ref<Widgets::CountdownTimer> _countdownTimer;
    Engine::Ref<Engine::Button> _startButton;

    void Init() {}
    void StartCountdownForFight();

    bool IsCountingDown() const { return _started; }

    std::string TypeName() const override { return "BonusLevelPricePopup"; }

protected:
    void OnAwake() override;
    void OnStart() override {}

private:
    bool _started = false;
};

} // namespace Rampart::UI::Results
