#pragma once
// `JellyObject`: wobbles the mesh of its own object. Each frame every vertex is
// pulled back toward rest, damped and moved, and the mesh takes the new positions
// (bounds and normals recalculated); each collision that begins pushes the vertices
// away from its contact points. The mesh is this object's own copy (the filter's
// `GetMesh`), so copies of one template wobble apart.

#include "core/jelly/JellyVertex.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Rampart::Core::Jelly {

class JellyObject final : public Engine::Behaviour {
public:
    // Set by the scene builder.
    float BounceSpeed = 0.0f; // spring strength, per second squared
    float FallForce = 0.0f;   // the pressure of a collision
    float Stiffness = 0.0f;   // damping, per second

    // Valid after start; empty when the object has no mesh.
    const std::vector<JellyVertex>& JellyVertices() const { return _jellyVertices; }
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _mesh; }

    // Pushes every vertex away from the world point.
    void ApplyPressureToPoint(Engine::Vector3 point, float pressure);
    // Rebuilds the rest state from the mesh's current vertices.
    void GetVertuces();
    // One frame of the springs over `deltaTime` seconds, written to the mesh.
    void UpdateVertices(float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    std::string TypeName() const override { return "JellyObject"; }

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::vector<JellyVertex> _jellyVertices;
    std::vector<Engine::Vector3> _currentMeshVertices;
};

} // namespace Rampart::Core::Jelly
