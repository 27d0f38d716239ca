#pragma once
// Internal to engine/physics, a part of the world (PhysicsWorld.h). `ContactTracker`
// turns the contact manifolds of a step into collider pairs and delivers enter, stay and
// exit callbacks by comparing them with the pairs of the step before.
//
// A pair is two colliders (not two bodies): a body with two colliders touching a wall
// makes two pairs. A solid pair counts while its surfaces are within ContactOffset of
// each other; a trigger pair while the shapes overlap. A pair whose collider left the
// world (switched off, its object deactivated or destroyed, made a trigger or solid), or
// whose collider or object is being destroyed, ends silently: no exit, nothing more to
// either side. Callbacks go to every component of the collider's object and, when the
// collider belongs to a body on another object, of the body's object, enabled or not (as
// the phone engine does, so that a switched-off behaviour can switch itself on); a
// component whose object has been deactivated or is being destroyed is skipped.

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace Engine {

class Collider;
class Component;
class PhysicsWorld;
class SceneObject;
struct ColliderState;

class ContactTracker {
public:
    // Metres: solid surfaces closer than this are in contact.
    static constexpr float ContactOffset = 0.01f;

    explicit ContactTracker(PhysicsWorld& world);

    // Reads the manifolds of the step just taken, then delivers its callbacks.
    void Process(btDispatcher& dispatcher);
    bool Delivering() const { return _delivering; }

private:
    enum class Event : uint8_t { Enter, Stay, Exit };

    struct PointData {
        Vector3 Position;
        // From B toward A, where A is the pair's first collider.
        Vector3 NormalTowardA;
        float Separation;
        float Impulse;
    };
    struct RawContact {
        uint64_t KeyA;
        uint64_t KeyB;
        uint32_t Order;
        ColliderState* A;
        ColliderState* B;
        PointData Point;
    };
    struct Pair {
        uint64_t KeyA;
        uint64_t KeyB;
        Ref<Collider> A;
        Ref<Collider> B;
        uint32_t SerialA;
        uint32_t SerialB;
        bool Trigger;
        int FirstPoint;
        int PointCount;
        // B's velocity minus A's.
        Vector3 RelativeVelocity;
        Vector3 ImpulseOnA;
    };
    struct PendingEvent {
        Event Kind;
        // Into _current for enter and stay, into _previous for exit.
        int PairIndex;
    };

    void Collect(btDispatcher& dispatcher);
    void AddManifoldPoints(const btPersistentManifold& manifold, uint32_t& order);
    void BuildPairs();
    void FindEvents();
    void Deliver(const PendingEvent& event);
    // Both colliders still in the world in the life the pair saw, and neither going.
    bool IsLive(const Pair& pair) const;
    void DeliverCollision(Event kind, const Pair& pair, bool toA, const std::vector<PointData>& points);
    // To the components of the collider's object and of its body's object.
    void SendToReceivers(const Pair& pair, bool toA, Event kind, const Collision* collision);
    static void Call(Component& component, Event kind, Collider& other, const Collision* collision);

    PhysicsWorld& _world;
    std::vector<RawContact> _raw;
    std::vector<PointData> _points;
    std::vector<PointData> _previousPoints;
    std::vector<Pair> _current;
    std::vector<Pair> _previous;
    std::vector<PendingEvent> _events;
    std::vector<ContactPoint> _delivery;
    bool _delivering = false;
};

} // namespace Engine
