/*
 * Checks colliders through what the world reports of them: bounds, closest points, raycasts,
 * overlaps and the callbacks a ContactListener writes to the shared Journal. The shape tests
 * compare against numbers worked out by hand from size, centre, rotation and scale. The rest
 * follow a collider as it finds its body, loses it, or is switched off, changed and switched on
 * again. Destroyed objects go only when a frame ends, so these tests call StepFrames after Destroy
 * before they check the result or build the next case. Several tests clear the Journal just before
 * the event they count.
 */
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Engine::BoxCollider;
using Engine::CapsuleCollider;
using Engine::Collider;
using Engine::Physics;
using Engine::Quaternion;
using Engine::RaycastHit;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::SphereCollider;
using Engine::Vector3;
using RampartTests::ContactListener;
using RampartTests::Journal;
using RampartTests::PhysicsFixture;

// Allows a ten-thousandth per axis, for rounding in the transform arithmetic.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ColliderTest : public PhysicsFixture {};

TEST_F(ColliderTest, BoundsAndClosestPointsFollowShapeCentreRotationAndScale) {
    SceneObject& holder = MakeObject("Holder", {10.0f, 0.0f, 0.0f});
    holder.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});

    BoxCollider& box = holder.AddComponent<BoxCollider>();
    box.SetSize({1.0f, 2.0f, 3.0f});
    box.SetCenter({0.0f, 1.0f, 0.0f});
    // The local centre is scaled along with the size: (0, 1, 0) times 2, added to the holder's x
    // of 10, gives (10, 2, 0), and the size 1, 2, 3 becomes 2, 4, 6.
    ExpectNear(box.GetBounds().Center, {10.0f, 2.0f, 0.0f});
    ExpectNear(box.GetBounds().Size(), {2.0f, 4.0f, 6.0f});
    // From outside, the answer is the point on the surface: half the scaled width of 2 puts the
    // face at x = 11. A point already inside, as in the next check, comes back unchanged.
    ExpectNear(box.ClosestPoint({20.0f, 2.0f, 0.0f}), {11.0f, 2.0f, 0.0f});
    ExpectNear(box.ClosestPoint({10.5f, 2.0f, 0.0f}), {10.5f, 2.0f, 0.0f});
    // A quarter turn about y swaps the extents along x and z. The centre is offset along y only,
    // so it stays where it was.
    holder.GetTransform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::Up()));
    ExpectNear(box.GetBounds().Size(), {6.0f, 4.0f, 2.0f});

    // A capsule along x, 4 long and 0.5 round before the scale of 2.
    CapsuleCollider& capsule = MakeObject("Capsule", Vector3::Zero()).AddComponent<CapsuleCollider>();
    capsule.SetDirection(0);
    capsule.SetHeight(4.0f);
    capsule.SetRadius(0.5f);
    // The scale along the axis stretches the height, 4 times 2 giving 8. The radius takes the
    // larger of the two scales across it, 0.5 times 2 giving 1, although the scale along y is only
    // 1.
    capsule.GetTransform().SetLocalScale({2.0f, 1.0f, 2.0f});
    ExpectNear(capsule.GetBounds().Size(), {8.0f, 2.0f, 2.0f});
    ExpectNear(capsule.ClosestPoint({0.0f, 5.0f, 0.0f}), {0.0f, 1.0f, 0.0f});
    ExpectNear(capsule.ClosestPoint({9.0f, 0.0f, 0.0f}), {4.0f, 0.0f, 0.0f});

    SphereCollider& sphere = MakeSphere("Sphere", {0.0f, 0.0f, 10.0f}, 1.0f);
    // A sphere stays round under an uneven scale and takes the largest factor: radius 1 times 3
    // reaches from z = 10 to z = 13.
    sphere.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
    ExpectNear(sphere.GetBounds().Extents, {3.0f, 3.0f, 3.0f});
    ExpectNear(sphere.ClosestPoint({0.0f, 0.0f, 20.0f}), {0.0f, 0.0f, 13.0f});
}

TEST_F(ColliderTest, ACapsuleIsHitAlongItsAxisAndAcrossIt) {
    CapsuleCollider& capsule = MakeObject("Capsule", {0.0f, 0.0f, 10.0f}).AddComponent<CapsuleCollider>();
    // Direction counts the axes x, y, z as 0, 1, 2, so this lays the capsule along the first ray.
    // With a height of 2 and a radius of 0.5, its tip is met at 10 - 1 = 9 and its side, from 5
    // above, at 4.5.
    capsule.SetDirection(2);
    // Bullet finds round surfaces to within a few millimetres.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.Distance, 9.0f, 5e-3f);
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 10.0f}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.Distance, 4.5f, 5e-3f);
    // Shorter than it is thick: a sphere.
    capsule.SetHeight(0.5f);
    // A height of 0.5 is less than twice the radius, so what remains is a ball of radius 0.5, met
    // at 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_NEAR(hit.Distance, 9.5f, 5e-3f);
}

TEST_F(ColliderTest, BelongsToTheNearestBodyUpItsChain) {
    SceneObject& outer = MakeObject("Outer", Vector3::Zero());
    Rigidbody& outerBody = outer.AddComponent<Rigidbody>();
    SceneObject& inner = MakeObject("Inner", Vector3::Zero(), &outer);
    SceneObject& leaf = MakeObject("Leaf", Vector3::Zero(), &inner);
    Collider& collider = leaf.AddComponent<SphereCollider>();
    EXPECT_EQ(collider.AttachedRigidbody(), &outerBody);
    Rigidbody& innerBody = inner.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.AttachedRigidbody(), &innerBody);
    Engine::Object::Destroy(innerBody);
    // The destroyed body leaves at the end of the frame; only then does the collider fall back to
    // the next body up the chain.
    StepFrames();
    EXPECT_EQ(collider.AttachedRigidbody(), &outerBody);
    // Changing the parent needs no frame: the collider has no body above it any more, and the very
    // next check sees that.
    leaf.SetParent(nullptr);
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_EQ(MakeSphere("Loose", Vector3::Zero()).AttachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, LosingItsBodyLeavesTheColliderStaticWhereItIs) {
    MakeFloor();
    Collider& crate = MakeBox("Crate", {0.0f, 5.0f, 0.0f});
    Rigidbody& body = crate.GetSceneObject().AddComponent<Rigidbody>();
    Simulate(10);
    const float y = crate.GetTransform().Position().y;
    EXPECT_LT(y, 5.0f);
    Engine::Object::Destroy(body);
    StepFrames();
    // Read after the frame that removes the body, as the crate may still have fallen during it.
    // From here on the height must not change at all, hence the exact comparison.
    const float afterFrame = crate.GetTransform().Position().y;
    Simulate(10);
    EXPECT_EQ(crate.GetTransform().Position().y, afterFrame);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.Collider, &crate);
    EXPECT_EQ(hit.Rigidbody, nullptr);
}

TEST_F(ColliderTest, AColliderOnAnInactiveObjectIsNotInTheWorldUntilActivated) {
    SceneObject& holder = MakeObject("Holder", {0.0f, 0.0f, 5.0f});
    holder.SetActive(false);
    holder.AddComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    holder.SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
}

// A collider switched off keeps what it had in the world for its next switch on; in
// between it must be as absent as one never made, and back as one made where it is now.
TEST_F(ColliderTest, ASwitchedOffColliderIsNotHitNorTouchedAndComesBackWhereItIsNow) {
    struct Case {
        const char* Name;
        bool Trigger;
        bool WholeObject;
    };
    const Case cases[] = {
        {"solid, collider disabled", false, false},
        {"solid, object inactive", false, true},
        {"trigger, collider disabled", true, false},
        {"trigger, object inactive", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Collider& wall = MakeBox("Wall", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
        wall.SetIsTrigger(c.Trigger);
        Collider& ball = MakeSphere("Ball", {0.0f, 0.0f, 0.0f});
        ball.GetSceneObject().AddComponent<ContactListener>();
        Rigidbody& body = ball.GetSceneObject().AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        // Switches the wall off and on by whichever of the two ways the case asks for, so the rest
        // of the loop is the same for all four.
        auto turn = [&](bool on) {
            if (c.WholeObject) {
                wall.GetSceneObject().SetActive(on);
            } else {
                wall.SetEnabled(on);
            }
        };
        // Rays from beside the ball's path, so that they can only find the wall.
        const Vector3 beside(1.5f, 0.0f, 0.0f);
        RaycastHit hit;
        // The trigger cases pass here too: these rays find triggers as well as solid colliders. It
        // also proves that the wall was in the world before it is switched off.
        ASSERT_TRUE(Physics::Raycast(beside, Vector3::Forward(), hit));
        turn(false);
        EXPECT_FALSE(Physics::Raycast(beside, Vector3::Forward(), hit));
        Collider* found[4] = {};
        EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.5f, 0.0f, 5.0f}, 1.0f, found, 4), 0);
        // The ball flies through where the wall is, and nobody hears of it.
        Journal().clear();
        body.SetVelocity({0.0f, 0.0f, 10.0f});
        StepFrames(50);
        // The wall's far face is at z = 5.5, so a ball beyond 6 has its centre clear through to
        // the other side.
        EXPECT_GT(ball.GetTransform().Position().z, 6.0f);
        EXPECT_TRUE(Journal().empty()) << Journal().front();
        // Moved while off: back on, it is found where it is now and not where it was.
        wall.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        body.SetVelocity({0.0f, 0.0f, -10.0f});
        turn(true);
        EXPECT_FALSE(Physics::Raycast(beside, Vector3::Forward(), hit));
        ASSERT_TRUE(Physics::Raycast(beside, Vector3::Back(), hit));
        EXPECT_EQ(hit.Collider, &wall);
        // The wall is 1 m thick and now centred at z = -5, so the face towards the ray is at -4.5.
        EXPECT_NEAR(hit.Point.z, -4.5f, 1e-4f);
        StepFrames(100);
        const std::string touched =
            std::string("Ball.") + (c.Trigger ? "OnTriggerEnter" : "OnCollisionEnter") + "(Wall)";
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), touched), 1);
        Engine::Object::Destroy(wall.GetSceneObject());
        Engine::Object::Destroy(ball.GetSceneObject());
        // Ends the frame so that this wall and ball are gone before the next case makes new ones
        // with the same names at the same places.
        StepFrames();
    }
}

// A pool makes its copies and switches them off before the world has seen them; what the
// world made for them then must still follow what they were changed into while off.
TEST_F(ColliderTest, AColliderSwitchedOffBeforeTheWorldSawItComesBackAsItIsNow) {
    struct Case {
        const char* Name;
        bool Trigger;
        bool InBody;
        // Turned into the other kind while off.
        bool FlipKind;
    };
    const Case cases[] = {
        {"static solid", false, false, false},
        {"static trigger", true, false, false},
        {"solid of a body", false, true, false},
        {"trigger of a body", true, true, false},
        {"static solid made a trigger", false, false, true},
        {"trigger of a body made solid", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BoxCollider& wall = MakeBox("Wall", {0.0f, 0.0f, 5.0f});
        wall.SetIsTrigger(c.Trigger);
        if (c.InBody) {
            // Kinematic, so that the wall neither falls nor gives way when the ball meets it.
            wall.GetSceneObject().AddComponent<Rigidbody>().SetIsKinematic(true);
        }
        // No step has run since the wall was made, so the size and kind set below reach it while
        // it is off and before its first step.
        wall.GetSceneObject().SetActive(false);
        wall.SetSize({4.0f, 4.0f, 1.0f});
        // Flips the kind when asked: a trigger with FlipKind set becomes solid, a solid one
        // becomes a trigger, and without it the kind stays. The callback expected further down
        // follows this value and not the original one.
        const bool trigger = c.Trigger != c.FlipKind;
        wall.SetIsTrigger(trigger);
        Collider& ball = MakeSphere("Ball", {0.0f, 0.0f, 0.0f});
        ball.GetSceneObject().AddComponent<ContactListener>();
        Rigidbody& body = ball.GetSceneObject().AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        Journal().clear();
        wall.GetSceneObject().SetActive(true);
        // Beside the ball's path, within the wall's new width only.
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({1.5f, 0.0f, 0.0f}, Vector3::Forward(), hit));
        EXPECT_EQ(hit.Collider, &wall);
        EXPECT_NEAR(hit.Point.z, 4.5f, 1e-4f);
        body.SetVelocity({0.0f, 0.0f, 10.0f});
        StepFrames(50);
        const std::string touched =
            std::string("Ball.") + (trigger ? "OnTriggerEnter" : "OnCollisionEnter") + "(Wall)";
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), touched), 1);
        Engine::Object::Destroy(wall.GetSceneObject());
        Engine::Object::Destroy(ball.GetSceneObject());
        StepFrames();
    }
}

// A pooled shot: a body with a collider, switched off and on again at another place
// many times, is found and collides every time as on the first.
TEST_F(ColliderTest, AColliderSwitchedOnAndOffManyTimesKeepsWorking) {
    MakeFloor();
    Collider& shot = MakeSphere("Shot", {0.0f, 3.0f, 0.0f});
    shot.GetSceneObject().AddComponent<ContactListener>();
    shot.GetSceneObject().AddComponent<Rigidbody>();
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        shot.GetSceneObject().SetActive(false);
        // Cycles through seven places 3 m apart: i = 0 gives x = -9, i = 6 gives 9, and i = 7 is
        // back at -9. Each round therefore starts somewhere other than where the shot was last.
        const float x = static_cast<float>(i % 7) * 3.0f - 9.0f;
        shot.GetTransform().SetPosition({x, 0.6f, 0.0f});
        Journal().clear();
        shot.GetSceneObject().SetActive(true);
        RaycastHit hit;
        // Cast before any step, so the shot must be found at its new place as soon as it is
        // active. Its centre at 0.6 and radius of 0.5 put its top at 1.1.
        ASSERT_TRUE(Physics::Raycast({x, 5.0f, 0.0f}, Vector3::Down(), hit));
        EXPECT_EQ(hit.Collider, &shot);
        EXPECT_NEAR(hit.Point.y, 1.1f, 1e-4f);
        ASSERT_NE(shot.AttachedRigidbody(), nullptr);
        EXPECT_EQ(hit.Rigidbody, shot.AttachedRigidbody());
        StepFrames(10);
        // The shot starts 0.1 m above the floor and lands within these frames. Each round must
        // bring one new enter, even if the shot was resting on the floor when it was switched off.
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Shot.OnCollisionEnter(Floor)"), 1);
        EXPECT_NEAR(shot.GetTransform().Position().y, 0.5f, 0.05f);
    }
}

TEST_F(ColliderTest, BrokenSizesAreRefusedAndChangeNothing) {
    SphereCollider& sphere = MakeSphere("Sphere", Vector3::Zero(), 1.0f);
    CapsuleCollider& capsule = MakeObject("Capsule", Vector3::Zero()).AddComponent<CapsuleCollider>();
    // Lets the refused calls return, so that the errors they log can be counted and the old values
    // read back.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    sphere.SetRadius(-1.0f);
    sphere.SetRadius(std::nanf(""));
    capsule.SetHeight(-2.0f);
    capsule.SetDirection(3);
    // One error for each of the four bad calls. The height of 2 and direction of 1 checked below
    // were never set here: they are the capsule's defaults, still in place.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
    EXPECT_EQ(sphere.Radius(), 1.0f);
    EXPECT_EQ(capsule.Height(), 2.0f);
    EXPECT_EQ(capsule.Direction(), 1);
}

} // namespace
