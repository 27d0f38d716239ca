#include "engine/physics/Collider.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Engine {

Collider::~Collider() {
    // Normally out of the world already through OnDisable, with its state parked; the
    // state must not outlive the component.
    PhysicsWorld::Release(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    if (_state) {
        _state->World->ColliderChanged(*this, true);
    }
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_state) {
        _state->World->ColliderChanged(*this, false);
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!_state) {
        return GetComponentInParent<Rigidbody>(true);
    }
    // Between a change of the hierarchy and the next sync the world's answer may be old.
    const RigidbodyState* body = _state->OwnerDirty ? _state->World->FindBody(*this) : _state->Body;
    return body ? body->Owner : nullptr;
}

ColliderGeometry Collider::WorldGeometry() const {
    const Transform& transform = GetTransform();
    ColliderGeometry geometry;
    geometry.Position = transform.TransformPoint(_center);
    geometry.Rotation = transform.Rotation();
    Vector3 scale = transform.LossyScale();
    DescribeShape(geometry, Vector3(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)));
    return geometry;
}

Bounds Collider::GetBounds() const {
    return WorldGeometry().WorldBounds();
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return WorldGeometry().ClosestPoint(position);
}

void Collider::OnEnable() {
    Runtime::Current().Physics().Register(*this);
}

void Collider::OnDisable() {
    if (_state) {
        _state->World->Unregister(*this);
    }
}

} // namespace Engine
