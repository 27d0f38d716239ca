#pragma once
// Rotation helpers on a `Transform` in the phone engine's terms: Euler angles in
// degrees (see Quaternion.h for their order), turns in the object's own frame or in
// world space, turning around a point and looking at a point. They read and write the
// transform's world or local placement only; they keep no state.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Transform;

// Which axes a turn is given in.
enum class Space { World, Self };

// The world (or local) rotation as Euler angles, each in [0, 360).
Vector3 EulerAngles(const Transform& transform);
void SetEulerAngles(Transform& transform, Vector3 degrees);
Vector3 LocalEulerAngles(const Transform& transform);
void SetLocalEulerAngles(Transform& transform, Vector3 degrees);

// Turns by Euler angles: about the object's own axes (Self), or about the world's.
void Rotate(Transform& transform, Vector3 eulerDegrees, Space relativeTo = Space::Self);
// Turns by `degrees` about `axis`, given in the object's own axes (Self) or the world's.
void Rotate(Transform& transform, Vector3 axis, float degrees, Space relativeTo = Space::Self);
// Turns the object's position and rotation by `degrees` about the world line through
// `point` along `axis`.
void RotateAround(Transform& transform, Vector3 point, Vector3 axis, float degrees);

// Points the object's forward at the world point, its up as near `worldUp` as it can.
// A point at the object's own position leaves the rotation as it is.
void LookAt(Transform& transform, Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
void LookAt(Transform& transform, const Transform& target, Vector3 worldUp = Vector3::Up());

// Object space to world space, through every parent (non-uniform scales included),
// for the renderer.
Matrix4x4 LocalToWorldMatrix(const Transform& transform);
// World space to the object's unscaled frame: a camera's view matrix.
Matrix4x4 WorldToLocalRigidMatrix(const Transform& transform);

} // namespace Engine
