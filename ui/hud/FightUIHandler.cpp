/*
 * Binds the fight's widgets to a level: the reticle to the tower's shooting point, the bar to the
 * waves and the timer to the fight. The fight mode then decides which of the bar and the timer
 * shows.
 */
#include "ui/hud/FightUIHandler.h"

#include "battle/fight/FightManager.h"
#include "battle/fight/FightMode.h"
#include "battle/level/Level.h"
#include "battle/tower/Tower.h"
#include "engine/objects/SceneObject.h"
#include "ui/hud/CrossHairHandler.h"
#include "ui/hud/FightProgressBar.h"
#include "ui/hud/LevelLeftTimeWidget.h"
#include "ui/hud/ShowLook.h"

namespace Rampart::UI::Hud {

void FightUIHandler::Init(Corvane::Rampart::Core::Level& level) {
    using Corvane::Rampart::Core::Levels::WinConditions::FightMode;
    if (CrossHairHandler* crossHair = _crossHairHandler.Get()) {
        const Battle::Tower::Tower* tower = level.Tower();
        // A level without a tower, or a tower without a point, leaves the reticle as it was.
        if (auto* point = tower != nullptr ? tower->ShootingPoint() : nullptr) {
            crossHair->Init(*point);
        }
    }
    Corvane::Rampart::Core::Fighting::FightManager* fight = level.FightManager();
    if (FightProgressBar* bar = _fightProgressBar.Get()) {
        if (auto* waves = fight != nullptr ? fight->WavesManager() : nullptr) {
            bar->Init(*waves);
        }
    }
    const bool moneyTower = fight != nullptr && fight->FightMode() == FightMode::MoneyTower;
    if (moneyTower) {
        if (LevelLeftTimeWidget* time = _levelLeftTime.Get()) {
            time->Init(*fight);
        }
    }
    // Both are set on every Init, so a new level's mode also hides what the last one showed.
    ShowLook(_fightProgressBar, fight != nullptr && fight->FightMode() == FightMode::KillEveryone);
    ShowLook(_levelLeftTime, moneyTower);
}

} // namespace Rampart::UI::Hud
