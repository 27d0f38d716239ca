#pragma once
// `TriggerBase<T>`: a trigger volume that keeps the T components of the objects inside
// it. A collider that enters and meets every condition adds its T (once, raising
// `ColliderEntered`); the T stays listed while any collider that brought it in is still
// inside, so an object with two colliders leaves when its last one does. A collider that
// left the physics world without an exit (switched off, destroyed) no longer holds its T.
// Nothing else removes entries: a T destroyed inside reads as an empty Ref until its
// colliders leave, so users test the entries they read.

#include "core/behaviours/Multicast.h"
#include "core/triggers/PhysicalCondition.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

namespace Rampart::Core::Triggers {

template <class T>
class TriggerBase : public Engine::Behaviour {
public:
    // Set in the builder; an empty slot is passed over.
    std::vector<PhysicalConditionPtr> Conditions;

    Behaviours::Multicast<TriggerBase> ColliderEntered;

    // The T inside, in the order they came in.
    const std::vector<Engine::Ref<T>>& VisibleObjects() const { return _visibleObjects; }

    virtual bool TryGetComponent(Engine::Collider& collider, T*& component) = 0;

    void OnTriggerEnter(Engine::Collider& other) override {
        for (const PhysicalConditionPtr& condition : Conditions) {
            if (condition && !condition->IsMet(other)) {
                return;
            }
        }
        T* component = nullptr;
        if (!TryGetComponent(other, component) || component == nullptr) {
            return;
        }
        Engine::Ref<T> ref(component);
        Engine::Ref<Engine::Collider> collider(other);
        if (std::find(_holders.begin(), _holders.end(), Holder{collider, ref}) == _holders.end()) {
            _holders.push_back({collider, ref});
        }
        if (std::find(_visibleObjects.begin(), _visibleObjects.end(), ref) != _visibleObjects.end()) {
            return;
        }
        _visibleObjects.push_back(ref);
        ColliderEntered.Raise();
    }

    void OnTriggerExit(Engine::Collider& other) override {
        T* component = nullptr;
        if (!TryGetComponent(other, component) || component == nullptr) {
            return;
        }
        Engine::Ref<T> ref(component);
        Engine::Ref<Engine::Collider> collider(other);
        auto held = std::find(_holders.begin(), _holders.end(), Holder{collider, ref});
        if (held == _holders.end()) {
            return; // it never brought its T in
        }
        _holders.erase(held);
        if (StillHeld(ref)) {
            return;
        }
        auto listed = std::find(_visibleObjects.begin(), _visibleObjects.end(), ref);
        if (listed != _visibleObjects.end()) {
            _visibleObjects.erase(listed);
        }
    }

protected:
    TriggerBase() = default;

private:
    struct Holder {
        Engine::Ref<Engine::Collider> Collider;
        Engine::Ref<T> Component;
        bool operator==(const Holder&) const = default;
    };

    // Whether another collider still inside holds `ref`; holders that left the world
    // without an exit are dropped on the way.
    bool StillHeld(const Engine::Ref<T>& ref) {
        bool held = false;
        std::erase_if(_holders, [&](const Holder& holder) {
            Engine::Collider* collider = holder.Collider.Get();
            if (collider == nullptr || !collider->IsActiveAndEnabled()) {
                return true;
            }
            held = held || holder.Component == ref;
            return false;
        });
        return held;
    }

    std::vector<Engine::Ref<T>> _visibleObjects;
    std::vector<Holder> _holders;
};

} // namespace Rampart::Core::Triggers
