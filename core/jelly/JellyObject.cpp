/*
 * Runs a mesh as a set of independent damped springs. Awake finds the filter, Start takes its mesh
 * and builds one spring per vertex, and Update steps the springs and writes their positions back.
 * Collisions change velocities alone, so a hit shows on the mesh at the next step. The spring list
 * and the position buffer share their indices and are rebuilt together.
 */
#include "core/jelly/JellyObject.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/time/Time.h"

namespace Rampart::Core::Jelly {

void JellyObject::Awake() {
    _meshFilter = Engine::Ref<Engine::MeshFilter>(GetSceneObject().GetComponent<Engine::MeshFilter>());
}

void JellyObject::Start() {
    Engine::MeshFilter* filter = _meshFilter.Get();
    _mesh = filter ? filter->GetMesh() : nullptr;
    if (!_mesh) {
        // Stays inert rather than stepping vertices it does not have.
        Engine::ContractFailed("JellyObject on '{}': needs a mesh filter with a mesh on the same object",
                               GetSceneObject().Name());
        return;
    }
    GetVertuces();
}

void JellyObject::GetVertuces() {
    _jellyVertices.clear();
    _currentMeshVertices.clear();
    if (!_mesh) {
        return;
    }
    const std::vector<Engine::Vector3>& vertices = _mesh->Vertices();
    _jellyVertices.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        _jellyVertices.emplace_back(static_cast<int>(i), vertices[i], vertices[i]);
    }
    // Copying the vertices gives the buffer the same length as the spring list, which lets
    // UpdateVertices write to it by index.
    _currentMeshVertices = vertices;
}

void JellyObject::Update() {
    UpdateVertices(Engine::Time::DeltaTime());
}

void JellyObject::UpdateVertices(float deltaTime) {
    if (!_mesh) {
        return;
    }
    for (size_t i = 0; i < _jellyVertices.size(); ++i) {
        JellyVertex& vertex = _jellyVertices[i];
        // Velocity is settled before the move, so the position uses this frame's velocity. With
        // BounceSpeed 20, Stiffness 5, 0.02 s and a displacement of 0.5, the velocity goes from 0
        // to -0.2, damping makes it -0.18, and the vertex moves by -0.0036.
        vertex.UpdateVelocity(BounceSpeed, deltaTime);
        vertex.Settle(Stiffness, deltaTime);
        vertex.Integrate(deltaTime);
        _currentMeshVertices[i] = vertex.CurrentVertexPosition();
    }
    // Same size as before: the mesh reuses its storage.
    _mesh->SetVertices(_currentMeshVertices);
    // Bounds and normals depend on the positions, so they are recalculated after the new vertices
    // are set.
    _mesh->RecalculateBounds();
    _mesh->RecalculateNormals();
}

void JellyObject::ApplyPressureToPoint(Engine::Vector3 point, float pressure) {
    const Engine::Transform& transform = GetTransform();
    float deltaTime = Engine::Time::DeltaTime();
    for (JellyVertex& vertex : _jellyVertices) {
        vertex.ApplyPressureToVertex(transform, point, pressure, deltaTime);
    }
}

void JellyObject::OnCollisionEnter(const Engine::Collision& collision) {
    // Each contact pushes the whole vertex list, so the pushes of several contacts add up.
    for (const Engine::ContactPoint& contact : collision.Contacts) {
        // Slightly past the contact, so the vertices under it move too.
        ApplyPressureToPoint(contact.Point + contact.Point * 0.1f, FallForce);
    }
}

} // namespace Rampart::Core::Jelly
