#include "core/triggers/DamageableTrigger.h"

#include "core/triggers/ColliderTagCondition.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::BoxCollider;
using Engine::SceneObject;
using Engine::SphereCollider;
using Engine::Vector3;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Core::Triggers::ColliderTagCondition;
using Rampart::Core::Triggers::DamageableTrigger;

// A trigger sphere of radius 2 at the origin (a unit box touches it within 2.5 of the
// centre) with a DamageableTrigger, and bodies that
// walk in and out of it.
class DamageableTriggerTest : public RampartTests::PhysicsFixture {
protected:
    DamageableTriggerTest() {
        SphereCollider& sphere = MakeSphere("View", {0.0f, 0.0f, 0.0f}, 2.0f);
        sphere.SetIsTrigger(true);
        trigger = &sphere.GetSceneObject().AddComponent<DamageableTrigger>();
        trigger->ColliderEntered.Subscribe([this] { ++entered; });
    }

    // A kinematic body far outside with a DamageableLight and two unit boxes, one at
    // the body's centre and one `spacing` further along x.
    DamageableLight& MakeBody(const std::string& name, float spacing = 3.0f) {
        SceneObject& body = MakeObject(name, {10.0f, 0.0f, 0.0f});
        body.SetActive(false);
        body.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        MakeBox(name + ".A", {10.0f, 0.0f, 0.0f}, Vector3::One(), &body);
        MakeBox(name + ".B", {10.0f + spacing, 0.0f, 0.0f}, Vector3::One(), &body);
        auto& damageable = body.AddComponent<DamageableLight>();
        damageable.SetMaxHp(10);
        body.SetActive(true);
        return damageable;
    }

    void MoveTo(DamageableLight& body, float x) {
        body.GetTransform().SetPosition({x, 0.0f, 0.0f});
        Simulate();
    }

    DamageableTrigger* trigger = nullptr;
    int entered = 0;
};

TEST_F(DamageableTriggerTest, TwoCollidersOfOneBodyListItOnceUntilTheLastLeaves) {
    DamageableLight& body = MakeBody("Raider");
    Simulate();
    MoveTo(body, 0.0f); // A inside, B at x = 3 outside
    ASSERT_EQ(trigger->VisibleObjects().size(), 1u);
    MoveTo(body, -1.5f); // both inside
    EXPECT_EQ(trigger->VisibleObjects().size(), 1u);
    EXPECT_EQ(entered, 1);
    MoveTo(body, -4.0f); // A out, B still inside
    ASSERT_EQ(trigger->VisibleObjects().size(), 1u);
    EXPECT_EQ(trigger->VisibleObjects()[0].Get(), &body);
    MoveTo(body, -20.0f); // both out
    EXPECT_TRUE(trigger->VisibleObjects().empty());
}

TEST_F(DamageableTriggerTest, ColliderSwitchedOffInsideNoLongerHoldsTheBody) {
    DamageableLight& body = MakeBody("Raider");
    Simulate();
    MoveTo(body, -1.5f); // both inside
    SceneObject& b = *body.GetSceneObject().FindChild("Raider.B");
    b.GetComponent<BoxCollider>()->SetEnabled(false); // leaves without an exit
    MoveTo(body, -20.0f);
    EXPECT_TRUE(trigger->VisibleObjects().empty());
}

TEST_F(DamageableTriggerTest, IgnoresCollidersWithoutABodyOrADamageable) {
    MakeBox("Static", {0.0f, 0.0f, 0.0f});
    SceneObject& bare = MakeObject("Bare", {0.5f, 0.0f, 0.0f});
    bare.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    bare.AddComponent<BoxCollider>();
    Simulate(2);
    EXPECT_TRUE(trigger->VisibleObjects().empty());
    EXPECT_EQ(entered, 0);
}

TEST_F(DamageableTriggerTest, FailedConditionKeepsTheBodyOutAndItsExitChangesNothing) {
    auto tag = std::make_unique<ColliderTagCondition>();
    tag->TargetTag = "Enemy";
    trigger->Conditions.push_back(std::move(tag));
    DamageableLight& body = MakeBody("Raider");
    body.GetSceneObject().FindChild("Raider.B")->SetTag("Enemy");
    Simulate();
    MoveTo(body, 0.0f); // untagged A enters: refused
    EXPECT_TRUE(trigger->VisibleObjects().empty());
    MoveTo(body, -1.5f); // tagged B enters
    ASSERT_EQ(trigger->VisibleObjects().size(), 1u);
    MoveTo(body, -4.0f); // A leaves: it never brought the body in
    EXPECT_EQ(trigger->VisibleObjects().size(), 1u);
    EXPECT_EQ(entered, 1);
}

} // namespace
