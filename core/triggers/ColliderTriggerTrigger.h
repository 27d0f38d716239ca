#pragma once
// `ColliderTriggerTrigger`: the base of the triggers that react to colliders entering,
// staying in or leaving a trigger volume. They act whether the component is enabled or
// not; switching them off switches their collider off. With no collider set, the one on
// the same object is taken on first use and made a trigger.
//
// The engine tells a component of trigger contacts of any collider of its object, so an
// object should carry one trigger collider for these components.

#include "core/triggers/PhysicalTrigger.h"
#include "engine/physics/Collider.h"

namespace Rampart::Core::Triggers {

class ColliderTriggerTrigger : public PhysicalTrigger {
public:
    // Set in the builder; may be empty.
    Engine::Ref<Engine::Collider> TriggerCollider;

    void Enable() override { SwitchCollider(true); }
    void Disable() override { SwitchCollider(false); }

protected:
    ColliderTriggerTrigger() = default;

    // The collider, taken from this object (and made a trigger) when none is set; null
    // when the object has none.
    Engine::Collider* UsedCollider() {
        if (!TriggerCollider.IsAlive()) {
            if (Engine::Collider* own = GetSceneObject().GetComponent<Engine::Collider>()) {
                own->SetIsTrigger(true);
                TriggerCollider = Engine::Ref<Engine::Collider>(own);
            }
        }
        return TriggerCollider.Get();
    }

private:
    void SwitchCollider(bool enabled) {
        if (Engine::Collider* collider = UsedCollider()) {
            collider->SetEnabled(enabled);
        }
    }
};

class ColliderTriggerEnterTrigger : public ColliderTriggerTrigger {
public:
    void Awake() override {
        if (Engine::Collider* collider = UsedCollider()) {
            collider->SetIsTrigger(true);
        }
    }
    void OnTriggerEnter(Engine::Collider& other) override { Process(other); }
    std::string TypeName() const override { return "ColliderTriggerEnterTrigger"; }
};

class ColliderTriggerExitTrigger : public ColliderTriggerTrigger {
public:
    void OnTriggerExit(Engine::Collider& other) override { Process(other); }
    std::string TypeName() const override { return "ColliderTriggerExitTrigger"; }
};

class ColliderTriggerStayTrigger : public ColliderTriggerTrigger {
public:
    void OnTriggerStay(Engine::Collider& other) override { Process(other); }
    std::string TypeName() const override { return "ColliderTriggerStayTrigger"; }
};

} // namespace Rampart::Core::Triggers
