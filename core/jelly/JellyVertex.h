#pragma once
// Jelly deformation: `JellyObject` wobbles its object's own mesh; each vertex is a
// `JellyVertex`, a damped spring tied to its rest position in the mesh's local
// space. Uses the engine's mesh, mesh filter, transform, time and contacts.

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Rampart::Core::Jelly {

class JellyVertex {
public:
    // The velocity starts at rest; the last argument is accepted for the callers of the
    // phone build and ignored.
    JellyVertex(int vertexIndex, Engine::Vector3 initialVertexPosition, Engine::Vector3 currentVertexPosition,
                Engine::Vector3 currentVertexVelocity = {});

    int VerticeIndex() const { return _verticeIndex; }
    Engine::Vector3 InitialVertexPosition() const { return _initialVertexPosition; }
    Engine::Vector3 CurrentVertexPosition() const { return _currentVertexPosition; }
    Engine::Vector3 CurrentVelocity() const { return _currentVelocity; }

    Engine::Vector3 GetCurrentDisplacement() const { return _currentVertexPosition - _initialVertexPosition; }

    // The spring's pull toward rest over `deltaTime` seconds.
    void UpdateVelocity(float bounceSpeed, float deltaTime);
    // Damping: velocity × (1 - stiffness × deltaTime). A product above 1 flips the
    // velocity each frame; that is the tuning's business, not refused here.
    void Settle(float stiffness, float deltaTime);
    // Moves by the velocity over `deltaTime` seconds.
    void Integrate(float deltaTime);
    // A push away from the world point `position`, falling off as 1 / (1 + d²) with
    // d the distance in the mesh's local space; a vertex on the point gets none.
    void ApplyPressureToVertex(const Engine::Transform& transform, Engine::Vector3 position, float pressure,
                               float deltaTime);

private:
    int _verticeIndex = 0;
    Engine::Vector3 _initialVertexPosition;
    Engine::Vector3 _currentVertexPosition;
    Engine::Vector3 _currentVelocity;
};

} // namespace Rampart::Core::Jelly
