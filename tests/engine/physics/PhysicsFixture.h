/*
 * Creates a scene object, places it and adds one shape component, then hands back the collider,
 * from which a test reaches the object, its layer or a new body. The Make helpers add no
 * Rigidbody, so a test adds one itself where something has to move. Time advances by one shared
 * fixed step, either through physics alone or through whole frames. What happened is then read
 * from the journal, from the listener's saved fields, or by turning a query's result array into a
 * list of names that one assertion can compare.
 */
#pragma once
// A headless engine with one scene for physics tests, helpers that build colliders and
// bodies, and a listener component that writes every contact callback it hears into the
// shared journal as "object.Callback(other)".

#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace RampartTests {

// Collision callbacks save their data in the Last fields and then write the journal line. Trigger
// callbacks bring just the other collider, so they write the line and leave the fields as the last
// collision set them.
class ContactListener : public Engine::Behaviour {
public:
    // The last collision heard, copied out of the callback.
    Engine::Collider* LastOther = nullptr;
    Engine::Vector3 LastRelativeVelocity;
    Engine::Vector3 LastImpulse;
    std::vector<Engine::ContactPoint> LastContacts;

    void OnCollisionEnter(const Engine::Collision& collision) override {
        Note("OnCollisionEnter", collision);
    }
    void OnCollisionStay(const Engine::Collision& collision) override { Note("OnCollisionStay", collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Note("OnCollisionExit", collision); }
    void OnTriggerEnter(Engine::Collider& other) override { Note("OnTriggerEnter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Note("OnTriggerStay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Note("OnTriggerExit", other); }

private:
    // Enter, stay and exit all pass through here and overwrite the same fields, so values from an
    // enter must be read before a later stay or exit arrives.
    void Note(const char* callback, const Engine::Collision& collision) {
        LastOther = collision.Collider;
        LastRelativeVelocity = collision.RelativeVelocity;
        LastImpulse = collision.Impulse;
        LastContacts.assign(collision.Contacts.begin(), collision.Contacts.end());
        Note(callback, *collision.Collider);
    }
    void Note(const char* callback, Engine::Collider& other) {
        // A listener on "Crate" that begins to touch "Floor" writes
        // "Crate.OnCollisionEnter(Floor)". Give objects distinct names, or their lines cannot be
        // told apart.
        Journal().push_back(Name() + "." + callback + "(" + other.Name() + ")");
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    // Fifty steps make one second. Tests derive their step counts and limits from this, so
    // changing it shifts fall times and slide distances.
    static constexpr float Step = 0.02f;

    Engine::SceneObject& MakeObject(const std::string& name, Engine::Vector3 position,
                                    Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
        // The position is a world position even under a parent: a child placed at z = 15 below a
        // parent at z = 20 ends up at 15, not 35.
        object.GetTransform().SetPosition(position);
        return object;
    }

    Engine::BoxCollider& MakeBox(const std::string& name, Engine::Vector3 position,
                                 Engine::Vector3 size = Engine::Vector3::One(),
                                 Engine::SceneObject* parent = nullptr) {
        auto& box = MakeObject(name, position, parent).AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    Engine::SphereCollider& MakeSphere(const std::string& name, Engine::Vector3 position, float radius = 0.5f,
                                       Engine::SceneObject* parent = nullptr) {
        auto& sphere = MakeObject(name, position, parent).AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }

    // A wide static floor whose top is at y = 0.
    Engine::BoxCollider& MakeFloor() { return MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

    void Simulate(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            Engine::Physics::Simulate(Step);
        }
    }

    // Whole frames of one fixed step each, for what waits for the end of a frame.
    void StepFrames(int count = 1) { Frames(count, Step); }

    // Pass the count the query returned, not the buffer's capacity, because the collider of each
    // counted entry is dereferenced.
    std::vector<std::string> Names(const Engine::RaycastHit* hits, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(hits[i].Collider->Name());
        }
        return names;
    }

    std::vector<std::string> Names(Engine::Collider* const* colliders, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(colliders[i]->Name());
        }
        return names;
    }
};

} // namespace RampartTests
