/*
 * Converts placements between local and world space by recursing through the parent objects, so a
 * world read costs one step per ancestor. The world setters bring the given value into the
 * parent's space, store it as the local one and bump the change stamp. Parent and child links are
 * not kept here; they are read from the scene object.
 */
#include "engine/objects/Transform.h"

#include "engine/objects/SceneObject.h"

namespace Engine {
namespace {

// A zero scale has no inverse. Returning 0 puts the point at 0 on that flattened axis instead of
// at infinity or NaN.
float SafeInverse(float value) {
    return value == 0.0f ? 0.0f : 1.0f / value;
}

Vector3 InverseScale(Vector3 v, Vector3 scale) {
    return {v.x * SafeInverse(scale.x), v.y * SafeInverse(scale.y), v.z * SafeInverse(scale.z)};
}

} // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, localPoint);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* parent = Parent();
    // The ancestors are undone first, then this transform's offset, rotation and scale, the
    // reverse of TransformPoint. At local x 10 with scale 2 and no rotation, 14 in the parent
    // gives (14 - 10) / 2 = 2.
    Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return InverseScale(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
    BumpChangeStamp();
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse must stand on the left; quaternion
    // products do not commute.
    _localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
    BumpChangeStamp();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetSceneObject().SetParent(parent ? &parent->GetSceneObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const {
    return GetSceneObject().ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return GetSceneObject().Child(index).GetTransform();
}

} // namespace Engine
