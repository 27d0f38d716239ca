/*
 * Gives every fight mode its tower half; the tower is looked up afresh on each call, so one that
 * has died is skipped while the mode goes on.
 */
#include "battle/fight/FightModeHandler.h"

#include "battle/tower/Tower.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

FightModeHandler::FightModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower)
    : _tower(std::move(tower)) {}

::Rampart::Battle::Tower::Tower* FightModeHandler::PlayerTower() const {
    return _tower.Get();
}

void FightModeHandler::PrepareTower() {
    if (auto* tower = _tower.Get()) {
        tower->PrepareForFight();
    }
}

void FightModeHandler::StartTowerAttack() {
    if (auto* tower = _tower.Get()) {
        tower->StartAttack();
    }
    // Set even without a tower, so a mode's countdown does not depend on the tower.
    _inProcess = true;
}

void FightModeHandler::StopTowerAttack() {
    if (auto* tower = _tower.Get()) {
        tower->StopAttack();
    }
    _inProcess = false;
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
