#pragma once
// `CollisionEnterTrigger`: processes the other collider of each solid contact that
// begins, only while the component is enabled (contacts reach disabled components too).

#include "core/triggers/PhysicalTrigger.h"
#include "engine/physics/Collision.h"

namespace Rampart::Core::Triggers {

class CollisionEnterTrigger : public PhysicalTrigger {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override {
        if (IsEnabled() && collision.Collider) {
            Process(*collision.Collider);
        }
    }

    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

    std::string TypeName() const override { return "CollisionEnterTrigger"; }
};

} // namespace Rampart::Core::Triggers
