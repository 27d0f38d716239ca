/*
 * Steps a transform toward movePoint each frame until isFinished is set. StartMoveToPoint begins a
 * move or redirects one under way, and ReturnBack reuses it with the position saved in Start, so
 * Start must have run first.
 */
#include "core/motion/MoveToPoint.h"

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Rampart::Core::Motion {

void MoveToPoint::Start() {
    initPosition = GetTransform().LocalPosition();
    // A zero movePoint means no move was set up beforehand; the origin can still be reached
    // through StartMoveToPoint.
    if (movePoint != Engine::Vector3{0.0f, 0.0f, 0.0f}) {
        isFinished = false;
    }
}

void MoveToPoint::Update() {
    if (isFinished) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    // Speed 5 at a 0.02 s frame gives a step of 0.1.
    float step = speed * Engine::Time::DeltaTime();
    if (isNeedUseLocalCoords) {
        transform.SetLocalPosition(Engine::Vector3::MoveTowards(transform.LocalPosition(), movePoint, step));
    } else {
        transform.SetPosition(Engine::Vector3::MoveTowards(transform.Position(), movePoint, step));
    }
    if (Engine::Vector3::Distance(transform.Position(), movePoint) < ArrivalDistance) {
        isFinished = true;
    }
}

void MoveToPoint::StartMoveToPoint(Engine::Vector3 point, float moveSpeed, bool useLocalCoords) {
    movePoint = point;
    speed = moveSpeed;
    isNeedUseLocalCoords = useLocalCoords;
    isFinished = false;
}

void MoveToPoint::ReturnBack(float moveSpeed) {
    StartMoveToPoint(initPosition, moveSpeed, true);
}

} // namespace Rampart::Core::Motion
