/*
 * Turns Bullet's contact points into sorted collider pairs once per step and tells both sides what
 * began, lasted or ended. Process drives it in a fixed order: points are collected and sorted,
 * grouped into pairs, compared with the previous step's pairs, and only then are callbacks sent.
 * Callbacks can destroy or switch off objects, so pairs hold Refs and serials and are tested again
 * before each call. The current and previous lists swap at the end, which makes this step's pairs
 * the baseline of the next.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/objects/CallbackGuard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

// Instance ids grow with creation and are never reused, so pairs sort in the order their
// colliders were made, whatever became of earlier objects' slots.
uint64_t KeyOf(const Collider& collider) {
    // Going through uint32_t keeps a negative id from being sign-extended: -1 becomes 4294967295,
    // not a full 64-bit value.
    return static_cast<uint64_t>(static_cast<uint32_t>(collider.InstanceId()));
}

// Whether the collider, or the object it is on, or any parent of that object, has been
// asked to go: its pairs are over from then on.
bool IsGoing(const Collider& collider) {
    if (collider.IsDestroying()) {
        return true;
    }
    for (const SceneObject* object = &collider.GetSceneObject(); object != nullptr;
         object = object->Parent()) {
        if (object->IsDestroying()) {
            return true;
        }
    }
    return false;
}

} // namespace

// These are starting capacities, not limits. The lists are cleared or swapped rather than rebuilt,
// so their storage is reused from step to step.
ContactTracker::ContactTracker(PhysicsWorld& world) : _world(world) {
    _raw.reserve(256);
    _points.reserve(256);
    _previousPoints.reserve(256);
    _current.reserve(128);
    _previous.reserve(128);
    _events.reserve(128);
    _delivery.reserve(16);
}

void ContactTracker::Process(btDispatcher& dispatcher) {
    Collect(dispatcher);
    BuildPairs();
    FindEvents();
    // Delivering() answers true only while this loop runs.
    _delivering = true;
    for (const PendingEvent& event : _events) {
        Deliver(event);
    }
    _delivering = false;
    // Must follow delivery, because events index into both lists. A pair that a callback ended is
    // still carried over; if it is gone next step it comes up as an exit, and IsLive then drops it
    // silently.
    _previous.swap(_current);
    _previousPoints.swap(_points);
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    _raw.clear();
    uint32_t order = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // Bullet can keep a manifold for two objects that are merely near each other, with no
        // points in it.
        if (manifold->getNumContacts() > 0) {
            AddManifoldPoints(*manifold, order);
        }
    }
    // std::sort does not keep equal elements in place, so Order breaks ties and the points of one
    // pair stay in the order they were read.
    std::sort(_raw.begin(), _raw.end(), [](const RawContact& a, const RawContact& b) {
        return std::tie(a.KeyA, a.KeyB, a.Order) < std::tie(b.KeyA, b.KeyB, b.Order);
    });
}

void ContactTracker::AddManifoldPoints(const btPersistentManifold& manifold, uint32_t& order) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A body can carry several colliders, so the point's index is passed along with the body
        // to find the one that was touched.
        ColliderState* first = _world.ColliderAt(manifold.getBody0(), point.m_index0);
        ColliderState* second = _world.ColliderAt(manifold.getBody1(), point.m_index1);
        if (!first || !second || first == second) {
            continue;
        }
        bool trigger = first->Trigger || second->Trigger;
        // Bullet also reports points that are still apart. A gap of 0.005 counts for a solid pair
        // but not for a trigger, which needs a distance of zero or less.
        if (point.getDistance() > (trigger ? 0.0f : ContactOffset)) {
            continue;
        }
        // A pair is keyed by its colliders' ids, lower first, so that it sorts the same way
        // every step whatever order Bullet found it in: older collider first.
        uint64_t keyFirst = KeyOf(*first->Owner);
        uint64_t keySecond = KeyOf(*second->Owner);
        bool swapped = keySecond < keyFirst;
        PointData data;
        data.Position = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from its second object toward its first.
        data.NormalTowardA = FromBullet(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        data.Separation = point.getDistance();
        data.Impulse = point.getAppliedImpulse();
        // If first has id 12 and second has id 7, swapped is true: KeyA is 7, KeyB is 12 and A is
        // second. The raw state pointers are used only until BuildPairs has run, before any
        // callback.
        _raw.push_back({swapped ? keySecond : keyFirst, swapped ? keyFirst : keySecond, order++,
                        swapped ? second : first, swapped ? first : second, data});
    }
}

// Sorting has put equal keys side by side, so one pass groups them, and points of one pair that
// came from different manifolds end up in a single pair. Each pair owns a consecutive run of
// _points, starting at FirstPoint.
void ContactTracker::BuildPairs() {
    _current.clear();
    _points.clear();
    for (size_t i = 0; i < _raw.size();) {
        const RawContact& head = _raw[i];
        Pair pair;
        pair.KeyA = head.KeyA;
        pair.KeyB = head.KeyB;
        // The Ref lets delivery notice a collider that has gone; the serial tells a collider that
        // left the world and came back from the one that made this contact.
        pair.A = Ref<Collider>(head.A->Owner);
        pair.B = Ref<Collider>(head.B->Owner);
        pair.SerialA = head.A->Serial;
        pair.SerialB = head.B->Serial;
        pair.Trigger = head.A->Trigger || head.B->Trigger;
        pair.FirstPoint = static_cast<int>(_points.size());
        pair.ImpulseOnA = Vector3::Zero();
        // A static collider has no body and counts as standing still.
        Vector3 velocityA = head.A->Body ? head.A->Body->ContactVelocity() : Vector3::Zero();
        Vector3 velocityB = head.B->Body ? head.B->Body->ContactVelocity() : Vector3::Zero();
        pair.RelativeVelocity = velocityB - velocityA;
        for (; i < _raw.size() && _raw[i].KeyA == pair.KeyA && _raw[i].KeyB == pair.KeyB; ++i) {
            const PointData& point = _raw[i].Point;
            // A trigger pair stores no points, so its PointCount is 0, but the loop still has to
            // step past them to reach the next pair.
            if (!pair.Trigger) {
                _points.push_back(point);
                // Each point's impulse is a scalar along its normal, without friction. Two points
                // of 3 with normal (0, 1, 0) add up to (0, 6, 0).
                pair.ImpulseOnA += point.NormalTowardA * point.Impulse;
            }
        }
        pair.PointCount = static_cast<int>(_points.size()) - pair.FirstPoint;
        _current.push_back(pair);
    }
}

// Walks two lists sorted by the same keys, as in a merge; the smaller key exists on one side only.
// With previous (1,2), (1,4) and current (1,2), (3,5) the events are stay, exit, enter. Both lists
// must therefore keep the order that Collect gave them.
void ContactTracker::FindEvents() {
    _events.clear();
    size_t current = 0;
    size_t previous = 0;
    auto key = [](const Pair& pair) {
        return std::tie(pair.KeyA, pair.KeyB);
    };
    while (current < _current.size() || previous < _previous.size()) {
        bool hasCurrent = current < _current.size();
        bool hasPrevious = previous < _previous.size();
        if (hasCurrent && (!hasPrevious || key(_current[current]) < key(_previous[previous]))) {
            _events.push_back({Event::Enter, static_cast<int>(current++)});
        } else if (hasPrevious && (!hasCurrent || key(_previous[previous]) < key(_current[current]))) {
            _events.push_back({Event::Exit, static_cast<int>(previous++)});
        } else {
            const Pair& now = _current[current];
            const Pair& before = _previous[previous];
            // Another life of a collider, or a collider that turned trigger or solid, is a
            // new pair; the old one ended without an exit.
            bool samePair = now.SerialA == before.SerialA && now.SerialB == before.SerialB &&
                            now.Trigger == before.Trigger;
            _events.push_back({samePair ? Event::Stay : Event::Enter, static_cast<int>(current)});
            ++current;
            ++previous;
        }
    }
}

// A null _state means the collider is out of the world. Exits pass through this test too, so they
// reach only colliders that are both still present in the same life.
bool ContactTracker::IsLive(const Pair& pair) const {
    const Collider* a = pair.A.Get();
    const Collider* b = pair.B.Get();
    return a && b && a->_state && b->_state && a->_state->Serial == pair.SerialA &&
           b->_state->Serial == pair.SerialB && a->_state->World == &_world && !IsGoing(*a) && !IsGoing(*b);
}

void ContactTracker::Deliver(const PendingEvent& event) {
    const bool exit = event.Kind == Event::Exit;
    const Pair& pair = (exit ? _previous : _current)[static_cast<size_t>(event.PairIndex)];
    const std::vector<PointData>& points = exit ? _previousPoints : _points;
    for (bool toA : {true, false}) {
        // Tested again for the second side, since the first side's callbacks may have ended the
        // pair.
        if (!IsLive(pair)) {
            return;
        }
        if (pair.Trigger) {
            SendToReceivers(pair, toA, event.Kind, nullptr);
        } else {
            DeliverCollision(event.Kind, pair, toA, points);
        }
    }
}

void ContactTracker::DeliverCollision(Event kind, const Pair& pair, bool toA,
                                      const std::vector<PointData>& points) {
    // The Refs are dereferenced unchecked, so this may be called only right after IsLive has
    // passed, as Deliver does.
    Collider& self = *(toA ? pair.A : pair.B).Get();
    Collider& other = *(toA ? pair.B : pair.A).Get();
    _delivery.clear();
    if (kind != Event::Exit) {
        for (int i = 0; i < pair.PointCount; ++i) {
            const PointData& point = points[static_cast<size_t>(pair.FirstPoint + i)];
            _delivery.push_back({point.Position, toA ? point.NormalTowardA : -point.NormalTowardA,
                                 point.Separation, &self, &other});
        }
    }
    Collision collision;
    collision.Collider = &other;
    collision.Rigidbody = other.AttachedRigidbody();
    collision.Transform = collision.Rigidbody ? &collision.Rigidbody->GetTransform() : &other.GetTransform();
    collision.SceneObject = &collision.Transform->GetSceneObject();
    // The stored value is B's velocity minus A's, which is already "other minus this" for A. If A
    // rests and B falls at (0, -5, 0), A is told (0, -5, 0) and B (0, 5, 0). On exit it is the
    // value from the last step in which the two touched.
    collision.RelativeVelocity = toA ? pair.RelativeVelocity : -pair.RelativeVelocity;
    if (kind != Event::Exit) {
        collision.Impulse = toA ? pair.ImpulseOnA : -pair.ImpulseOnA;
    }
    // The span views _delivery, which the next delivery refills.
    collision.Contacts = std::span<const ContactPoint>(_delivery.data(), _delivery.size());
    SendToReceivers(pair, toA, kind, &collision);
}

void ContactTracker::SendToReceivers(const Pair& pair, bool toA, Event kind, const Collision* collision) {
    Collider& self = *(toA ? pair.A : pair.B).Get();
    Collider& other = *(toA ? pair.B : pair.A).Get();
    // The second slot stays empty when the body sits on the collider's own object; otherwise its
    // components would be called twice.
    Ref<SceneObject> receivers[2] = {&self.GetSceneObject(), nullptr};
    if (Rigidbody* body = self.AttachedRigidbody();
        body && &body->GetSceneObject() != &self.GetSceneObject()) {
        receivers[1] = &body->GetSceneObject();
    }
    for (const Ref<SceneObject>& receiverRef : receivers) {
        SceneObject* receiver = receiverRef.Get();
        // The count as it was: components added by a callback hear from the next step on.
        const int count = receiver ? receiver->ComponentCount() : 0;
        for (int i = 0; i < count; ++i) {
            // Any callback may have switched the pair's objects off or let them go.
            if (!IsLive(pair)) {
                // Ends the delivery for both receivers, whereas the break below gives up on this
                // object only and goes on to the body's.
                return;
            }
            // Looked up afresh on each turn, because the previous callback may have destroyed the
            // object, deactivated it or removed components, leaving fewer than count.
            receiver = receiverRef.Get();
            if (!receiver || i >= receiver->ComponentCount() || !receiver->ActiveInHierarchy()) {
                break;
            }
            Component& component = receiver->ComponentAt(i);
            if (!component.IsDestroying()) {
                Call(component, kind, other, collision);
            }
        }
    }
}

// A null collision marks a trigger pair, whose callbacks get just the other collider.
void ContactTracker::Call(Component& component, Event kind, Collider& other, const Collision* collision) {
    switch (kind) {
    case Event::Enter:
        if (collision) {
            GuardedCall(component, "OnCollisionEnter", [&] { component.OnCollisionEnter(*collision); });
        } else {
            GuardedCall(component, "OnTriggerEnter", [&] { component.OnTriggerEnter(other); });
        }
        return;
    case Event::Stay:
        if (collision) {
            GuardedCall(component, "OnCollisionStay", [&] { component.OnCollisionStay(*collision); });
        } else {
            GuardedCall(component, "OnTriggerStay", [&] { component.OnTriggerStay(other); });
        }
        return;
    case Event::Exit:
        if (collision) {
            GuardedCall(component, "OnCollisionExit", [&] { component.OnCollisionExit(*collision); });
        } else {
            GuardedCall(component, "OnTriggerExit", [&] { component.OnTriggerExit(other); });
        }
        return;
    }
}

} // namespace Engine
