#pragma once
// `PhysicsMaterialSetter`: puts one physics material on a list of colliders (the
// build-mode surfaces of tower blocks and connectors), when scene wiring asks.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"

#include <memory>
#include <string>
#include <vector>

namespace Rampart::Core::Timers {

class PhysicsMaterialSetter : public Engine::Behaviour {
public:
    // Set in the editor; a null material gives the colliders the default surface.
    std::shared_ptr<Engine::PhysicsMaterial> Material;
    std::vector<Engine::Ref<Engine::Collider>> Colliders;

    // Colliders = every collider on this object and its children, active or not (what
    // the editor fills in when the component is reset).
    void Setup();
    // Every live collider of the list, in order, takes the material.
    void SetMaterial();

    std::string TypeName() const override { return "PhysicsMaterialSetter"; }
};

} // namespace Rampart::Core::Timers
