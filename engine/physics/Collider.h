#pragma once
// `Collider`: the base of the shapes that take part in physics (`BoxCollider`,
// `SphereCollider`, `CapsuleCollider`). A collider belongs to the nearest `Rigidbody` on
// its own object or up its parent chain, which moves it; with none it is static, placed
// by its transform. A trigger collider is passed through and reports who enters, stays
// and leaves (`Component::OnTrigger*`); a solid one reports contacts
// (`Component::OnCollision*`) and pushes back.
//
// A collider is in the physics world while it is enabled and its object is active in
// the hierarchy; the world reads its fields and its transform whenever it steps or is
// queried, so changes made between steps are seen at once. Its object's scale scales the
// shape (a sphere and a capsule's radius by the largest of the axes involved).
// Its surface (friction, bounce) is its physics material's, or the default one's.

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderGeometry.h"

#include <memory>
#include <utility>

namespace Engine {

class PhysicsMaterial;
class Rigidbody;
struct ColliderState;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // A switched-off collider leaves the world; its contacts end without exit callbacks.
    void SetEnabled(bool enabled) { SetEnabledInternal(enabled); }

    // The shape's centre in the object's local space (metres, before scaling).
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    // The surface shared with every collider that holds the same material; null for the
    // default surface (PhysicsMaterial::Default). Read as each contact point begins.
    const std::shared_ptr<PhysicsMaterial>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) { _material = std::move(material); }

    // The body this collider belongs to: the nearest Rigidbody on its object or a parent.
    // Null for a static collider.
    Rigidbody* AttachedRigidbody() const;

    // The world-space box around the shape, from the transforms as they are now.
    Bounds GetBounds() const;
    // The point of the shape nearest to `position` (world space); `position` itself when
    // it lies inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // The shape in world space, from the transforms as they are now.
    ColliderGeometry WorldGeometry() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;

    // The shape's kind and size in world units: `scale` is the object's world scale with
    // every component made positive. Position and rotation are filled in by the base.
    virtual void DescribeShape(ColliderGeometry& geometry, Vector3 scale) const = 0;
    // Subclasses call this when a field that shapes the collider changes.
    void ShapeChanged();

private:
    friend class ContactTracker;
    friend class PhysicsQueries;
    friend class PhysicsWorld;

    // Set while the collider is in a physics world.
    ColliderState* _state = nullptr;
    // Its state while it is out of the world, kept for the next enable (PhysicsWorld.h).
    ColliderState* _parked = nullptr;
    Vector3 _center;
    std::shared_ptr<PhysicsMaterial> _material;
    bool _isTrigger = false;
};

} // namespace Engine
