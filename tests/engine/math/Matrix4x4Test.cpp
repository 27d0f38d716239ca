/*
 * Checks matrices by what they do to points, not by their elements. Hand-worked points cover TRS,
 * its inverse and the perspective projection, and the last test compares the matrices made from a
 * Transform with the Transform's own results. That test needs the engine fixture because it
 * creates scene objects.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/TransformMath.h"
#include "engine/objects/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // (1, 0, 0) scaled to (2, 0, 0), turned 90° about y to (0, 0, -2), moved.
    ExpectNear(trs.MultiplyPoint(Vector3(1, 0, 0)), Vector3(1, 2, 1));
    // A vector is scaled and turned but not moved, so the offset (1, 2, 3) is absent.
    ExpectNear(trs.MultiplyVector(Vector3(1, 0, 0)), Vector3(0, 0, -2));
    ExpectNear(trs.Inverse().MultiplyPoint(Vector3(1, 2, 1)), Vector3(1, 0, 0));
}

TEST(Matrix4x4Test, PerspectiveMapsTheClipPlanesToTheDepthRange) {
    Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 10.0f);
    // The view looks along positive z: the near plane at 1 lands on depth -1 and the far plane at
    // 10 on depth 1.
    ExpectNear(projection.MultiplyPoint(Vector3(0, 0, 1)), Vector3(0, 0, -1));
    ExpectNear(projection.MultiplyPoint(Vector3(0, 0, 10)), Vector3(0, 0, 1));
    // At 90° the frustum's edge at distance d is d off the axis.
    ExpectNear(projection.MultiplyPoint(Vector3(5, -5, 5)),
               Vector3(1, -1, projection.MultiplyPoint({0, 0, 5}).z));
}

TEST(Matrix4x4Test, SingularMatrixInvertsToIdentity) {
    // A scale of 0 on y flattens space, so no true inverse exists and identity is the agreed
    // answer.
    Matrix4x4 flat = Matrix4x4::TRS({}, Quaternion::Identity(), {1, 0, 1});
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Identity());
}

class LocalToWorldMatrixTest : public EngineFixture {};

TEST_F(LocalToWorldMatrixTest, AgreesWithTheTransformThroughItsParents) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject& child = Engine::SceneObject::Create("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    parent.GetTransform().SetPosition({3, 0, -1});
    parent.GetTransform().SetRotation(Quaternion::Euler(10, 40, 5));
    // The uneven scale matters: with a scale of 1, the rigid inverse below could not be told from
    // a full one.
    parent.GetTransform().SetLocalScale({2, 1, 3});
    child.GetTransform().SetLocalPosition({1, 2, 0.5f});
    child.GetTransform().SetLocalRotation(Quaternion::Euler(0, -30, 0));
    const Engine::Transform& transform = child.GetTransform();
    const Vector3 point(0.25f, -1, 2);
    // Both sides go through parent and child, so a wrong order of multiplication would show as a
    // different point.
    ExpectNear(Engine::LocalToWorldMatrix(transform).MultiplyPoint(point), transform.TransformPoint(point));
    // The rigid inverse undoes position and rotation only.
    Vector3 world = transform.Position() + transform.Rotation() * point;
    // The world point was built without scale, so the original point comes back only if the matrix
    // ignores the parent's scale too.
    ExpectNear(Engine::WorldToLocalRigidMatrix(transform).MultiplyPoint(world), point);
}

} // namespace
} // namespace RampartTests
