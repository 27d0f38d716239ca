#pragma once
// `DeformationObject`: dents its mesh where something hits it. Each contact pushes the
// working vertices near the hit point inward, never a vertex that has already moved its
// full allowance from where it started. The mesh is the object's own copy, so other
// objects that share the look stay whole.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Rampart::Core::Motion {

class DeformationObject : public Engine::Behaviour {
public:
    // Metres a vertex may move from its start in all.
    float maxDeform = 0.1f;
    float damageFalloff = 1.0f;
    // Metres around the hit point.
    float _deformRadius = 1.0f;
    float _damageMultiplay = 1.0f;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    // Dents the mesh around a world `point`.
    void AddDepresion(Engine::Vector3 point, float radius, float multiplier);

    const std::vector<Engine::Vector3>& StartingVertices() const { return startingVerticies; }
    const std::vector<Engine::Vector3>& MeshVertices() const { return meshVerticies; }

    std::string TypeName() const override { return "DeformationObject"; }

private:
    Engine::Ref<Engine::MeshFilter> filter;
    std::shared_ptr<Engine::Mesh> _mesh;
    std::vector<Engine::Vector3> startingVerticies;
    std::vector<Engine::Vector3> meshVerticies;
};

} // namespace Rampart::Core::Motion
