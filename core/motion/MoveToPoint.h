#pragma once
// `MoveToPoint`: moves its object straight to a point at a steady speed and stops once
// it is within 0.86 m of it, measured in world space; it can be sent back to where it
// stood at its first frame.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::Motion {

class MoveToPoint : public Engine::Behaviour {
public:
    // How near, in metres, counts as arrived.
    static constexpr float ArrivalDistance = 0.86f;

    // The local position at the first frame.
    Engine::Vector3 initPosition;
    Engine::Vector3 movePoint;
    // Metres per second.
    float speed = 5.0f;
    bool isFinished = true;
    // Move the local position (true) or the world position toward the point.
    bool isNeedUseLocalCoords = true;

    void Start() override;
    void Update() override;

    void StartMoveToPoint(Engine::Vector3 point, float moveSpeed, bool useLocalCoords);
    // Back to initPosition, in local coordinates.
    void ReturnBack(float moveSpeed);

    std::string TypeName() const override { return "MoveToPoint"; }
};

} // namespace Rampart::Core::Motion
