#pragma once
// Movement and path finding: actors and projectiles move by setting their transform
// each frame, without physics, through one of the movement components on the base
// `MovementBehaviourBase`: `DirectMovementBehaviour` (straight along a direction),
// `MovementByPath` (from point to point as a `PathFinder` gives them, pausing at each)
// and `MovementToTarget` (toward a transform plus an offset, with an arrival event).
// The path finders `Patrolling` (a list of points as a ping-pong, a loop or once) and
// `PathToTarget` (always the target's position) tell the path movement where to go next.
//
// Every step is the speed times the frame's scaled time (capped by the engine), so a
// frame of 0 s moves nothing and a long frame moves far; a mover heading for a point
// stops on it rather than passing it, so that a long frame cannot carry it past its
// point back and forth for ever.
//
// This folder owns those components. It uses the engine's objects, math, time and
// routines and the player marker (app/gamestate). Main thread only.
//
// `MovementBehaviourBase`: the speed, the start and stop every mover answers, and the
// step and turn that the movers toward a point share.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace Rampart::Combat::Movement {

class MovementBehaviourBase : public Engine::Behaviour {
public:
    // Set in the editor: units per second.
    float _speed = 1.0f;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    virtual void StartMove() = 0;
    virtual void StopMove() = 0;

protected:
    MovementBehaviourBase() = default;

    // Moves toward `target` by Speed × the frame's time, stopping on it. The direction
    // of travel, or zero when the mover was within 0.00001 of it.
    Engine::Vector3 StepTowards(Engine::Vector3 target);
    // Turns toward facing `direction` by at most `degreesPerSecond` × the frame's time;
    // a zero direction, which faces nowhere, keeps the rotation.
    void TurnTowards(Engine::Vector3 direction, float degreesPerSecond);
};

} // namespace Rampart::Combat::Movement
