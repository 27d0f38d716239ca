/*
 * Moves, aims and turns a transform and clears its children. The position setters read the current
 * vector, change some axes and write the whole vector back, in either world or local space.
 * DestroyChildren works on the scene object that owns the transform.
 */
#include "core/extensions/TransformExtensions.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"

#include <vector>

namespace Rampart::Core::Extensions {

using Engine::Transform;
using Engine::Vector3;

void TransformExtensions::SetXPos(Transform& transform, float x) {
    Vector3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

void TransformExtensions::SetYPos(Transform& transform, float y) {
    Vector3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}

// Under a rotated or scaled parent, the local x and the world x set by SetXPos are different axes
// or lengths, so the two are not interchangeable.
void TransformExtensions::SetXPosLocal(Transform& transform, float x) {
    Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void TransformExtensions::SetYPosLocal(Transform& transform, float y) {
    Vector3 position = transform.LocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

void TransformExtensions::SetZPosLocal(Transform& transform, float z) {
    Vector3 position = transform.LocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

void TransformExtensions::SetXZPosLocal(Transform& transform, float x, float z) {
    transform.SetLocalPosition({x, transform.LocalPosition().y, z});
}

void TransformExtensions::SetXZPosLocal(Transform& transform, const Transform& other) {
    // Copied before anything is written, so passing the same transform twice leaves its position
    // unchanged.
    Vector3 source = other.LocalPosition();
    SetXZPosLocal(transform, source.x, source.z);
}

void TransformExtensions::SetXZpos(Transform& transform, const Transform& other) {
    Vector3 source = other.Position();
    transform.SetPosition({source.x, transform.Position().y, source.z});
}

Vector3 TransformExtensions::DirectionTo(const Transform& transform, Vector3 target) {
    return (target - transform.Position()).Normalized();
}

void TransformExtensions::DestroyChildren(Transform& transform, bool immediately) {
    Engine::SceneObject& owner = transform.GetSceneObject();
    // Collected first: detaching reorders the child list being read.
    std::vector<Engine::SceneObject*> children;
    children.reserve(static_cast<size_t>(owner.ChildCount()));
    for (int i = 0; i < owner.ChildCount(); ++i) {
        children.push_back(&owner.Child(i));
    }
    // Walks the collected list and not the owner's, whose indexes would shift with each detached
    // child: taking out child 0 would make child 1 the new child 0, and an index loop would skip
    // it.
    for (Engine::SceneObject* child : children) {
        if (immediately) {
            // Switched off first: at the root, the child of an inactive parent would
            // otherwise wake up on its way out, and an active one stops taking part in
            // the frame now, as it would if it were gone.
            child->SetActive(false);
            child->SetParent(nullptr, true);
        }
        Engine::Object::Destroy(*child);
    }
}

void TransformExtensions::RotationAlign(Transform& transform, Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Vector3::SignedAngle(from, to, axis);
    // With axis (0, 1, 0) and an angle of 90 the Euler angles are (0, 90, 0). The length of axis
    // scales the turn, so (0, 2, 0) would give 180; pass a unit axis.
    transform.SetRotation(transform.Rotation() * Engine::Quaternion::Euler(axis * angle));
}

} // namespace Rampart::Core::Extensions
