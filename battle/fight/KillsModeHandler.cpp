#include "battle/fight/KillsModeHandler.h"

#include <utility>

namespace Corvane::Rampart::Core::Fighting::FightModes {

KillsModeHandler::KillsModeHandler(Engine::Ref<::Rampart::Battle::Tower::Tower> tower)
    : FightModeHandler(std::move(tower)) {}

void KillsModeHandler::PrepareForMode() {
    PrepareTower();
}

void KillsModeHandler::Start() {
    StartTowerAttack();
}

void KillsModeHandler::Stop() {
    StopTowerAttack();
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
