#include "battle/fight/KillsModeHandler.h"

namespace Corvane::Rampart::Core::Fighting::FightModes {

void KillsModeHandler::PrepareForMode() {}

void KillsModeHandler::Start() {
    SetInProcess(true);
}

void KillsModeHandler::Stop() {
    SetInProcess(false);
}

} // namespace Corvane::Rampart::Core::Fighting::FightModes
