#pragma once
// `CollisionStayTrigger`: processes the other collider of each solid contact that
// goes on over a step, only while the component is enabled (contacts reach disabled components too).

#include "core/triggers/PhysicalTrigger.h"
#include "engine/physics/Collision.h"

namespace Rampart::Core::Triggers {

class CollisionStayTrigger : public PhysicalTrigger {
public:
    void OnCollisionStay(const Engine::Collision& collision) override {
        if (IsEnabled() && collision.Collider) {
            Process(*collision.Collider);
        }
    }

    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

    std::string TypeName() const override { return "CollisionStayTrigger"; }
};

} // namespace Rampart::Core::Triggers
