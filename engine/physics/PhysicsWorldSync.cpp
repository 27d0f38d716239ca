// The half of the world that follows the components: registration, which body each
// collider belongs to, and bringing Bullet up to date with the transforms. Stepping,
// pair filtering and settings are in PhysicsWorld.cpp.

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {
namespace {

int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        ++depth;
    }
    return depth;
}

btTransform PoseOf(const Transform& transform) {
    return PoseOf(transform.Position(), transform.Rotation());
}

template <class T>
void EraseValue(std::vector<T*>& values, T* value) {
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

// The Bullet object of a static solid or a trigger: the one it has when that is of the
// right kind, a new one otherwise.
void MakeObjectOfKind(ColliderState& collider, bool trigger) {
    bool ghost = collider.Object && btGhostObject::upcast(collider.Object.get()) != nullptr;
    if (collider.Object && ghost == trigger) {
        return;
    }
    if (trigger) {
        collider.Object = std::make_unique<btGhostObject>();
    } else {
        collider.Object = std::make_unique<btCollisionObject>();
    }
}

// Room in the body's lists for every collider under its object, switched on or not: a
// pooled copy is made whole and switched off before the world ever attaches its
// colliders, and its first attachment, mid-fight, must find the room there.
void ReserveForColliders(RigidbodyState& body) {
    size_t colliders = 0;
    body.Owner->GetSceneObject().VisitHierarchy([&colliders](SceneObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            colliders += dynamic_cast<Collider*>(&object.ComponentAt(i)) != nullptr ? 1 : 0;
        }
        return true;
    });
    body.Solids.reserve(colliders);
    body.Triggers.reserve(colliders);
}

// Wakes the dynamic bodies whose boxes meet a box: Bullet does not wake sleeping bodies
// when a static collider moves away from under them or into them.
class WakeInBox final : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (PhysicsWorld::KindOf(*object) == ProxyKind::Body && !object->isStaticOrKinematicObject()) {
            object->activate(true);
        }
        return true;
    }
};

constexpr int StaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int TriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int DynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int KinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int EveryGroup = btBroadphaseProxy::AllFilter;

} // namespace

void PhysicsWorld::Register(Collider& collider) {
    if (collider._state) {
        return;
    }
    // A collider switched off kept its state, shape and Bullet object: pooled objects
    // switch on and off every frame, and this way they allocate nothing when they do.
    ColliderState* state = collider._parked;
    collider._parked = nullptr;
    if (!state) {
        state = new ColliderState;
        PrepareAttachment(*state, collider);
    }
    state->World = this;
    state->Owner = &collider;
    state->OwnerTransform = &collider.GetTransform();
    state->Serial = _nextSerial++;
    state->RegistryIndex = static_cast<int>(_colliders.size());
    state->Layer = collider.GetSceneObject().Layer();
    state->OwnerDirty = true;
    state->ShapeDirty = true;
    _colliders.push_back(state);
    collider._state = state;
    _structureDirty = true;
}

void PhysicsWorld::PrepareAttachment(ColliderState& state, const Collider& collider) {
    state.Shape = MakeColliderShape(collider.WorldGeometry());
    state.Shape->setUserPointer(&state);
    RigidbodyState* body = FindBody(collider);
    if (collider.IsTrigger() || !body) {
        MakeObjectOfKind(state, collider.IsTrigger());
    }
    if (body) {
        ReserveForColliders(*body);
    }
    // The chain up to the root is the longest the collider can watch; its attachment
    // captures the right one.
    state.Watch.Capture(collider.GetTransform(), nullptr);
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderState* state = collider._state;
    if (!state) {
        return;
    }
    if (state->InWorld) {
        Detach(*state);
    }
    ColliderState* last = _colliders.back();
    _colliders[static_cast<size_t>(state->RegistryIndex)] = last;
    last->RegistryIndex = state->RegistryIndex;
    _colliders.pop_back();
    collider._state = nullptr;
    collider._parked = state;
}

void PhysicsWorld::Release(Collider& collider) {
    if (collider._state) {
        collider._state->World->Unregister(collider);
    }
    delete collider._parked;
    collider._parked = nullptr;
}

void PhysicsWorld::ColliderChanged(Collider& collider, bool ownerChanged) {
    ColliderState* state = collider._state;
    if (!state) {
        return;
    }
    if (ownerChanged) {
        state->OwnerDirty = true;
        _structureDirty = true;
    } else {
        state->ShapeDirty = true;
        WantSyncWalk();
    }
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
    if (rigidbody._state) {
        return;
    }
    // Kept while switched off, as for colliders (Register(Collider&)).
    RigidbodyState* state = rigidbody._parked ? rigidbody._parked : new RigidbodyState;
    rigidbody._parked = nullptr;
    state->World = this;
    state->Owner = &rigidbody;
    state->OwnerTransform = &rigidbody.GetTransform();
    state->Serial = _nextSerial++;
    state->RegistryIndex = static_cast<int>(_bodies.size());
    state->Depth = DepthOf(rigidbody.GetSceneObject());
    state->TargetPosition.reset();
    state->TargetRotation.reset();
    state->PendingAngularAcceleration = Vector3::Zero();
    state->VelocityBeforeStep = Vector3::Zero();
    state->Moved = false;
    if (!state->Body) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &state->Shape);
        state->Body = std::make_unique<btRigidBody>(info);
        state->Body->setUserIndex(static_cast<int>(ProxyKind::Body));
        state->Body->setUserPointer(state);
        ReserveForColliders(*state);
    } else {
        // As a new body is placed: not kinematic, or Bullet would keep the pose it had when
        // switched off as where this step's move starts, and give it that velocity.
        state->Body->setCollisionFlags(state->Body->getCollisionFlags() &
                                       ~btCollisionObject::CF_KINEMATIC_OBJECT);
        state->Body->clearForces();
    }
    const Transform& transform = rigidbody.GetTransform();
    state->Body->setCenterOfMassTransform(PoseOf(transform));
    state->LossyScale = transform.LossyScale();
    state->Watch.Capture(transform, nullptr);
    state->Body->setLinearVelocity(ToBullet(rigidbody._velocity));
    state->Body->setAngularVelocity(ToBullet(rigidbody._angularVelocity));
    _bodies.push_back(state);
    rigidbody._state = state;
    ApplyBodySettings(*state);
    _bullet->addRigidBody(state->Body.get(), state->Kinematic() ? KinematicGroup : DynamicGroup, EveryGroup);

    // The colliders below that had no nearer body belong to this one now.
    rigidbody.GetSceneObject().VisitHierarchy(
        [](SceneObject& object) {
            for (int i = 0; i < object.ComponentCount(); ++i) {
                if (auto* collider = dynamic_cast<Collider*>(&object.ComponentAt(i));
                    collider && collider->_state) {
                    collider->_state->OwnerDirty = true;
                }
            }
            return true;
        },
        false);
    _structureDirty = true;
    _bodiesUnsorted = true;
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
    RigidbodyState* state = rigidbody._state;
    if (!state) {
        return;
    }
    rigidbody._velocity = FromBullet(state->Body->getLinearVelocity());
    rigidbody._angularVelocity = FromBullet(state->Body->getAngularVelocity());
    // Its colliders stay registered and find their new place (static, or an outer body)
    // at the next sync.
    for (ColliderState* solid : state->Solids) {
        solid->Body = nullptr;
        solid->ChildIndex = -1;
        solid->InWorld = false;
        solid->OwnerDirty = true;
    }
    for (ColliderState* trigger : state->Triggers) {
        _bullet->removeCollisionObject(trigger->Object.get());
        trigger->Body = nullptr;
        trigger->InWorld = false;
        trigger->OwnerDirty = true;
    }
    state->Solids.clear();
    state->Triggers.clear();
    ReleaseJointsOf(*state);
    _bullet->removeRigidBody(state->Body.get());
    // Out of the world now, so this only empties the compound: it must not keep the shapes
    // of colliders that may be destroyed while the body is switched off.
    RebuildCompound(*state);
    RigidbodyState* last = _bodies.back();
    _bodies[static_cast<size_t>(state->RegistryIndex)] = last;
    last->RegistryIndex = state->RegistryIndex;
    _bodies.pop_back();
    rigidbody._state = nullptr;
    rigidbody._parked = state;
    _structureDirty = true;
    _bodiesUnsorted = true;
}

void PhysicsWorld::Release(Rigidbody& rigidbody) {
    if (rigidbody._state) {
        rigidbody._state->World->Unregister(rigidbody);
    }
    delete rigidbody._parked;
    rigidbody._parked = nullptr;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rigidbody) {
    RigidbodyState* state = rigidbody._state;
    if (!state) {
        return;
    }
    // Bullet keeps static, kinematic and dynamic bodies in different lists, and pairs are
    // filtered when they form: the body leaves the world and comes back.
    _bullet->removeRigidBody(state->Body.get());
    ApplyBodySettings(*state);
    _bullet->addRigidBody(state->Body.get(), state->Kinematic() ? KinematicGroup : DynamicGroup, EveryGroup);
    for (ColliderState* trigger : state->Triggers) {
        RefreshPairs(*trigger->Object);
    }
}

void PhysicsWorld::ApplyBodySettings(RigidbodyState& state) {
    const Rigidbody& rigidbody = *state.Owner;
    btRigidBody& body = *state.Body;
    bool kinematic = rigidbody.IsKinematic();
    // Every body asks for CombineSurfaces, so that its colliders' materials apply.
    int flags = (body.getCollisionFlags() &
                 ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT)) |
                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    body.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!kinematic && state.Shape.getNumChildShapes() > 0) {
        state.Shape.calculateLocalInertia(rigidbody.Mass(), inertia);
    }
    // A mass of 0 is how Bullet marks a body it does not move itself.
    body.setMassProps(kinematic ? 0.0f : rigidbody.Mass(), inertia);
    body.updateInertiaTensor();

    RigidbodyConstraints constraints = rigidbody.Constraints();
    auto free = [constraints](RigidbodyConstraints flag) {
        return HasConstraint(constraints, flag) ? 0.0f : 1.0f;
    };
    body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                   free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                    free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
    // Drag is applied by the world before each step, with the phone engine's formula.
    body.setDamping(0.0f, 0.0f);
    if (rigidbody.UseGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBullet(_gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    if (kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
}

void PhysicsWorld::TeleportBody(RigidbodyState& state, const btTransform& pose) {
    Transform& transform = state.Owner->GetTransform();
    transform.SetPosition(FromBullet(pose.getOrigin()));
    transform.SetRotation(FromBullet(pose.getRotation()));
    state.Body->setCenterOfMassTransform(pose);
    if (state.Dynamic()) {
        state.Body->activate(true);
    }
    _bullet->updateSingleAabb(state.Body.get());
    state.Watch.Capture(transform, nullptr);
    for (ColliderState* trigger : state.Triggers) {
        FollowBody(*trigger);
    }
}

RigidbodyState* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const SceneObject* object = &collider.GetSceneObject(); object != nullptr;
         object = object->Parent()) {
        const auto* rigidbody = object->GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->_state && rigidbody->_state->World == this) {
            return rigidbody->_state;
        }
    }
    return nullptr;
}

void PhysicsWorld::RefreshPairs(btCollisionObject& object) {
    _bullet->refreshBroadphaseProxy(&object);
}

void PhysicsWorld::SortBodies() {
    _bodiesUnsorted = false;
    std::sort(_bodies.begin(), _bodies.end(), [](const RigidbodyState* a, const RigidbodyState* b) {
        return a->Depth != b->Depth ? a->Depth < b->Depth : a->Serial < b->Serial;
    });
    for (size_t i = 0; i < _bodies.size(); ++i) {
        _bodies[i]->RegistryIndex = static_cast<int>(i);
    }
}

void PhysicsWorld::SyncTransforms() {
    if (!_syncWalkWanted && !_structureDirty && !_bodiesUnsorted &&
        _walkedAtStamp == Transform::ChangeStamp()) {
        return;
    }
    // Taken before the walk: whatever moves during it is looked at again next time.
    _walkedAtStamp = Transform::ChangeStamp();
    _syncWalkWanted = false;
    ++_syncWalks;
    if (_structureDirty) {
        ResolveStructure();
    }
    if (_bodiesUnsorted) {
        SortBodies();
    }
    for (RigidbodyState* body : _bodies) {
        SyncBody(*body);
    }
    for (ColliderState* collider : _colliders) {
        SyncCollider(*collider);
    }
    SyncJoints();
}

void PhysicsWorld::ResolveStructure() {
    _structureDirty = false;
    for (ColliderState* collider : _colliders) {
        if (collider->OwnerDirty) {
            ResolveOwner(*collider);
        }
    }
}

void PhysicsWorld::ResolveOwner(ColliderState& collider) {
    collider.OwnerDirty = false;
    RigidbodyState* body = FindBody(*collider.Owner);
    bool trigger = collider.Owner->IsTrigger();
    if (collider.InWorld && body == collider.Body && trigger == collider.Trigger) {
        return;
    }
    if (collider.InWorld) {
        Detach(collider);
    }
    collider.Body = body;
    collider.Trigger = trigger;
    Attach(collider);
}

void PhysicsWorld::Attach(ColliderState& collider) {
    collider.Geometry = collider.Owner->WorldGeometry();
    collider.Layer = collider.Owner->GetSceneObject().Layer();
    ResizeColliderShape(*collider.Shape, collider.Geometry);
    const Transform* stop = nullptr;
    if (collider.Body) {
        const Transform& bodyTransform = collider.Body->Owner->GetTransform();
        collider.LocalToBody = PoseOf(bodyTransform).inverse() * PoseOf(collider.Geometry);
        stop = &bodyTransform;
    }
    if (collider.Body && !collider.Trigger) {
        collider.Body->Solids.push_back(&collider);
        RebuildCompound(*collider.Body);
    } else {
        MakeObjectOfKind(collider, collider.Trigger);
        btCollisionObject* object = collider.Object.get();
        object->setCollisionShape(collider.Shape.get());
        object->setUserIndex(
            static_cast<int>(collider.Trigger ? ProxyKind::Trigger : ProxyKind::StaticCollider));
        object->setUserPointer(&collider);
        int flags =
            (collider.Body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
            btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (collider.Trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        object->setCollisionFlags(flags);
        object->setWorldTransform(collider.Body
                                      ? collider.Body->Body->getWorldTransform() * collider.LocalToBody
                                      : PoseOf(collider.Geometry));
        // Triggers stay awake so that they notice sleeping bodies; static solids sleep, so
        // that bodies resting on them can sleep too.
        object->forceActivationState(collider.Trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        _bullet->addCollisionObject(object, collider.Trigger ? TriggerGroup : StaticGroup, EveryGroup);
        if (collider.Body) {
            collider.Body->Triggers.push_back(&collider);
        }
    }
    collider.InWorld = true;
    collider.ShapeDirty = false;
    collider.Watch.Capture(collider.Owner->GetTransform(), stop);
}

void PhysicsWorld::Detach(ColliderState& collider) {
    if (collider.Body && !collider.Trigger) {
        EraseValue(collider.Body->Solids, &collider);
        collider.ChildIndex = -1;
        // At once: the compound must not keep a child whose shape may go next.
        RebuildCompound(*collider.Body);
    } else {
        if (collider.Body) {
            EraseValue(collider.Body->Triggers, &collider);
        }
        _bullet->removeCollisionObject(collider.Object.get());
    }
    collider.Body = nullptr;
    collider.InWorld = false;
}

void PhysicsWorld::RebuildCompound(RigidbodyState& body) {
    bool inWorld = body.Body->isInWorld();
    if (inWorld) {
        _bullet->removeRigidBody(body.Body.get());
    }
    while (body.Shape.getNumChildShapes() > 0) {
        body.Shape.removeChildShapeByIndex(body.Shape.getNumChildShapes() - 1);
    }
    body.LayerBits = 0;
    for (size_t i = 0; i < body.Solids.size(); ++i) {
        ColliderState& solid = *body.Solids[i];
        solid.ChildIndex = static_cast<int>(i);
        body.Shape.addChildShape(solid.LocalToBody, solid.Shape.get());
        body.LayerBits |= LayerBit(solid.Layer);
    }
    body.Shape.recalculateLocalAabb();
    ApplyBodySettings(body);
    if (inWorld) {
        _bullet->addRigidBody(body.Body.get(), body.Kinematic() ? KinematicGroup : DynamicGroup, EveryGroup);
    }
}

void PhysicsWorld::SyncBody(RigidbodyState& body) {
    const Transform& transform = *body.OwnerTransform;
    bool targeted = body.TargetPosition || body.TargetRotation;
    TransformWatch::Change change = body.Watch.Check(transform, nullptr);
    if (change == TransformWatch::Change::None && !targeted) {
        return;
    }
    btTransform pose = body.Body->getWorldTransform();
    if (change != TransformWatch::Change::None) {
        if (change == TransformWatch::Change::Structure) {
            body.Depth = DepthOf(body.Owner->GetSceneObject());
            _bodiesUnsorted = true;
        }
        Vector3 scale = transform.LossyScale();
        if (scale != body.LossyScale) {
            body.LossyScale = scale;
            for (ColliderState* solid : body.Solids) {
                solid->ShapeDirty = true;
            }
            for (ColliderState* trigger : body.Triggers) {
                trigger->ShapeDirty = true;
            }
        }
        pose = PoseOf(transform);
        body.Watch.Capture(transform, nullptr);
    }
    if (body.TargetPosition) {
        pose.setOrigin(ToBullet(*body.TargetPosition));
    }
    if (body.TargetRotation) {
        pose.setRotation(ToBullet(*body.TargetRotation));
    }
    body.TargetPosition.reset();
    body.TargetRotation.reset();
    // A kinematic body keeps where it was for this step's start, so Bullet gives it the
    // velocity of the move and it pushes what is in its way.
    body.Body->setCenterOfMassTransform(pose);
    if (body.Dynamic()) {
        body.Body->activate(true);
    } else if (targeted) {
        body.Moved = true;
    }
    _bullet->updateSingleAabb(body.Body.get());
}

void PhysicsWorld::SyncCollider(ColliderState& collider) {
    if (!collider.InWorld) {
        return;
    }
    TransformWatch::Change change = collider.Watch.Check(
        *collider.OwnerTransform, collider.Body ? collider.Body->OwnerTransform : nullptr);
    if (change == TransformWatch::Change::Structure) {
        // Reparented: it may belong to another body now, or to none.
        ResolveOwner(collider);
    }
    int layer = collider.Owner->GetSceneObject().Layer();
    bool layerChanged = layer != collider.Layer;
    collider.Layer = layer;
    if (change != TransformWatch::Change::None || collider.ShapeDirty) {
        PlaceCollider(collider);
    }
    if (collider.Trigger && collider.Body) {
        FollowBody(collider);
    }
    if (layerChanged) {
        if (collider.Body && !collider.Trigger) {
            RebuildCompound(*collider.Body);
        } else {
            RefreshPairs(*collider.Object);
        }
    }
}

void PhysicsWorld::PlaceCollider(ColliderState& collider) {
    ColliderGeometry geometry = collider.Owner->WorldGeometry();
    ColliderGeometry placedAsBefore = geometry;
    placedAsBefore.Position = collider.Geometry.Position;
    placedAsBefore.Rotation = collider.Geometry.Rotation;
    bool resized = !(placedAsBefore == collider.Geometry);
    btVector3 oldMin, oldMax;
    if (!collider.Body) {
        collider.Shape->getAabb(collider.Object->getWorldTransform(), oldMin, oldMax);
    }
    if (resized) {
        ResizeColliderShape(*collider.Shape, geometry);
    }
    collider.Geometry = geometry;
    collider.ShapeDirty = false;

    if (RigidbodyState* body = collider.Body) {
        const Transform& bodyTransform = *body->OwnerTransform;
        collider.LocalToBody = PoseOf(bodyTransform).inverse() * PoseOf(geometry);
        if (!collider.Trigger) {
            body->Shape.updateChildTransform(collider.ChildIndex, collider.LocalToBody, true);
            if (resized) {
                ApplyBodySettings(*body);
            }
            _bullet->updateSingleAabb(body->Body.get());
        } else if (resized) {
            _bullet->updateSingleAabb(collider.Object.get());
        }
        collider.Watch.Capture(*collider.OwnerTransform, &bodyTransform);
        return;
    }
    collider.Object->setWorldTransform(PoseOf(geometry));
    _bullet->updateSingleAabb(collider.Object.get());
    // Whatever slept on it or under where it went wakes up.
    btVector3 newMin, newMax;
    collider.Shape->getAabb(collider.Object->getWorldTransform(), newMin, newMax);
    oldMin.setMin(newMin);
    oldMax.setMax(newMax);
    WakeInBox wake;
    _broadphase->aabbTest(oldMin, oldMax, wake);
    collider.Watch.Capture(*collider.OwnerTransform, nullptr);
}

void PhysicsWorld::FollowBody(ColliderState& trigger) {
    btTransform pose = trigger.Body->Body->getWorldTransform() * trigger.LocalToBody;
    if (pose == trigger.Object->getWorldTransform()) {
        return;
    }
    trigger.Object->setWorldTransform(pose);
    _bullet->updateSingleAabb(trigger.Object.get());
}

} // namespace Engine
