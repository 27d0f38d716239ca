#pragma once
// Internal to engine/physics: includes Bullet, so only engine .cpp files include it; the
// game reaches the world through Physics.h, and the Runtime owns one (Runtime::Physics).
//
// The world owns every Bullet object in it. A collider or body that is in the world holds
// a pointer to its state here, made when the component is first enabled on an active
// object. Disabling it (or its object) takes its Bullet objects out of the world but
// keeps the state with them, parked on the component, for the next enable to use again:
// pooled objects switch on and off all the time. Only destroying the component frees
// it. The world must outlive every scene object of its runtime. Bullet sees three kinds
// of object:
//   - a static solid collider: its own collision object;
//   - a trigger collider, static or belonging to a body: its own ghost object (no
//     contact response), which follows its body;
//   - a Rigidbody: a rigid body whose compound shape holds its solid colliders, each
//     child in the order of `RigidbodyState::Solids`;
//   - a CharacterJoint: a cone-twist constraint between two of those bodies (or one
//     and the world), made at a sync walk once both bodies are in the world and
//     removed before either body leaves it.
// Sync (before each step and each query) reads what changed on the components and their
// transforms; after a step dynamic bodies write their poses back to their transforms and
// the contact tracker delivers the step's callbacks. Sync walks the bodies and colliders
// only when something may have changed since its last walk: the transform stamp
// (Transform::ChangeStamp) moved, or a change the stamp does not count asked for a walk
// (a step, a collider's shape or owner, a registration, a body's move target). Otherwise
// Bullet already holds what the walk would write, and a query pays one comparison.

#include "engine/physics/BulletShapes.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/TransformWatch.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CharacterJoint;
class Collider;
class PhysicsWorld;
class Rigidbody;
class Transform;
struct RigidbodyState;

// The bit of a layer in a layer mask.
constexpr uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// What a Bullet collision object stands for, kept in its user index; its user pointer is
// the matching state.
enum class ProxyKind : int { None = 0, StaticCollider = 1, Trigger = 2, Body = 3 };

struct ColliderState {
    PhysicsWorld* World = nullptr;
    Collider* Owner = nullptr;
    // The owner's transform, kept at hand: sync reads it for every collider.
    const Transform* OwnerTransform = nullptr;
    // New for every registration, so a contact pair remembers which life it saw.
    uint32_t Serial = 0;
    int RegistryIndex = -1;
    // The body it belongs to, or null when static.
    RigidbodyState* Body = nullptr;
    bool Trigger = false;
    bool InWorld = false;
    // Which body it belongs to and whether it is a trigger must be worked out again.
    bool OwnerDirty = true;
    // Its size changed: shape and pose must be worked out again.
    bool ShapeDirty = true;
    int Layer = 0;
    // Its child in the body's compound shape, while it is a solid collider of a body.
    int ChildIndex = -1;
    // World geometry as of the last sync.
    ColliderGeometry Geometry;
    // Its pose in its body's frame, while it belongs to one.
    btTransform LocalToBody = btTransform::getIdentity();
    std::unique_ptr<btConvexInternalShape> Shape;
    // Static solid colliders and triggers: a btCollisionObject or a btGhostObject. Kept
    // while the collider is out of the world or a solid of a body, to serve again.
    std::unique_ptr<btCollisionObject> Object;
    // From the collider's object up to its body's object (excluded), or to the root.
    TransformWatch Watch;
};

struct RigidbodyState {
    PhysicsWorld* World = nullptr;
    Rigidbody* Owner = nullptr;
    Transform* OwnerTransform = nullptr;
    uint32_t Serial = 0;
    int RegistryIndex = -1;
    // Number of parents, so that poses are written back parents first.
    int Depth = 0;
    btCompoundShape Shape{false};
    std::unique_ptr<btRigidBody> Body;
    std::vector<ColliderState*> Solids;
    std::vector<ColliderState*> Triggers;
    // Bit L set when a solid collider of the body is on layer L.
    uint32_t LayerBits = 0;
    Vector3 LossyScale = Vector3::One();
    TransformWatch Watch;
    std::optional<Vector3> TargetPosition;
    std::optional<Quaternion> TargetRotation;
    // Angular acceleration asked for through AddTorque(Acceleration) since the last step.
    Vector3 PendingAngularAcceleration;
    Vector3 VelocityBeforeStep;
    bool Moved = false;

    bool Kinematic() const;
    bool Dynamic() const { return !Kinematic(); }
    bool DetectsCollisions() const;
    // The body's linear velocity as the contacts of the last step saw it.
    Vector3 ContactVelocity() const;
};

struct JointState {
    PhysicsWorld* World = nullptr;
    CharacterJoint* Owner = nullptr;
    int RegistryIndex = -1;
    // The bodies the constraint holds, while it is built; Connected is null for the world.
    RigidbodyState* Body = nullptr;
    RigidbodyState* Connected = nullptr;
    std::unique_ptr<btConeTwistConstraint> Constraint;
    // Its settings changed: the next walk builds it again.
    bool Dirty = true;
    // A joint without a body of its own says so once.
    bool WarnedNoBody = false;
};

class PhysicsWorld {
public:
    // Throws JsonError when the settings are broken (PhysicsSettings::Validate).
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hitTriggers) { _queriesHitTriggers = hitTriggers; }
    bool AutoSyncTransforms() const { return _autoSyncTransforms; }
    void SetAutoSyncTransforms(bool autoSync) { _autoSyncTransforms = autoSync; }

    // -1 when no layer has the name; "" for an unnamed layer.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerName(int layer) const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool LayersCollide(int layerA, int layerB) const;
    // Whether some layer of the first set collides with some layer of the second.
    bool LayerSetsCollide(uint32_t layersA, uint32_t layersB) const;

    void Simulate(float step);
    void SyncTransforms();
    // How many syncs so far walked the bodies and colliders; the rest found nothing to do.
    uint64_t SyncWalks() const { return _syncWalks; }
    // Before a query: SyncTransforms when AutoSyncTransforms is on.
    void PrepareQuery();
    PhysicsQueries& Queries() { return _queries; }

    // The collider a Bullet object stands for; `childIndex` picks a body's solid collider.
    // Null when the object is not ours or the index is not a child.
    ColliderState* ColliderAt(const btCollisionObject* object, int childIndex) const;
    static ProxyKind KindOf(const btCollisionObject& object);

    // Whether two Bullet objects may form a pair at all (layers, triggers, body kinds).
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;

    btDiscreteDynamicsWorld& Bullet() { return *_bullet; }
    btBroadphaseInterface& Broadphase() { return *_broadphase; }

private:
    friend class CharacterJoint;
    friend class Collider;
    friend class Rigidbody;

    // Called by the components. Register puts a component in the world, with the state it
    // had parked if any; Unregister takes it out and parks its state on it; Release (on
    // destruction) takes it out of whatever world it is in and frees its state.
    void Register(Collider& collider);
    // At a collider's first registration, what its attachments fill: its shape, the Bullet
    // object it needs, room in its body's lists and in its watch. A pooled copy is
    // registered and switched off before any sync attaches it, and would otherwise make
    // them the first time it comes out of its pool, mid-fight.
    void PrepareAttachment(ColliderState& state, const Collider& collider);
    void Unregister(Collider& collider);
    static void Release(Collider& collider);
    void ColliderChanged(Collider& collider, bool ownerChanged);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    static void Release(Rigidbody& body);
    // Kinematic switch, gravity switch, mass, constraints, collision detection.
    void BodySettingsChanged(Rigidbody& body);
    // Something the transform stamp does not count changed: the next sync walks.
    void WantSyncWalk() { _syncWalkWanted = true; }
    // Rigidbody::SetPosition/SetRotation: body, transform and triggers move at once.
    void TeleportBody(RigidbodyState& body, const btTransform& pose);
    void Register(CharacterJoint& joint);
    void Unregister(CharacterJoint& joint);
    void JointChanged(CharacterJoint& joint);
    // Body the collider would belong to now: the nearest registered Rigidbody up its chain.
    RigidbodyState* FindBody(const Collider& collider) const;

    // Sync, in order.
    void ResolveStructure();
    void ResolveOwner(ColliderState& collider);
    void Attach(ColliderState& collider);
    void Detach(ColliderState& collider);
    void SyncBody(RigidbodyState& body);
    void SyncCollider(ColliderState& collider);
    // Shape, pose and, in a body, place in the compound, from the collider as it is now.
    void PlaceCollider(ColliderState& collider);
    void FollowBody(ColliderState& trigger);
    void RebuildCompound(RigidbodyState& body);
    void ApplyBodySettings(RigidbodyState& body);
    void RefreshPairs(btCollisionObject& object);
    void SortBodies();
    // Joints (PhysicsWorldJoints.cpp): built when both bodies are in, after the bodies
    // have been brought to their transforms.
    void SyncJoints();
    void BuildJoint(JointState& joint);
    void ReleaseJoint(JointState& joint);
    // Before `body` leaves Bullet: no constraint may keep pointing at it.
    void ReleaseJointsOf(const RigidbodyState& body);

    void PrepareStep(float step);
    void WriteBack();

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _bullet;
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;

    std::vector<ColliderState*> _colliders;
    std::vector<RigidbodyState*> _bodies;
    std::vector<JointState*> _joints;
    uint32_t _nextSerial = 1;
    bool _structureDirty = false;
    bool _bodiesUnsorted = false;
    // The transform stamp as the last walk began, and whether the next sync walks anyway.
    uint64_t _walkedAtStamp = 0;
    bool _syncWalkWanted = true;
    uint64_t _syncWalks = 0;

    Vector3 _gravity;
    bool _queriesHitTriggers = true;
    bool _autoSyncTransforms = true;
    std::array<std::string, 32> _layerNames;
    // Bit j of _collisionMasks[i]: layers i and j collide.
    std::array<uint32_t, 32> _collisionMasks;

    PhysicsQueries _queries;
    ContactTracker _contacts;
};

} // namespace Engine
