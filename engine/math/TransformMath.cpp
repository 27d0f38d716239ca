/*
 * Reads and changes a Transform's placement by converting between its quaternions and Euler
 * angles, axis turns or look directions, and builds its matrices. The turning functions make one
 * quaternion and multiply it onto the current rotation; the side it is multiplied on decides whose
 * axes it uses.
 */
#include "engine/math/TransformMath.h"

#include "engine/objects/Transform.h"

namespace Engine {

Vector3 EulerAngles(const Transform& transform) {
    return transform.Rotation().EulerAngles();
}

void SetEulerAngles(Transform& transform, Vector3 degrees) {
    transform.SetRotation(Quaternion::Euler(degrees));
}

Vector3 LocalEulerAngles(const Transform& transform) {
    return transform.LocalRotation().EulerAngles();
}

void SetLocalEulerAngles(Transform& transform, Vector3 degrees) {
    transform.SetLocalRotation(Quaternion::Euler(degrees));
}

void Rotate(Transform& transform, Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // On the right the turn applies first, before the local and parent rotations, so its axes
        // are the object's own.
        transform.SetLocalRotation(transform.LocalRotation() * turn);
    } else {
        // On the left the turn applies last, after the whole world rotation, so its axes are the
        // world's.
        transform.SetRotation(turn * transform.Rotation());
    }
}

void Rotate(Transform& transform, Vector3 axis, float degrees, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        transform.SetLocalRotation(transform.LocalRotation() * turn);
    } else {
        transform.SetRotation(turn * transform.Rotation());
    }
}

void RotateAround(Transform& transform, Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Only the offset from `point` is turned: an object at (0, 0, 1) turned 90° about Up around
    // the origin lands at (1, 0, 0).
    transform.SetPosition(point + turn * (transform.Position() - point));
    transform.SetRotation(turn * transform.Rotation());
}

void LookAt(Transform& transform, Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - transform.Position();
    // True within 1e-5 of the point. Without this return LookRotation would give the identity and
    // reset the rotation.
    if (direction.Normalized() == Vector3::Zero()) {
        return;
    }
    transform.SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void LookAt(Transform& transform, const Transform& target, Vector3 worldUp) {
    LookAt(transform, target.Position(), worldUp);
}

Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
    Matrix4x4 local =
        Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    const Transform* parent = transform.Parent();
    // Recurses up to the root, with each parent's matrix on the left so that the child's own
    // placement applies first.
    return parent != nullptr ? LocalToWorldMatrix(*parent) * local : local;
}

Matrix4x4 WorldToLocalRigidMatrix(const Transform& transform) {
    // Scale is replaced by one, so distances survive the conversion and the object's position maps
    // to the origin.
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()).Inverse();
}

} // namespace Engine
