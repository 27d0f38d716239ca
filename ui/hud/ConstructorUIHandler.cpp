#include "ui/hud/ConstructorUIHandler.h"

#include "battle/fight/FightManager.h"
#include "battle/level/Level.h"
#include "ui/constructor/LevelPatternWidget.h"
#include "ui/constructor/UpgradeTowerButton.h"
#include "ui/hud/LevelProgressionWidget.h"
#include "ui/hud/LevelWidget.h"

namespace Rampart::UI::Hud {

void ConstructorUIHandler::Init(Corvane::Rampart::Core::Level& level) {
    if (LevelWidget* number = _levelWidget.Get()) {
        number->UpdateView();
    }
    if (LevelProgressionWidget* progression = _levelProgressionWidget.Get()) {
        progression->UpdateView();
    }
    if (Constructor::LevelPatternWidget* waves = _levelPatternWidget.Get()) {
        const Corvane::Rampart::Core::Fighting::FightManager* fight = level.FightManager();
        waves->SetWavesManager(fight != nullptr ? fight->WavesManager() : nullptr);
        waves->UpdateView();
    }
}

void ConstructorUIHandler::Activate() {
    if (Constructor::UpgradeTowerButton* upgrade = _upgradeButton.Get()) {
        upgrade->Activate();
    }
}

} // namespace Rampart::UI::Hud
