/*
 * Shows the time left of a money-tower fight as text and as a bar. Init stores the fight manager,
 * sets the bar's range and writes the first time; Update then asks Mode for the handler each frame
 * and moves the bar's value. Both pass the time to ShowTime, which drops repeated seconds.
 */
#include "ui/hud/LevelLeftTimeWidget.h"

#include "battle/fight/FightManager.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "combat/bars/FillProgressBar.h"
#include "ui/widgets/TimerView.h"

#include <algorithm>
#include <cmath>

namespace Rampart::UI::Hud {

using Corvane::Rampart::Core::Fighting::FightModes::MoneyTowerModeHandler;

void LevelLeftTimeWidget::Init(Corvane::Rampart::Core::Fighting::FightManager& fight) {
    _fightManager = Engine::Ref<Corvane::Rampart::Core::Fighting::FightManager>(fight);
    // Shown seconds are 0 or more, so -1 forces the next ShowTime to write, even on the second
    // shown last.
    _shownSeconds = -1;
    const MoneyTowerModeHandler* mode = Mode();
    if (mode == nullptr) {
        return;
    }
    if (Combat::Bars::FillProgressBar* bar = _fillProgressBar.Get()) {
        bar->SetupProgressbar(mode->StartTime(), mode->LeftTime());
    }
    ShowTime(mode->LeftTime());
}

const MoneyTowerModeHandler* LevelLeftTimeWidget::Mode() const {
    const Corvane::Rampart::Core::Fighting::FightManager* fight = _fightManager.Get();
    return fight != nullptr ? dynamic_cast<const MoneyTowerModeHandler*>(fight->FightModeHandler()) : nullptr;
}

void LevelLeftTimeWidget::Update() {
    const MoneyTowerModeHandler* mode = Mode();
    if (mode == nullptr) {
        return;
    }
    if (Combat::Bars::FillProgressBar* bar = _fillProgressBar.Get()) {
        bar->UpdateProgressBar(mode->LeftTime());
    }
    ShowTime(mode->LeftTime());
}

void LevelLeftTimeWidget::ShowTime(float leftTime) {
    // 12.7 and 12.1 both give 12, so the text is left alone; 11.9 gives 11 and is written. Times
    // below 0 count as 0.
    const int seconds = static_cast<int>(std::floor(std::max(leftTime, 0.0f)));
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    if (Widgets::TimerView* view = _timerView.Get()) {
        view->UpdateTime(leftTime);
    }
}

} // namespace Rampart::UI::Hud
