/*
 * Advances one mesh vertex as a damped spring, in small steps that share its velocity. Pressure,
 * pull and damping change the velocity, and Integrate alone then moves the position, so it belongs
 * last in a frame.
 */
#include "core/jelly/JellyVertex.h"

#include "engine/objects/Transform.h"

#include <cmath>

namespace Rampart::Core::Jelly {

JellyVertex::JellyVertex(int vertexIndex, Engine::Vector3 initialVertexPosition,
                         Engine::Vector3 currentVertexPosition, Engine::Vector3 currentVertexVelocity)
    : _verticeIndex(vertexIndex), _initialVertexPosition(initialVertexPosition),
      _currentVertexPosition(currentVertexPosition) {
    (void)currentVertexVelocity;
}

void JellyVertex::UpdateVelocity(float bounceSpeed, float deltaTime) {
    _currentVelocity = _currentVelocity - GetCurrentDisplacement() * (bounceSpeed * deltaTime);
}

void JellyVertex::Settle(float stiffness, float deltaTime) {
    _currentVelocity = _currentVelocity * (1.0f - stiffness * deltaTime);
}

void JellyVertex::Integrate(float deltaTime) {
    _currentVertexPosition = _currentVertexPosition + _currentVelocity * deltaTime;
}

void JellyVertex::ApplyPressureToVertex(const Engine::Transform& transform, Engine::Vector3 position,
                                        float pressure, float deltaTime) {
    // The contact comes in world space and the vertex is stored in local space, so the point is
    // converted before subtracting.
    Engine::Vector3 away = _currentVertexPosition - transform.InverseTransformPoint(position);
    float distanceSquared = away.x * away.x + away.y * away.y + away.z * away.z;
    float distance = std::sqrt(distanceSquared);
    // Guards the division by distance below. The negated test also turns away a NaN distance.
    if (!(distance > 0.00001f)) {
        return;
    }
    // At distance 2, pressure 10 over 0.02 s gives 10 / 5 * 0.02 = 0.04 of added speed, since away
    // / distance has length 1.
    float push = pressure / (1.0f + distanceSquared) * deltaTime;
    _currentVelocity = _currentVelocity + away * (push / distance);
}

} // namespace Rampart::Core::Jelly
