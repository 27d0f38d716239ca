/*
 * Runs the step between the information popup and the fight: a press hides the panel, initialises
 * the tower's aim point, plays the countdown and then closes the popup. Each linked object is
 * optional, and a missing one only skips its own step.
 */
#include "ui/results/BonusLevelPricePopup.h"

#include "battle/level/Level.h"
#include "battle/level/ShootingPointBase.h"
#include "battle/tower/Tower.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/widgets/CountdownTimer.h"

namespace Rampart::UI::Results {

void BonusLevelPricePopup::OnAwake() {
    if (Engine::Button* start = _startButton.Get()) {
        const Engine::Ref<BonusLevelPricePopup> self(*this);
        start->OnClick.AddListener([self] {
            if (BonusLevelPricePopup* popup = self.Get()) {
                popup->StartCountdownForFight();
            }
        });
    }
}

void BonusLevelPricePopup::StartCountdownForFight() {
    if (_started) {
        return;
    }
    // Set before any other work and never cleared, so later presses do nothing and IsCountingDown
    // stays true after the countdown ends.
    _started = true;
    if (Engine::Button* start = _startButton.Get()) {
        start->SetInteractable(false);
    }
    if (Engine::SceneObject* panel = _mainPanel.Get()) {
        panel->SetActive(false);
    }
    Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
    ::Rampart::Battle::Tower::Tower* tower = level != nullptr ? level->Tower() : nullptr;
    if (auto* aim = tower != nullptr ? tower->ShootingPoint() : nullptr) {
        aim->Init();
    }
    Widgets::CountdownTimer* countdown = _countdownTimer.Get();
    // Without a timer nothing would ever call Close, so the popup closes at once and the fight can
    // still go on.
    if (countdown == nullptr) {
        Close();
        return;
    }
    const Engine::Ref<BonusLevelPricePopup> self(*this);
    countdown->GetSceneObject().SetActive(true);
    countdown->Play(CountdownSeconds, [self] {
        if (BonusLevelPricePopup* popup = self.Get()) {
            popup->Close();
        }
    });
}

} // namespace Rampart::UI::Results
