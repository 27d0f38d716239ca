/*
 * Puts a ragdoll on a character of three boxes above a floor, switches it on and off, and compares
 * bodies, colliders, events and poses after some physics steps. The fixture leaves the character
 * inactive, so a test can first set the ragdoll's fields and then activate the character, which is
 * when the starting state is applied. The listeners count into the fixture's two counters, which
 * therefore include the event raised by that activation.
 */
#include "combat/ragdoll/Ragdoll.h"

#include "engine/physics/BoxCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace Rampart::Combat::Ragdoll {
namespace {

using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vector3;

// A character of three boxes, each a bone with a body, under a ragdoll at its root.
class RagdollTest : public RampartTests::PhysicsFixture {
protected:
    RagdollTest() {
        MakeFloor();
        // Deactivated before the ragdoll is added, so that its start waits for SetActive(true) in
        // the test. Otherwise _enableOnAwake or the mass override would be set too late.
        character.SetActive(false);
        ragdoll = &character.AddComponent<Ragdoll>();
        for (int i = 0; i < 3; ++i) {
            // The centres are at x = 0, 2 and 4, so the unit boxes stay 1 apart and do not land on
            // each other. At rest on the floor a centre is at y = 0.5.
            auto& box =
                MakeBox("Bone" + std::to_string(i), {2.0f * i, 3.0f, 0.0f}, Vector3::One(), &character);
            box.GetSceneObject().AddComponent<Rigidbody>();
        }
        ragdoll->Setup();
        ragdoll->_onEnableRagdoll.AddPersistentListener([this] { ++enabled; });
        ragdoll->_onDisableRagdoll.AddPersistentListener([this] { ++disabled; });
    }

    Rigidbody& Body(int index) { return *ragdoll->_rbs[static_cast<size_t>(index)].Get(); }

    SceneObject& character = MakeObject("Character", {0.0f, 0.0f, 0.0f});
    Ragdoll* ragdoll = nullptr;
    int enabled = 0;
    int disabled = 0;
};

TEST_F(RagdollTest, StartsOffAndSwitchesBodiesAndCollidersOnAndBack) {
    character.SetActive(true);
    ASSERT_EQ(ragdoll->_rbs.size(), 3u);
    ASSERT_EQ(ragdoll->_colliders.size(), 3u);
    // Off at creation (and the off event raised for it): kinematic, colliders off.
    EXPECT_EQ(disabled, 1);
    Simulate(10);
    EXPECT_TRUE(Body(0).IsKinematic());
    EXPECT_FALSE(ragdoll->_colliders[0]->IsEnabled());
    EXPECT_EQ(Body(0).Position().y, 3.0f);

    ragdoll->ActivateRagdoll();
    EXPECT_EQ(enabled, 1);
    Simulate(60);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Body(i).IsKinematic());
        EXPECT_TRUE(ragdoll->_colliders[static_cast<size_t>(i)]->IsEnabled());
        // Fallen onto the floor and held by it: the colliders are on.
        EXPECT_NEAR(Body(i).Position().y, 0.5f, 0.05f);
    }

    ragdoll->DisableRagdoll();
    ragdoll->DisableRagdoll();
    // One from the activation plus one for each of the two calls above.
    EXPECT_EQ(disabled, 3) << "raised also when the ragdoll already was off";
    Simulate(10);
    EXPECT_TRUE(Body(0).IsKinematic());
    EXPECT_NEAR(Body(0).Position().y, 0.5f, 0.05f);
}

TEST_F(RagdollTest, OverriddenMassIsSharedByTheBodiesOnBothSwitches) {
    ragdoll->_isOverrideMass = true;
    ragdoll->_mass = 6.0f;
    character.SetActive(true);
    for (bool on : {true, false}) {
        for (int i = 0; i < 3; ++i) {
            // Reset before each switch, so that the expected 2 (6 shared by 3 bodies) can only
            // come from the switch under test and not from the one before.
            Body(i).SetMass(1.0f);
        }
        ragdoll->SetIsRagdollActive(on);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(Body(i).Mass(), 2.0f) << (on ? "on" : "off");
        }
    }
}

TEST_F(RagdollTest, EnableOnAwakeStartsPhysical) {
    ragdoll->_enableOnAwake = true;
    character.SetActive(true);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(disabled, 0);
    Simulate(5);
    EXPECT_LT(Body(1).Position().y, 3.0f);
}

TEST_F(RagdollTest, ReloadPutsEveryRecordedTransformBackAtItsCreationPose) {
    character.SetActive(true);
    ragdoll->ActivateRagdoll();
    // The spin turns the bone as it falls. Without it Reload might have no rotation to restore,
    // which the ASSERT_NE below rules out.
    Body(0).AddTorque({0.0f, 0.0f, 20.0f}, Engine::ForceMode::VelocityChange);
    Simulate(60);
    // The root moved too, after creation.
    character.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    ASSERT_NE(Body(0).GetTransform().LocalRotation(), Quaternion::Identity());

    ragdoll->Reload();
    EXPECT_TRUE(Body(0).IsKinematic());
    // The three bones and the root.
    ASSERT_EQ(ragdoll->Bones().size(), 4u);
    EXPECT_EQ(character.GetTransform().LocalPosition(), Vector3::Zero());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Body(i).GetTransform().LocalPosition(), Vector3(2.0f * i, 3.0f, 0.0f));
        EXPECT_EQ(Body(i).GetTransform().LocalRotation(), Quaternion::Identity());
    }
    // The kinematic bodies follow their transforms back.
    Simulate();
    EXPECT_EQ(Body(2).Position(), Vector3(4.0f, 3.0f, 0.0f));
}

TEST_F(RagdollTest, BodiesAndCollidersThatAreGoneAreSkipped) {
    character.SetActive(true);
    // The middle entry of the list, so the switch has to pass over it to reach the last body.
    Engine::Object::Destroy(Body(1).GetSceneObject());
    Frames(1);
    ragdoll->ActivateRagdoll();
    Simulate(5);
    EXPECT_FALSE(Body(0).IsKinematic());
    EXPECT_EQ(enabled, 1);
}

} // namespace
} // namespace Rampart::Combat::Ragdoll
