#pragma once
// `CollisionExitTrigger`: processes the other collider of each solid contact that
// ends, only while the component is enabled (contacts reach disabled components too).

#include "core/triggers/PhysicalTrigger.h"
#include "engine/physics/Collision.h"

namespace Rampart::Core::Triggers {

class CollisionExitTrigger : public PhysicalTrigger {
public:
    void OnCollisionExit(const Engine::Collision& collision) override {
        if (IsEnabled() && collision.Collider) {
            Process(*collision.Collider);
        }
    }

    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

    std::string TypeName() const override { return "CollisionExitTrigger"; }
};

} // namespace Rampart::Core::Triggers
