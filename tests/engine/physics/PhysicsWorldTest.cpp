/*
 * Tests the physics world as a whole: its life alongside a Runtime, and how colliders and bodies
 * change role while it runs. Two tests build their own Runtime and load a registered scene into
 * it; the others use the fixture's engine. Contact callbacks are observed through a shared
 * journal, which has to be emptied before the action under test so that only its effects are left
 * to check.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Collider;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Rigidbody;
using Engine::Runtime;
using Engine::SceneObject;
using Engine::Vector3;
using RampartTests::ContactListener;
using RampartTests::Journal;
using RampartTests::PhysicsFixture;

using Strings = std::vector<std::string>;

class PhysicsWorldTest : public PhysicsFixture {};

// A scene where everything touches something: a ball resting on a floor, a trigger
// around it, a two-part body, all listening.
void BuildBusyScene() {
    // SetPosition takes a world position and runs after parenting, so Front at x = 3.5 ends up 0.5
    // to one side of Cart at x = 3, not 3.5 away from it.
    auto make = [](const std::string& name, Vector3 position, SceneObject* parent = nullptr) -> SceneObject& {
        SceneObject& object = SceneObject::Create(name, parent);
        object.GetTransform().SetPosition(position);
        object.AddComponent<ContactListener>();
        return object;
    };
    make("Floor", {0.0f, -0.5f, 0.0f}).AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    SceneObject& ball = make("Ball", {0.0f, 0.5f, 0.0f});
    ball.AddComponent<Engine::SphereCollider>();
    ball.AddComponent<Rigidbody>();
    SceneObject& zone = make("Zone", {0.0f, 0.5f, 0.0f});
    zone.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    SceneObject& cart = make("Cart", {3.0f, 0.5f, 0.0f});
    cart.AddComponent<Rigidbody>();
    make("Front", {3.5f, 0.5f, 0.0f}, &cart).AddComponent<Engine::BoxCollider>();
    make("Back", {2.5f, 0.5f, 0.0f}, &cart).AddComponent<Engine::BoxCollider>();
}

// The inner block destroys the Runtime before the journal is checked, so an entry written by a
// listener during either Shutdown or destruction would fail the test.
TEST(PhysicsTeardownTest, AnEngineTornDownWithLiveContactsLetsGoCleanlyAndSaysNothing) {
    for (bool orderly : {false, true}) {
        SCOPED_TRACE(orderly ? "after Shutdown" : "without Shutdown");
        {
            Runtime runtime;
            runtime.Scenes().RegisterScene("Busy", 0, [](Engine::Scene&) { BuildBusyScene(); });
            runtime.Scenes().LoadSceneNow("Busy");
            for (int i = 0; i < 20; ++i) {
                runtime.Step(0.02f);
            }
            // Proves that the listeners did report contacts in this run; without it, a scene where
            // nothing touched would also pass as silent.
            ASSERT_FALSE(Journal().empty());
            Journal().clear();
            if (orderly) {
                runtime.Shutdown();
            }
        }
        EXPECT_TRUE(Journal().empty());
    }
}

TEST_F(PhysicsWorldTest, EachEngineHasItsOwnWorld) {
    MakeBox("Mine", {0.0f, 0.0f, 5.0f});
    RaycastHit hit;
    {
        Runtime other;
        other.Scenes().RegisterScene("Other", 0, [](Engine::Scene&) {
            SceneObject::Create("Theirs").AddComponent<Engine::BoxCollider>().GetTransform().SetPosition(
                {0.0f, 0.0f, 10.0f});
        });
        other.Scenes().LoadSceneNow("Other");
        // The static query goes to the newer engine while that one lives. Its box is at z = 10 and
        // the fixture's at z = 5, so a world shared by both would return the nearer "Mine" here.
        ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
        EXPECT_EQ(hit.Collider->Name(), "Theirs");
    }
    // With the inner Runtime gone, queries are back on the fixture's world, which still has its
    // own box.
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.Collider->Name(), "Mine");
}

TEST_F(PhysicsWorldTest, AColliderMovedUnderABodyBecomesPartOfIt) {
    SceneObject& cart = MakeObject("Cart", {0.0f, 5.0f, 0.0f});
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    Collider& box = MakeBox("Box", {0.0f, 5.0f, 3.0f});
    box.GetSceneObject().SetParent(&cart);
    body.SetVelocity({0.0f, -1.0f, 0.0f});
    Simulate(10);
    // The box has no velocity of its own. Ten steps at 1 m/s carry it down 0.2 m, from 5 to 4.8,
    // only if it now moves with Cart.
    EXPECT_NEAR(box.GetTransform().Position().y, 5.0f - 10 * Step, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 3.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.Rigidbody, &body);
}

TEST_F(PhysicsWorldTest, TurningASolidIntoATriggerEndsItsContactsAndStartsTriggering) {
    Collider& floor = MakeFloor();
    floor.GetSceneObject().AddComponent<ContactListener>();
    SceneObject& ball = MakeSphere("Ball", {0.0f, 0.5f, 0.0f}).GetSceneObject();
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    Simulate(10);
    // Drops the entries from the ball resting on the solid floor, so the exact match below sees
    // only what the switch to a trigger causes.
    TakeJournal();
    floor.SetIsTrigger(true);
    Simulate();
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("Floor.OnTriggerEnter(Ball)"));
    Simulate(20);
    EXPECT_LT(body.Position().y, 0.0f);
}

TEST_F(PhysicsWorldTest, AKinematicBodyMadeDynamicStartsToFall) {
    Rigidbody& body = MakeBox("Bone", {0.0f, 5.0f, 0.0f}).GetSceneObject().AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    Simulate(10);
    // Exact equality is meant: gravity must not move a kinematic body even slightly. Once dynamic,
    // ten steps of falling take it about 0.22 m down, to 4.78, well past the 4.9 limit.
    EXPECT_EQ(body.Position().y, 5.0f);
    body.SetIsKinematic(false);
    Simulate(10);
    EXPECT_LT(body.Position().y, 4.9f);
}

} // namespace
