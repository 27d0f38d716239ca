/*
 * Dents a mesh at collision contacts by moving vertices in a working copy and uploading that copy.
 * Start takes the mesh and two copies of its vertices: one stays as the reference for how far a
 * vertex has moved, the other gathers the dents of successive hits. Without a mesh, collisions
 * change nothing.
 */
#include "core/motion/DeformationObject.h"

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Rampart::Core::Motion {

void DeformationObject::Awake() {
    filter = Engine::Ref<Engine::MeshFilter>(GetComponent<Engine::MeshFilter>());
}

void DeformationObject::Start() {
    Engine::MeshFilter* meshFilter = filter.Get();
    _mesh = meshFilter ? meshFilter->GetMesh() : nullptr;
    if (!_mesh) {
        return;
    }
    startingVerticies = _mesh->Vertices();
    meshVerticies = startingVerticies;
}

void DeformationObject::OnCollisionEnter(const Engine::Collision& collision) {
    for (const Engine::ContactPoint& contact : collision.Contacts) {
        AddDepresion(contact.Point, _deformRadius, _damageMultiplay);
    }
}

void DeformationObject::AddDepresion(Engine::Vector3 point, float radius, float multiplier) {
    // A mesh swapped since the first frame no longer matches the copies kept of it.
    if (!_mesh || !(radius > 0.0f) || _mesh->VertexCount() != static_cast<int>(meshVerticies.size())) {
        return;
    }
    // Contacts arrive in world space while the vertices are in the object's local space, so the
    // point is converted once before the loop.
    Engine::Vector3 local = GetTransform().InverseTransformPoint(point);
    for (size_t i = 0; i < meshVerticies.size(); ++i) {
        Engine::Vector3& vertex = meshVerticies[i];
        float distance = Engine::Vector3::Distance(vertex, local);
        if (distance >= radius || Engine::Vector3::Distance(vertex, startingVerticies[i]) >= maxDeform) {
            continue;
        }
        // With radius 1 and damageFalloff 1, a vertex 0.25 away gets 0.75. The radius check above
        // keeps this division from being by zero.
        float falloff = 1.0f - (distance / radius) * damageFalloff;
        // At falloff 0.75, a local x of 0.05 takes 0.0375 off the vertex, while 0.4 gives 0.3 and
        // is clamped to the default maxDeform of 0.1, both before the multiplier.
        vertex.x -= Engine::Mathf::Clamp(local.x * falloff, 0.0f, maxDeform) * multiplier;
        vertex.y -= Engine::Mathf::Clamp(local.y * falloff, 0.0f, maxDeform) * multiplier;
        vertex.z -= Engine::Mathf::Clamp(local.z * falloff, 0.0f, maxDeform) * multiplier;
    }
    _mesh->SetVertices(meshVerticies);
}

} // namespace Rampart::Core::Motion
