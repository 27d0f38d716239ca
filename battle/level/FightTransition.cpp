#include "battle/level/FightTransition.h"

#include "battle/level/Level.h"
#include "engine/camera/Camera.h"
#include "engine/rig/RigBrain.h"
#include "engine/rig/VirtualCamera.h"

namespace Corvane::Rampart::Core {

namespace {

// The view is still on its way while the main camera's brain blends; a scene without
// one has no move to wait for.
bool ViewIsMoving() {
    Engine::Camera* main = Engine::Camera::Main();
    const Engine::RigBrain* brain = main != nullptr ? main->GetComponent<Engine::RigBrain>() : nullptr;
    return brain != nullptr && brain->IsBlending();
}

} // namespace

void FightTransition::Begin() {
    if (IsMoving()) {
        return;
    }
    if (Engine::VirtualCamera* build = _buildCamera.Get()) {
        build->SetEnabled(false);
    }
    if (Engine::VirtualCamera* fight = _fightCamera.Get()) {
        fight->SetEnabled(true);
    }
    _routine = StartCoroutine(MoveToFight());
}

Engine::Routine FightTransition::MoveToFight() {
    co_await Engine::WaitForSeconds(_duration);
    // The brain takes up the fight camera in the late update after the switch.
    Engine::WaitWhile moving(&ViewIsMoving);
    co_await moving;
    Level* level = _level.Get();
    if (level != nullptr && level->CurrentStage() == LevelStage::Transition) {
        level->StartFight();
    }
}

} // namespace Corvane::Rampart::Core
