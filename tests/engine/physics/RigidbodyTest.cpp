/*
 * Tests how a rigid body behaves over time: falling, resting, sleeping, forces, drag, constraints,
 * kinematic motion, and being switched off and on. The tests make a unit box with a body, change
 * its settings, step the simulation a known number of times and compare pose and velocity with
 * values worked out by hand. Those values rely on the fixed step length and on velocity being
 * updated before position. Some checks read the body straight after a call with no step between,
 * because the effect has to be immediate there.
 */
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::ForceMode;
using Engine::Physics;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::RigidbodyConstraints;
using Engine::SceneObject;
using Engine::Vector3;
using RampartTests::PhysicsFixture;

class RigidbodyTest : public PhysicsFixture {
protected:
    // A unit box with a body, 10 m up.
    Rigidbody& MakeBody(const std::string& name = "Body", Vector3 position = {0.0f, 10.0f, 0.0f}) {
        return MakeBox(name, position).GetSceneObject().AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPoseToTheTransform) {
    Rigidbody& body = MakeBody();
    const int steps = 25;
    Simulate(steps);
    // Bullet integrates velocity first, then position: after n steps the body has fallen
    // g dt^2 n (n + 1) / 2.
    const float fallen = 9.81f * Step * Step * steps * (steps + 1) / 2.0f;
    Vector3 position = body.GetTransform().Position();
    // For 25 steps of 0.02 s the sum is 9.81 * 0.0004 * 325, about 1.275 m, so y ends near 8.725.
    // The simple g t^2 / 2 would give 1.226 and miss the tolerance.
    EXPECT_NEAR(position.y, 10.0f - fallen, 1e-3f);
    EXPECT_NEAR(position.x, 0.0f, 1e-5f);
    EXPECT_EQ(body.Position(), position);
    EXPECT_NEAR(body.Velocity().y, -9.81f * Step * steps, 1e-3f);
}

// Half a box above the floor's top puts the resting centre at 0.5. After one second the crate is
// already there but has to be still awake, as sleep needs a longer quiet time; the next three
// seconds supply it.
TEST_F(RigidbodyTest, ComesToRestOnTheFloorAndFallsAsleep) {
    MakeFloor();
    Rigidbody& body = MakeBody("Crate", {0.0f, 0.6f, 0.0f});
    Simulate(50);
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_FALSE(body.IsSleeping());
    Simulate(150);
    EXPECT_TRUE(body.IsSleeping());
    // The push must wake the body by itself, before any step runs.
    body.AddForce({0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(RigidbodyTest, GravityCanBeChangedAndSwitchedOffPerBody) {
    MakeFloor();
    Rigidbody& resting = MakeBody("Resting", {0.0f, 0.5f, 0.0f});
    Rigidbody& floating = MakeBody("Floating", {5.0f, 10.0f, 0.0f});
    floating.SetUseGravity(false);
    Simulate(200);
    // Needed for the rest to mean anything: only a body that is asleep shows that a change of
    // gravity reaches sleeping ones.
    ASSERT_TRUE(resting.IsSleeping());
    // Sleeping bodies get the new gravity too.
    Physics::SetGravity({0.0f, 9.81f, 0.0f});
    EXPECT_EQ(Physics::Gravity(), Vector3(0.0f, 9.81f, 0.0f));
    Simulate(20);
    // Twenty steps upwards add about 0.82 m, from 0.5 to 1.32. The floating body must not move at
    // all, hence the exact comparison below.
    EXPECT_GT(resting.Position().y, 1.0f);
    EXPECT_EQ(floating.Position().y, 10.0f);
}

TEST_F(RigidbodyTest, ABodyThatDetectsNoCollisionsPassesThroughButIsStillFound) {
    MakeFloor();
    Rigidbody& ghost = MakeBody("Ghost", {0.0f, 2.0f, 0.0f});
    ghost.SetDetectCollisions(false);
    Simulate(50);
    // Fifty steps from y = 2 fall about 5 m, to roughly -3, which is only possible through the
    // floor.
    EXPECT_LT(ghost.Position().y, 0.0f);
    Engine::RaycastHit hit;
    // The ray comes from below, so it meets the ghost at about -3 before it can reach the floor.
    ASSERT_TRUE(Physics::Raycast({0.0f, -20.0f, 0.0f}, Vector3::Up(), hit));
    EXPECT_EQ(hit.Rigidbody, &ghost);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenTheStaticColliderUnderItMoves) {
    Engine::BoxCollider& floor = MakeFloor();
    Rigidbody& crate = MakeBody("Crate", {0.0f, 0.5f, 0.0f});
    Simulate(200);
    ASSERT_TRUE(crate.IsSleeping());
    // Only the floor's transform changes; nothing touches the crate. It has to wake and fall about
    // 1.8 m in 30 steps, from 0.5 to around -1.3.
    floor.GetTransform().SetPosition({0.0f, -10.5f, 0.0f});
    Simulate(30);
    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_LT(crate.Position().y, -1.0f);
}

// Force and Acceleration are spread over the step, Impulse and VelocityChange are not; Force and
// Impulse are also divided by mass. The same push of 10 therefore gives 0.1, 0.2, 5 and 10 m/s.
TEST_F(RigidbodyTest, ForceModesChangeTheVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode Mode;
        float ExpectedSpeed;
    };
    // Mass 2, push of 10, one step of 0.02 s.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * Step},
        {ForceMode::Acceleration, 10.0f * Step},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        Rigidbody& body = MakeBody("Pushed", {0.0f, 0.0f, 0.0f});
        body.SetUseGravity(false);
        body.SetMass(2.0f);
        body.AddForce({10.0f, 0.0f, 0.0f}, c.Mode);
        Simulate();
        EXPECT_NEAR(body.Velocity().x, c.ExpectedSpeed, 1e-4f);
        // A continuous force lasts one step only.
        Simulate();
        EXPECT_NEAR(body.Velocity().x, c.ExpectedSpeed, 1e-4f);
        // Every case makes its body at the origin, so the last one has to be gone before the next
        // appears, or the two would overlap and push each other apart.
        Engine::Object::Destroy(body.GetSceneObject());
        StepFrames();
    }
}

TEST_F(RigidbodyTest, ConstraintsHoldFrozenAxes) {
    Rigidbody& body = MakeBody();
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The downward speed is given after the axis is frozen, and gravity is still on, so the
    // constraint has to hold against both. The push along x is free and moves the body 1 m/s * 0.2
    // s = 0.2 m.
    body.SetVelocity({0.0f, -5.0f, 0.0f});
    body.AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    body.AddTorque({0.0f, 10.0f, 0.0f}, ForceMode::Impulse);
    Simulate(10);
    EXPECT_NEAR(body.GetTransform().Position().y, 10.0f, 1e-5f);
    EXPECT_NEAR(body.GetTransform().Position().x, 10 * Step, 1e-4f);
    EXPECT_EQ(body.GetTransform().Rotation(), Quaternion::Identity());
    body.SetConstraints(RigidbodyConstraints::None);
    // The same torque that did nothing while frozen has to turn the body now, which shows that the
    // constraints are lifted and that the torque was large enough to matter.
    body.AddTorque({0.0f, 10.0f, 0.0f}, ForceMode::Impulse);
    Simulate();
    EXPECT_GT(std::fabs(body.AngularVelocity().y), 1.0f);
}

TEST_F(RigidbodyTest, DragSlowsTheBodyEveryStep) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    body.SetDrag(5.0f);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    Simulate(3);
    // Each step divides the speed by 1 + 0.02 * 5 = 1.1, so three steps leave 10 / 1.331, about
    // 7.51. Drag applied as a factor of 1 - 0.1 would give 7.29 and fail.
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::pow(1.0f / (1.0f + Step * 5.0f), 3.0f), 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndMovesWhereItIsTold) {
    Rigidbody& body = MakeBody();
    body.SetIsKinematic(true);
    Simulate(10);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(0.0f, 10.0f, 0.0f));
    // A kinematic body can be driven in two ways: here its transform is set and the body takes
    // that over, and below MovePosition and MoveRotation give a target that the next step writes
    // back to the transform.
    body.GetTransform().SetPosition({3.0f, 10.0f, 0.0f});
    Simulate();
    EXPECT_EQ(body.Position(), Vector3(3.0f, 10.0f, 0.0f));
    body.MovePosition({4.0f, 10.0f, 0.0f});
    body.MoveRotation(Quaternion::AngleAxis(90.0f, Vector3::Up()));
    Simulate();
    EXPECT_NEAR(body.GetTransform().Position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(
        Quaternion::Angle(body.GetTransform().Rotation(), Quaternion::AngleAxis(90.0f, Vector3::Up())), 0.0f,
        0.1f);
}

TEST_F(RigidbodyTest, AKinematicBodyPushesADynamicOne) {
    Rigidbody& pusher = MakeBody("Pusher", {0.0f, 0.0f, 0.0f});
    pusher.SetIsKinematic(true);
    // The faces start 0.05 apart, which is the distance the pusher covers in one step. It ends at
    // x = 0.5 with its face at 1.0, so the crate has to be driven well clear of its start at 1.05.
    Rigidbody& crate = MakeBody("Crate", {1.05f, 0.0f, 0.0f});
    crate.SetUseGravity(false);
    for (int i = 1; i <= 10; ++i) {
        pusher.MovePosition({0.05f * i, 0.0f, 0.0f});
        Simulate();
    }
    EXPECT_GT(crate.GetTransform().Position().x, 1.2f);
    EXPECT_GT(crate.Velocity().x, 0.0f);
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.5f, 1e-5f);
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsItKeepingItsVelocity) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    Simulate();
    body.GetTransform().SetPosition({-20.0f, 5.0f, 0.0f});
    Simulate();
    // The jump of about 20 m must not be turned into speed: the body goes on at its old 1 m/s and
    // covers 0.02 m in the step, to -19.98.
    EXPECT_NEAR(body.Position().x, -20.0f + Step, 1e-4f);
    EXPECT_NEAR(body.Position().y, 5.0f, 1e-5f);
    body.SetPosition({7.0f, 7.0f, 7.0f});
    // Unlike the move through the transform, SetPosition on the body has to show in the transform
    // at once, without a step.
    EXPECT_EQ(body.GetTransform().Position(), Vector3(7.0f, 7.0f, 7.0f));
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheirBodyAndKeepTheirPlaces) {
    MakeFloor();
    SceneObject& root = MakeObject("Cart", {0.0f, 3.0f, 0.0f});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    Engine::BoxCollider& left = MakeBox("Left", {-1.0f, 3.0f, 0.0f}, Vector3::One(), &root);
    MakeBox("Right", {1.0f, 3.0f, 0.0f}, Vector3::One(), &root);
    // Left has no body of its own, so it has to report the one on its parent.
    EXPECT_EQ(left.AttachedRigidbody(), &body);
    Simulate(100);
    // Both boxes rest on the floor: the body's origin sits half a box up.
    EXPECT_NEAR(root.GetTransform().Position().y, 0.5f, 0.03f);
    // The local offset must survive a hundred steps. If the physics pose were written to the child
    // as well as to the root, it would drift away from -1.
    EXPECT_NEAR(left.GetTransform().LocalPosition().x, -1.0f, 1e-5f);
    EXPECT_NEAR(left.GetTransform().Position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, AnExplosionPushesAwayWithFalloffAndNotBeyondItsRadius) {
    Rigidbody& near = MakeBody("Near", {1.0f, 0.0f, 0.0f});
    Rigidbody& far = MakeBody("Far", {6.0f, 0.0f, 0.0f});
    for (Rigidbody* body : {&near, &far}) {
        body->SetUseGravity(false);
        body->AddExplosionForce(10.0f, Vector3::Zero(), 4.0f, 0.0f, ForceMode::VelocityChange);
    }
    // Strength falls off linearly with distance: at 1 of a radius of 4 the factor is 1 - 1/4,
    // giving 7.5 m/s. Far is at 6, outside the radius, and must get exactly nothing. No step is
    // needed, as the velocity changes at once.
    EXPECT_NEAR(near.Velocity().x, 10.0f * (1.0f - 1.0f / 4.0f), 1e-4f);
    EXPECT_EQ(far.Velocity(), Vector3::Zero());
    // Taking the centre lower also lifts.
    Rigidbody& lifted = MakeBody("Lifted", {1.0f, 0.0f, 0.0f});
    lifted.SetUseGravity(false);
    // With the centre taken down by 1, the push runs from (0, -1, 0) to (1, 0, 0). That is 45
    // degrees upwards, so x and y must get equal shares.
    lifted.AddExplosionForce(10.0f, Vector3::Zero(), 0.0f, 1.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(lifted.Velocity().y, lifted.Velocity().x, 1e-4f);
}

TEST_F(RigidbodyTest, TheRuntimeStepsTheWorldBeforeFixedUpdate) {
    struct Watcher : Engine::Behaviour {
        Rigidbody* Body = nullptr;
        float SeenY = 0.0f;
        // Keeps the height seen at the time of the call. Body is dereferenced without a check, so
        // it must be set before the first frame runs.
        void FixedUpdate() override { SeenY = Body->GetTransform().Position().y; }
    };
    Rigidbody& body = MakeBody();
    auto& watcher = MakeObject("Watcher", Vector3::Zero()).AddComponent<Watcher>();
    watcher.Body = &body;
    StepFrames(1);
    StepFrames(1);
    EXPECT_LT(watcher.SeenY, 10.0f);
    // Equal heights show the order: had FixedUpdate run ahead of the physics step, SeenY would be
    // one step behind the transform.
    EXPECT_EQ(watcher.SeenY, body.GetTransform().Position().y);
}

TEST_F(RigidbodyTest, KeepsItsVelocityWhileItsObjectIsInactive) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    body.SetVelocity({2.0f, 0.0f, 0.0f});
    body.GetSceneObject().SetActive(false);
    EXPECT_EQ(body.Velocity(), Vector3(2.0f, 0.0f, 0.0f));
    // A push given while the object is inactive must not be saved up; the speed is still 2 after
    // the object comes back.
    body.AddForce({100.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Simulate(5);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(0.0f, 10.0f, 0.0f));
    body.GetSceneObject().SetActive(true);
    Simulate();
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-5f);
}

// A body switched off keeps what it had in the world for its next switch on, and must
// then move as a body enabled there for the first time with the velocity it kept: no
// force left over from before, and a kinematic one gets no speed from where it was.
TEST_F(RigidbodyTest, ABodySwitchedOffAndOnMovesAsAFreshlyEnabledOne) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        Rigidbody& reused = MakeBody("Reused");
        reused.SetIsKinematic(kinematic);
        reused.SetVelocity({1.0f, 2.0f, 0.0f});
        reused.SetAngularVelocity({0.0f, 3.0f, 0.0f});
        Simulate(5);
        // No step follows before the switch off, so this force and torque are still waiting and
        // must be dropped. Otherwise the first step after the switch on would apply them to the
        // reused body only.
        reused.AddForce({500.0f, 0.0f, 0.0f});
        reused.AddTorque({0.0f, 0.0f, 50.0f}, ForceMode::Acceleration);
        reused.GetSceneObject().SetActive(false);
        // Read after the switch off, so that the fresh body starts with exactly what the reused
        // one kept.
        const Vector3 velocity = reused.Velocity();
        const Vector3 spin = reused.AngularVelocity();
        const Quaternion turned = Quaternion::AngleAxis(30.0f, Vector3::Up());
        // Moved far while switched off. If a kinematic body worked out its speed from its old
        // place, 20 m in one 0.02 s step would come out as 1000 m/s.
        reused.GetTransform().SetPosition({20.0f, 10.0f, 0.0f});
        reused.GetTransform().SetRotation(turned);

        SceneObject& freshObject = MakeBox("Fresh", {-20.0f, 10.0f, 0.0f}).GetSceneObject();
        freshObject.GetTransform().SetRotation(turned);
        Rigidbody& fresh = freshObject.AddComponent<Rigidbody>();
        fresh.SetIsKinematic(kinematic);
        fresh.SetVelocity(velocity);
        fresh.SetAngularVelocity(spin);
        // Switched on only when both are fully set up, so that the two go through the same steps
        // from the first one on.
        reused.GetSceneObject().SetActive(true);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            Simulate();
            // The bodies start at x = 20 and x = -20, too far apart to touch, and equal motion
            // keeps them exactly 40 apart. Checking after every step shows the step at which they
            // begin to differ.
            const Vector3 apart = reused.Position() - fresh.Position();
            EXPECT_NEAR(apart.x, 40.0f, 1e-3f);
            EXPECT_NEAR(apart.y, 0.0f, 1e-4f);
            EXPECT_NEAR(apart.z, 0.0f, 1e-4f);
            EXPECT_NEAR(Vector3::Distance(reused.Velocity(), fresh.Velocity()), 0.0f, 1e-4f);
            EXPECT_NEAR(Vector3::Distance(reused.AngularVelocity(), fresh.AngularVelocity()), 0.0f, 1e-4f);
            EXPECT_NEAR(Quaternion::Angle(reused.Rotation(), fresh.Rotation()), 0.0f, 0.01f);
        }
        Engine::Object::Destroy(reused.GetSceneObject());
        Engine::Object::Destroy(fresh.GetSceneObject());
        StepFrames();
    }
}

TEST_F(RigidbodyTest, BrokenSettingsAreRefusedAndChangeNothing) {
    Rigidbody& body = MakeBody();
    // Has to live through the calls below, so that a broken contract is logged and returns instead
    // of aborting the test program.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    body.SetMass(0.0f);
    body.SetMass(-1.0f);
    body.SetMass(std::nanf(""));
    body.SetDrag(-1.0f);
    body.AddForce({std::nanf(""), 0.0f, 0.0f});
    // One error for each of the five refused calls. The mass and drag below are then still the
    // defaults of 1 and 0.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5);
    EXPECT_EQ(body.Mass(), 1.0f);
    EXPECT_EQ(body.Drag(), 0.0f);
    // An accepted NaN force would spread to velocity and position in this step, and the body would
    // not recover from it.
    Simulate();
    EXPECT_TRUE(std::isfinite(body.Position().x));
}

} // namespace

namespace {

TEST_F(RigidbodyTest, SwitchesBetweenDynamicAndKinematicWhileRunning) {
    SceneObject& holder = MakeObject("Holder", {0.0f, 0.0f, 0.0f});
    Rigidbody& body = MakeBox("Bone", {0.0f, 10.0f, 0.0f}, Vector3::One(), &holder)
                          .GetSceneObject()
                          .AddComponent<Rigidbody>();
    Simulate(10);
    // Ten steps of gravity give about -1.96 m/s, so there is real speed for the switch to
    // kinematic to remove.
    ASSERT_LT(body.Velocity().y, -1.0f);
    // Kinematic: it stops where it is and follows its parent from then on.
    body.SetIsKinematic(true);
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    float stoppedAt = body.Position().y;
    Simulate(5);
    EXPECT_EQ(body.Position().y, stoppedAt);
    holder.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    Simulate();
    EXPECT_NEAR(body.Position().x, 2.0f, 1e-5f);
    // Dynamic again: it falls from where its transform is, starting from rest (not
    // with the speed of the move it was just given).
    body.SetIsKinematic(false);
    // The last kinematic move was 2 m in one step, a speed of 100 m/s. If that were kept, x would
    // leave 2 at once; from rest, one step gives only 0.196 m/s downwards.
    Simulate();
    EXPECT_NEAR(body.Position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, -9.81f * Step, 1e-3f);
    EXPECT_LT(body.Position().y, stoppedAt);
    // Speed covers all three axes, so it also catches a leftover sideways part that the check on y
    // would miss.
    EXPECT_NEAR(body.Speed(), 9.81f * Step, 1e-3f);
}

// Spin is the angular velocity added in one go, and Turns says whether the body may follow it with
// the Frozen axes locked.
struct FreezeCase {
    const char* Name;
    RigidbodyConstraints Frozen;
    Vector3 Spin;
    bool Turns;
};

class RigidbodyFreezeTest : public RigidbodyTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(RigidbodyFreezeTest, AFrozenRotationAxisDoesNotTurnAndTheOthersDo) {
    const FreezeCase& c = GetParam();
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    // Gravity is off, so this step leaves the rotation at identity, the pose the angle below is
    // measured from.
    Simulate();
    // Frozen at run time, after the body joined the world.
    body.SetConstraints(c.Frozen);
    body.AddTorque(c.Spin, ForceMode::VelocityChange);
    Simulate(10);
    // A free spin of 3 rad/s over ten steps turns the body 0.6 rad, about 34 degrees, comfortably
    // above the limit of 10. A frozen axis has to stay at zero.
    float turned = Quaternion::Angle(body.GetTransform().Rotation(), Quaternion::Identity());
    if (c.Turns) {
        EXPECT_GT(turned, 10.0f);
    } else {
        EXPECT_NEAR(turned, 0.0f, 1e-3f);
    }
}

using C = RigidbodyConstraints;
// Each axis is tried as a frozen one, and the SpinY cases with X or X and Z frozen make sure that
// locking some axes leaves the others free.
INSTANTIATE_TEST_SUITE_P(
    Axes, RigidbodyFreezeTest,
    testing::Values(
        FreezeCase{"XFrozenSpinX", C::FreezeRotationX, {3.0f, 0.0f, 0.0f}, false},
        FreezeCase{"XFrozenSpinY", C::FreezeRotationX, {0.0f, 3.0f, 0.0f}, true},
        FreezeCase{"XZFrozenSpinZ", C::FreezeRotationX | C::FreezeRotationZ, {0.0f, 0.0f, 3.0f}, false},
        FreezeCase{"XZFrozenSpinY", C::FreezeRotationX | C::FreezeRotationZ, {0.0f, 3.0f, 0.0f}, true},
        FreezeCase{"YFrozenSpinY", C::FreezeRotationY, {0.0f, 3.0f, 0.0f}, false}),
    [](const testing::TestParamInfo<FreezeCase>& info) { return std::string(info.param.Name); });

} // namespace
