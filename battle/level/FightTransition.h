#pragma once
// `FightTransition`: the end of the level's transition to the fight. When the level
// enters its transition (its OnTransitionStarted, wired in the level scene's builder),
// the view leaves the build camera for the fight camera: the build camera goes off and
// the fight camera on, and the main camera's rig brain blends from one to the other.
// After `_duration` seconds of game time, and once that blend is over, the level's fight
// stage starts (`Level::StartFight`), once per transition. A level that has left its
// transition by then (its tower fell, or something else started the fight) is left as it
// is.
//
// Lifetimes: the level and the cameras are followed by reference; the move ends with
// this component.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <string>

namespace Engine {
class VirtualCamera;
}

namespace Corvane::Rampart::Core {

class Level;

class FightTransition final : public Engine::Behaviour {
public:
    // Set in the builder. Either camera may be empty: the view then stays where it is.
    Engine::Ref<Level> _level;
    Engine::Ref<Engine::VirtualCamera> _buildCamera;
    Engine::Ref<Engine::VirtualCamera> _fightCamera;
    // Seconds of game time the move lasts at least; as long as the brain's own blend.
    float _duration = 2.0f;

    // Switches the cameras and starts the move; nothing while a move runs.
    void Begin();
    bool IsMoving() const { return _routine.IsRunning(); }

    std::string TypeName() const override { return "FightTransition"; }

private:
    Engine::Routine MoveToFight();

    Engine::RoutineHandle _routine;
};

} // namespace Corvane::Rampart::Core
