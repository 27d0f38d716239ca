/*
 * Exercises CharacterJoint by hanging thin bones from a body or from the world, pushing or
 * spinning them, and measuring over many steps how far they swing, twist or drift from the anchor.
 * The fixture's helpers build an upright bone, attach it by its top end and read its angles
 * against the world axes, so the readings count from the pose in which the bone was made. Other
 * tests cover the joint letting go when its connected body is deactivated, the limit setters
 * keeping fields they were not given, and invalid limits being refused.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/log/Contract.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Engine::CharacterJoint;
using Engine::ForceMode;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::SoftJointLimit;
using Engine::Vector3;
using RampartTests::PhysicsFixture;

class CharacterJointTest : public PhysicsFixture {
protected:
    // A thin 1 m bone centred at `position`, with its body.
    Rigidbody& MakeBone(const std::string& name, Vector3 position, SceneObject* parent = nullptr) {
        return MakeBox(name, position, {0.2f, 1.0f, 0.2f}, parent).GetSceneObject().AddComponent<Rigidbody>();
    }

    // Hangs `bone` by its top end (twist axis along the bone) from `connected`.
    CharacterJoint& Hang(Rigidbody& bone, Rigidbody* connected, float swing) {
        auto& joint = bone.GetSceneObject().AddComponent<CharacterJoint>();
        joint.SetConnectedBody(connected);
        // The bone is 1 m long and centred on its object, so local y 0.5 is its top end: a bone at
        // height 5 hangs from height 5.5.
        joint.SetAnchor({0.0f, 0.5f, 0.0f});
        joint.SetAxis(Vector3::Up());
        joint.SetSwingAxis(Vector3::Right());
        joint.SetSwing1Limit(swing);
        joint.SetSwing2Limit(swing);
        return joint;
    }

    // Works because the bones are made upright and the joint's twist axis is the world's up: any
    // tilt of the bone's own up direction is swing, and a pure twist leaves the result at 0.
    static float SwingOf(const Rigidbody& bone) {
        return Vector3::Angle(bone.Rotation() * Vector3::Up(), Vector3::Up());
    }
    // The twist about the world's up axis, in degrees (as Quaternion::AngleAxis counts).
    static float TwistOf(const Rigidbody& bone) {
        // The result lies between -180 and 180, so this suits limits well inside half a turn. It
        // reads cleanly only while the bone stays nearly upright, which is why the twist test
        // hangs its bone with a swing limit of just 10 degrees.
        return Vector3::SignedAngle(Vector3::Forward(), bone.Rotation() * Vector3::Forward(), Vector3::Up());
    }
};

TEST_F(CharacterJointTest, HoldsAHangingBoneAtItsAnchorAndWithinItsSwingLimit) {
    struct Case {
        const char* Name;
        bool ToWorld;
    };
    for (Case c : {Case{"ConnectedToABody", false}, Case{"ConnectedToTheWorld", true}}) {
        SCOPED_TRACE(c.Name);
        Rigidbody& top = MakeBone("Top", {0.0f, 6.0f, 0.0f});
        top.SetIsKinematic(true);
        // Not in the way when the bone hangs from the world.
        top.SetDetectCollisions(!c.ToWorld);
        Rigidbody& lower = MakeBone("Lower", {0.0f, 5.0f, 0.0f});
        CharacterJoint& joint = Hang(lower, c.ToWorld ? nullptr : &top, 30.0f);
        lower.SetVelocity({6.0f, 0.0f, 0.0f});
        float widest = 0.0f;
        float farthest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            Simulate();
            widest = std::max(widest, SwingOf(lower));
            // Carries the bone's local top end into the world. It should stay at the starting
            // point, 5.5 high, however the bone swings, so the distance measures how far the joint
            // lets the anchor slip.
            Vector3 anchor = lower.GetTransform().TransformPoint({0.0f, 0.5f, 0.0f});
            farthest = std::max(farthest, Vector3::Distance(anchor, {0.0f, 5.5f, 0.0f}));
        }
        EXPECT_TRUE(joint.IsJoined());
        // Without a lower bound the check below would also pass for a bone that hardly moved.
        EXPECT_GT(widest, 20.0f);
        // The limit gives a little on a hard swing before it pulls the bone back.
        EXPECT_LT(widest, 42.0f);
        EXPECT_LT(farthest, 0.06f);
        // Both cases run in the same world at the same place, so the bones of this one are taken
        // out before the next is built.
        top.GetSceneObject().SetActive(false);
        lower.GetSceneObject().SetActive(false);
    }
}

TEST_F(CharacterJointTest, TwistStaysWithinItsLowAndHighLimits) {
    struct Case {
        float Spin;
        float Low;
        float High;
    };
    // The uneven limits tell the two ends apart. Were low and high swapped or mirrored, the first
    // spin would stop near 10 degrees instead of 60. The last case moves the wide side to the low
    // end.
    for (Case c : {Case{6.0f, -10.0f, 60.0f}, Case{-6.0f, -10.0f, 60.0f}, Case{-6.0f, -70.0f, 20.0f}}) {
        SCOPED_TRACE(testing::Message() << "spin " << c.Spin << " limits " << c.Low << ".." << c.High);
        Rigidbody& bone = MakeBone("Bone", {0.0f, 5.0f, 0.0f});
        bone.SetUseGravity(false);
        CharacterJoint& joint = Hang(bone, nullptr, 10.0f);
        joint.SetTwistLimits(c.Low, c.High);
        // VelocityChange sets the spin regardless of mass: 6 radians a second is about 344 degrees
        // a second, enough to reach a limit of 60 or 70 degrees in roughly a fifth of a second.
        bone.AddTorque({0.0f, c.Spin, 0.0f}, ForceMode::VelocityChange);
        float least = 0.0f;
        float most = 0.0f;
        for (int i = 0; i < 50; ++i) {
            Simulate();
            least = std::min(least, TwistOf(bone));
            most = std::max(most, TwistOf(bone));
        }
        // Only the limit on the side the bone was spun towards is checked; it may rebound and
        // never reach the other. Both extremes start at 0, the bone's twist when it is made.
        if (c.Spin > 0.0f) {
            EXPECT_NEAR(most, c.High, 6.0f);
        } else {
            EXPECT_NEAR(least, c.Low, 6.0f);
        }
        bone.GetSceneObject().SetActive(false);
    }
}

TEST_F(CharacterJointTest, LetsGoWhenItsBodyLeavesAndHoldsAgainWhenItComesBack) {
    Rigidbody& top = MakeBone("Top", {0.0f, 6.0f, 0.0f});
    top.SetIsKinematic(true);
    Rigidbody& lower = MakeBone("Lower", {0.0f, 5.0f, 0.0f});
    CharacterJoint& joint = Hang(lower, &top, 30.0f);
    Simulate();
    ASSERT_TRUE(joint.IsJoined());
    top.GetSceneObject().SetActive(false);
    // Checked before any further step: deactivating the connected body must release the joint at
    // once.
    EXPECT_FALSE(joint.IsJoined());
    Simulate(20);
    EXPECT_LT(lower.Position().y, 4.5f);
    // Back: the joint takes its rest pose from where the bodies are now.
    top.GetSceneObject().SetActive(true);
    // Read only after the top is active again, since the bone has fallen by then and must be held
    // at that lower height rather than pulled back to 5.
    float heldAt = lower.Position().y;
    Simulate(20);
    EXPECT_TRUE(joint.IsJoined());
    EXPECT_NEAR(lower.Position().y, heldAt, 0.05f);
}

TEST_F(CharacterJointTest, ASoftSwingLimitHoldsItsAngleAndTheFloatFormKeepsHowTheBoneMeetsIt) {
    Rigidbody& bone = MakeBone("Bone", {0.0f, 5.0f, 0.0f});
    CharacterJoint& joint = Hang(bone, nullptr, 80.0f);
    joint.SetSwing1Limit(SoftJointLimit{25.0f, 0.4f, 3.0f});
    joint.SetSwing2Limit(SoftJointLimit{25.0f, 0.2f, 1.0f});
    // A diagonal push, about 8.5 m/s in all, tilts the bone about both swing axes, so both soft
    // limits take part.
    bone.SetVelocity({6.0f, 0.0f, 6.0f});
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Simulate();
        widest = std::max(widest, SwingOf(bone));
    }
    EXPECT_GT(widest, 15.0f);
    EXPECT_LT(widest, 36.0f) << "held at the soft limit's angle, not at the 80 degrees before it";

    // The float setter replaces the angle only. Swing1 goes from 25 to 30 degrees but keeps
    // bounciness 0.4 and contact distance 3; the twist pair below likewise keeps what each end was
    // given.
    joint.SetSwing1Limit(30.0f);
    joint.SetTwistLimits(SoftJointLimit{-15.0f, 0.1f, 2.0f}, SoftJointLimit{45.0f, 0.3f, 4.0f});
    joint.SetTwistLimits(-5.0f, 5.0f);
    EXPECT_FLOAT_EQ(joint.Swing1().Limit, 30.0f);
    EXPECT_FLOAT_EQ(joint.Swing1().Bounciness, 0.4f);
    EXPECT_FLOAT_EQ(joint.Swing1().ContactDistance, 3.0f);
    EXPECT_FLOAT_EQ(joint.LowTwist().Limit, -5.0f);
    EXPECT_FLOAT_EQ(joint.LowTwist().Bounciness, 0.1f);
    EXPECT_FLOAT_EQ(joint.HighTwist().Limit, 5.0f);
    EXPECT_FLOAT_EQ(joint.HighTwist().ContactDistance, 4.0f);
}

TEST_F(CharacterJointTest, RefusesBadLimitsAndKeepsTheOldOnes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row spoils one field and leaves the others valid. Angles must lie in 0 to 180,
    // bounciness in 0 to 1, and the contact distance must be finite and not negative.
    const std::vector<SoftJointLimit> badSwings = {
        {-1.0f, 0.0f, 0.0f}, {181.0f, 0.0f, 0.0f}, {nan, 0.0f, 0.0f}, {30.0f, 1.5f, 0.0f},
        {30.0f, -0.1f, 0.0f}, {30.0f, nan, 0.0f}, {30.0f, 0.0f, -1.0f}, {30.0f, 0.0f, inf},
    };
    struct TwistCase {
        SoftJointLimit Low;
        SoftJointLimit High;
    };
    // The first row is bad only as a pair: 30 and 20 are each in range, but low lies above high.
    // In the others one end is out of range or not a number, and the good end must be refused
    // along with it.
    const std::vector<TwistCase> badTwists = {
        {{30.0f}, {20.0f}},
        {{-181.0f}, {20.0f}},
        {{-20.0f}, {181.0f}},
        {{nan}, {20.0f}},
        {{-20.0f}, {20.0f, 2.0f}},
        {{-20.0f, 0.0f, -3.0f}, {20.0f}},
    };
    CharacterJoint& joint = MakeBone("Bone", {0.0f, 5.0f, 0.0f}).GetSceneObject().AddComponent<CharacterJoint>();
    const SoftJointLimit swing{30.0f, 0.5f, 2.0f};
    const SoftJointLimit low{-10.0f, 0.25f, 1.0f};
    const SoftJointLimit high{50.0f, 0.75f, 3.0f};
    joint.SetSwing1Limit(swing);
    joint.SetSwing2Limit(swing);
    joint.SetTwistLimits(low, high);
    // Compares exactly, since a refused call may not touch a stored value at all. A NaN that
    // slipped in would show too, because it equals nothing.
    auto same = [](const SoftJointLimit& a, const SoftJointLimit& b) {
        return a.Limit == b.Limit && a.Bounciness == b.Bounciness && a.ContactDistance == b.ContactDistance;
    };
    // Held to the end of the test, so that the refused calls below return and the stored limits
    // can be read afterwards.
    Engine::ContractAbortSuspension suspension;
    for (size_t i = 0; i < badSwings.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "swing case " << i);
        joint.SetSwing1Limit(badSwings[i]);
        joint.SetSwing2Limit(badSwings[i]);
        EXPECT_TRUE(same(joint.Swing1(), swing));
        EXPECT_TRUE(same(joint.Swing2(), swing));
    }
    for (size_t i = 0; i < badTwists.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "twist case " << i);
        joint.SetTwistLimits(badTwists[i].Low, badTwists[i].High);
        EXPECT_TRUE(same(joint.LowTwist(), low));
        EXPECT_TRUE(same(joint.HighTwist(), high));
    }
}

} // namespace
