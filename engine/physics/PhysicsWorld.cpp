#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {
namespace {

// Bullet asks this for every child of a compound against the shape it meets. The
// broadphase has passed the pair of objects already; this is where a body's colliders on
// different layers are filtered one by one.
bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* colliderA = static_cast<const ColliderState*>(a->getUserPointer());
    const auto* colliderB = static_cast<const ColliderState*>(b->getUserPointer());
    // Shapes of other Bullet worlds (a benchmark's own) carry no state.
    if (!colliderA || !colliderB || colliderA->World != colliderB->World) {
        return true;
    }
    return colliderA->World->LayersCollide(colliderA->Layer, colliderB->Layer);
}

// Below this relative speed along the surface (m/s) a new contact point counts as at
// rest and grips with the static friction.
constexpr float SlidingSpeed = 0.05f;

const PhysicsMaterial& SurfaceOf(const ColliderState& collider) {
    const auto& material = collider.Owner->SharedMaterial();
    return material ? *material : PhysicsMaterial::Default();
}

btVector3 PointVelocity(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

// Bullet calls this as each contact point begins, with the wrappers of the two shapes
// that touch: a compound's wrapper carries the child shape, whose user pointer is the
// collider, so every collider of a body keeps its own surface.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int, int,
                     const btCollisionObjectWrapper* wrapB, int, int) {
    const auto* colliderA = static_cast<const ColliderState*>(wrapA->getCollisionShape()->getUserPointer());
    const auto* colliderB = static_cast<const ColliderState*>(wrapB->getCollisionShape()->getUserPointer());
    // Shapes of other Bullet worlds (a benchmark's own) carry no state.
    if (!colliderA || !colliderB || colliderA->World != colliderB->World) {
        return false;
    }
    const PhysicsMaterial& surfaceA = SurfaceOf(*colliderA);
    const PhysicsMaterial& surfaceB = SurfaceOf(*colliderB);
    btVector3 relative = PointVelocity(*wrapA->getCollisionObject(), point.getPositionWorldOnA()) -
                         PointVelocity(*wrapB->getCollisionObject(), point.getPositionWorldOnB());
    btVector3 along = relative - point.m_normalWorldOnB * relative.dot(point.m_normalWorldOnB);
    bool sliding = along.length2() > SlidingSpeed * SlidingSpeed;
    point.m_combinedFriction = PhysicsMaterial::Combine(
        sliding ? surfaceA.DynamicFriction() : surfaceA.StaticFriction(), surfaceA.FrictionCombine(),
        sliding ? surfaceB.DynamicFriction() : surfaceB.StaticFriction(), surfaceB.FrictionCombine());
    point.m_combinedRestitution = PhysicsMaterial::Combine(surfaceA.Bounciness(), surfaceA.BounceCombine(),
                                                           surfaceB.Bounciness(), surfaceB.BounceCombine());
    return true;
}

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : _world(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return _world.ShouldPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                 *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld& _world;
};

} // namespace

bool RigidbodyState::Kinematic() const {
    return Owner->IsKinematic();
}

bool RigidbodyState::DetectsCollisions() const {
    return Owner->DetectCollisions();
}

Vector3 RigidbodyState::ContactVelocity() const {
    return Dynamic() ? VelocityBeforeStep : FromBullet(Body->getLinearVelocity());
}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : _queries(*this), _contacts(*this) {
    settings.Validate("physics settings");
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _bullet = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                        _configuration.get());
    _pairFilter = std::make_unique<PairFilter>(*this);
    _bullet->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gContactAddedCallback = &CombineSurfaces;

    _gravity = settings.Gravity;
    _bullet->setGravity(ToBullet(_gravity));
    _queriesHitTriggers = settings.QueriesHitTriggers;
    _autoSyncTransforms = settings.AutoSyncTransforms;
    for (const PhysicsLayer& layer : settings.Layers) {
        _layerNames[static_cast<size_t>(layer.Index)] = layer.Name;
    }
    _collisionMasks.fill(~0u);
    for (const PhysicsLayerPair& pair : settings.IgnoredCollisions) {
        int a = NameToLayer(pair.A);
        int b = NameToLayer(pair.B);
        _collisionMasks[static_cast<size_t>(a)] &= ~LayerBit(b);
        _collisionMasks[static_cast<size_t>(b)] &= ~LayerBit(a);
    }
    _colliders.reserve(256);
    _bodies.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Every component leaves the world before its runtime's scenes are gone; whatever is
    // left (a component torn down without its callbacks) is let go here, Bullet first.
    while (!_joints.empty()) {
        Unregister(*_joints.back()->Owner);
    }
    while (!_colliders.empty()) {
        Unregister(*_colliders.back()->Owner);
    }
    while (!_bodies.empty()) {
        Unregister(*_bodies.back()->Owner);
    }
    _bullet.reset();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _bullet->setGravity(ToBullet(gravity));
    // The world passes gravity to awake bodies only; sleeping ones would wake with the old.
    for (RigidbodyState* body : _bodies) {
        if (body->Owner->UseGravity() && body->Dynamic()) {
            body->Body->setGravity(ToBullet(gravity));
            body->Body->activate(true);
        }
    }
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    for (size_t i = 0; i < _layerNames.size(); ++i) {
        if (_layerNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    static const std::string unnamed;
    return layer >= 0 && layer < 32 ? _layerNames[static_cast<size_t>(layer)] : unnamed;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    uint32_t& maskA = _collisionMasks[static_cast<size_t>(layerA)];
    uint32_t& maskB = _collisionMasks[static_cast<size_t>(layerB)];
    bool ignoredNow = (maskA & LayerBit(layerB)) == 0;
    if (ignoredNow == ignore) {
        return;
    }
    maskA = ignore ? maskA & ~LayerBit(layerB) : maskA | LayerBit(layerB);
    maskB = ignore ? maskB & ~LayerBit(layerA) : maskB | LayerBit(layerA);
    // Pairs are filtered when they form; the ones standing must form again.
    btCollisionObjectArray& objects = _bullet->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        RefreshPairs(*objects[i]);
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return (_collisionMasks[static_cast<size_t>(layerA)] & LayerBit(layerB)) != 0;
}

bool PhysicsWorld::LayerSetsCollide(uint32_t layersA, uint32_t layersB) const {
    for (uint32_t rest = layersA; rest != 0; rest &= rest - 1) {
        if (_collisionMasks[static_cast<size_t>(std::countr_zero(rest))] & layersB) {
            return true;
        }
    }
    return false;
}

ProxyKind PhysicsWorld::KindOf(const btCollisionObject& object) {
    int kind = object.getUserIndex();
    return kind >= static_cast<int>(ProxyKind::StaticCollider) && kind <= static_cast<int>(ProxyKind::Body)
               ? static_cast<ProxyKind>(kind)
               : ProxyKind::None;
}

ColliderState* PhysicsWorld::ColliderAt(const btCollisionObject* object, int childIndex) const {
    if (!object) {
        return nullptr;
    }
    switch (KindOf(*object)) {
    case ProxyKind::StaticCollider:
    case ProxyKind::Trigger:
        return static_cast<ColliderState*>(object->getUserPointer());
    case ProxyKind::Body: {
        const auto* body = static_cast<const RigidbodyState*>(object->getUserPointer());
        const auto count = static_cast<int>(body->Solids.size());
        if (childIndex >= 0 && childIndex < count) {
            return body->Solids[static_cast<size_t>(childIndex)];
        }
        return childIndex < 0 && count == 1 ? body->Solids.front() : nullptr;
    }
    case ProxyKind::None:
        break;
    }
    return nullptr;
}

bool PhysicsWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    struct Side {
        const RigidbodyState* Body = nullptr;
        uint32_t Layers = 0;
        bool Trigger = false;
        bool Dynamic = false;
        bool Detects = true;
    };
    auto describe = [](const btCollisionObject& object, Side& side) {
        switch (KindOf(object)) {
        case ProxyKind::StaticCollider:
        case ProxyKind::Trigger: {
            const auto* collider = static_cast<const ColliderState*>(object.getUserPointer());
            side.Body = collider->Body;
            side.Layers = LayerBit(collider->Layer);
            side.Trigger = collider->Trigger;
            side.Detects = !collider->Body || collider->Body->DetectsCollisions();
            return true;
        }
        case ProxyKind::Body: {
            const auto* body = static_cast<const RigidbodyState*>(object.getUserPointer());
            side.Body = body;
            side.Layers = body->LayerBits;
            side.Dynamic = body->Dynamic();
            side.Detects = body->DetectsCollisions();
            return true;
        }
        case ProxyKind::None:
            break;
        }
        return false;
    };
    Side sideA, sideB;
    if (!describe(a, sideA) || !describe(b, sideB)) {
        return false;
    }
    // The parts of one body never meet; a body that detects nothing meets nothing.
    if ((sideA.Body && sideA.Body == sideB.Body) || !sideA.Detects || !sideB.Detects) {
        return false;
    }
    if (!LayerSetsCollide(sideA.Layers, sideB.Layers)) {
        return false;
    }
    // As the phone engine has it: a trigger reports a collider when at least one of the
    // two has a body; solid colliders collide when at least one is a dynamic body.
    if (sideA.Trigger || sideB.Trigger) {
        return sideA.Body || sideB.Body;
    }
    return sideA.Dynamic || sideB.Dynamic;
}

void PhysicsWorld::Simulate(float step) {
    if (_contacts.Delivering()) {
        ContractFailed("Physics::Simulate refused: it was called from inside a contact callback; step from "
                       "FixedUpdate or outside the physics callbacks");
        return;
    }
    if (!(step > 0.0f) || !std::isfinite(step)) {
        ContractFailed("Physics::Simulate refused: the step {0} must be a finite number of seconds above 0",
                       step);
        return;
    }
    SyncTransforms();
    PrepareStep(step);
    _bullet->stepSimulation(step, 0, step);
    // The step moved bodies inside Bullet, and WriteBack tells the transforms of the
    // awake ones only; the next sync looks at everything, as before any step.
    WantSyncWalk();
    WriteBack();
    _contacts.Process(*_dispatcher);
}

void PhysicsWorld::PrepareQuery() {
    if (_autoSyncTransforms) {
        SyncTransforms();
    }
}

void PhysicsWorld::PrepareStep(float step) {
    for (RigidbodyState* state : _bodies) {
        btRigidBody& body = *state->Body;
        state->VelocityBeforeStep = FromBullet(body.getLinearVelocity());
        if (state->Kinematic() || !body.isActive()) {
            state->PendingAngularAcceleration = Vector3::Zero();
            continue;
        }
        const Rigidbody& rigidbody = *state->Owner;
        btVector3 velocity = body.getLinearVelocity() / (1.0f + step * rigidbody.Drag());
        btVector3 spin = body.getAngularVelocity() / (1.0f + step * rigidbody.AngularDrag());
        spin += ToBullet(state->PendingAngularAcceleration) * step;
        state->PendingAngularAcceleration = Vector3::Zero();
        // Frozen axes hold still whatever velocity was set on them.
        body.setLinearVelocity(velocity * body.getLinearFactor());
        body.setAngularVelocity(spin * body.getAngularFactor());
    }
}

void PhysicsWorld::WriteBack() {
    if (_bodiesUnsorted) {
        SortBodies();
    }
    // Parents first: a child body then writes its own world pose over the one its
    // parent's move gave it.
    for (RigidbodyState* state : _bodies) {
        bool write = state->Dynamic() ? state->Body->isActive() : state->Moved;
        state->Moved = false;
        if (!write) {
            continue;
        }
        const btTransform& pose = state->Body->getWorldTransform();
        Transform& transform = state->Owner->GetTransform();
        transform.SetPosition(FromBullet(pose.getOrigin()));
        transform.SetRotation(FromBullet(pose.getRotation()));
        state->Watch.Capture(transform, nullptr);
        for (ColliderState* trigger : state->Triggers) {
            FollowBody(*trigger);
        }
    }
}

} // namespace Engine
