/*
 * Checks the free functions that read and change a transform's placement in world and local terms.
 * The tests work on a child whose parent is yawed by 90 degrees, so a function that mixes up the
 * two spaces gives a different answer. Expected rotations are worked out by hand or composed from
 * quaternions: a factor on the right turns about the object's own axes, one on the left about the
 * world's.
 */
#include "engine/math/TransformMath.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "tests/engine/math/MathExpectations.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using RampartTests::Near;
using RampartTests::SameRotation;

// A child under a parent that is turned a quarter about the vertical, so that its own
// axes and the world's differ.
class TransformMathTest : public RampartTests::EngineFixture {
protected:
    TransformMathTest() {
        SetEulerAngles(parent.GetTransform(), {0, 90, 0});
        child.GetTransform().SetLocalPosition({0, 0, 2});
    }

    // The order of these two members matters: they are initialised as declared, and the child
    // needs the parent's address. Both exist before the constructor's body places them.
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
};

TEST_F(TransformMathTest, EulerAnglesReadAndWriteWorldAndLocalRotation) {
    Transform& transform = child.GetTransform();
    SetLocalEulerAngles(transform, {0, 30, 0});
    EXPECT_TRUE(Near(LocalEulerAngles(transform), {0, 30, 0}, 1e-3f));
    // The world yaw is the parent's 90 plus the local 30.
    EXPECT_TRUE(Near(EulerAngles(transform), {0, 120, 0}, 1e-3f));
    SetEulerAngles(transform, {0, 45, 0});
    // Writing a world yaw of 45 under a parent at 90 leaves a local yaw of -45, which reads back
    // as 315.
    EXPECT_TRUE(Near(LocalEulerAngles(transform), {0, 315, 0}, 1e-3f));
}

TEST_F(TransformMathTest, RotateTurnsAboutOwnOrWorldAxes) {
    Transform& transform = child.GetTransform();
    // A roll as well as the parent's yaw, so that turning about own and world axes differs.
    SetLocalEulerAngles(transform, {0, 0, 90});
    // This is the world rotation, with the parent's yaw in it. It is held as a copy so that each
    // variant below can begin from the same place.
    Quaternion start = transform.Rotation();

    Rotate(transform, Vector3{0, 30, 0}, Space::Self);
    EXPECT_TRUE(SameRotation(transform.Rotation(), start * Quaternion::Euler(0, 30, 0)));

    // Without going back to the start, the second turn would add to the first and the expected
    // product would not hold.
    transform.SetRotation(start);
    Rotate(transform, Vector3{0, 30, 0}, Space::World);
    EXPECT_TRUE(SameRotation(transform.Rotation(), Quaternion::Euler(0, 30, 0) * start));

    transform.SetRotation(start);
    Rotate(transform, Vector3::Right(), 20.0f, Space::Self);
    EXPECT_TRUE(SameRotation(transform.Rotation(), start * Quaternion::AngleAxis(20.0f, Vector3::Right())));
}

TEST_F(TransformMathTest, RotateAroundMovesAndTurnsAboutAWorldLine) {
    Transform& transform = child.GetTransform();
    Vector3 before = transform.Position(); // the parent's yaw puts local (0, 0, 2) at world (2, 0, 0)
    ASSERT_TRUE(Near(before, {2, 0, 0}));
    RotateAround(transform, Vector3::Zero(), Vector3::Up(), 90.0f);
    // A positive quarter turn about up takes right to back, so (2, 0, 0) moves to (0, 0, -2). The
    // child faced right, and the same turn leaves it facing back.
    EXPECT_TRUE(Near(transform.Position(), {0, 0, -2}));
    EXPECT_TRUE(Near(transform.Forward(), Vector3::Back()));
}

TEST_F(TransformMathTest, LookAtPointsForwardAtTheTarget) {
    Transform& transform = child.GetTransform();
    // The child stands at (2, 0, 0), so this target is straight above it, where world up runs
    // along the view and cannot fix the roll.
    LookAt(transform, Vector3{2, 5, 0});
    EXPECT_TRUE(Near(transform.Forward(), Vector3::Up()));
    LookAt(transform, Vector3{5, 0, 4});
    // The offset is (5, 0, 4) - (2, 0, 0) = (3, 0, 4). It is level, so the child's up must match
    // the world's again.
    EXPECT_TRUE(Near(transform.Forward(), Vector3(3, 0, 4).Normalized()));
    EXPECT_TRUE(Near(transform.Up(), Vector3::Up()));

    Quaternion kept = transform.Rotation();
    LookAt(transform, transform.Position());
    EXPECT_EQ(transform.Rotation(), kept) << "no direction to look along";
}

} // namespace
} // namespace Engine
