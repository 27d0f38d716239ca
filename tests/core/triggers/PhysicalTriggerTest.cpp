// Contact triggers: conditions, the enabled switch of the collision kinds and the
// collider switch of the trigger-volume kinds.

#include "core/triggers/PhysicalTrigger.h"

#include "core/triggers/BoxTrigger.h"
#include "core/triggers/ColliderTagCondition.h"
#include "core/triggers/ColliderTriggerTrigger.h"
#include "core/triggers/CollisionEnterTrigger.h"
#include "core/triggers/NotFirstTimeCondition.h"
#include "tests/core/triggers/CountingAction.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::BoxCollider;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Rampart::Core::Triggers;
using RampartTests::CountingAction;

// Records the colliders it was asked about and answers as told.
class ScriptedCondition : public PhysicalCondition {
public:
    // The journal is kept by reference and shared by several conditions, so it must outlive each
    // call to IsMet; it shows the order in which they were asked.
    ScriptedCondition(std::vector<std::string>& journal, std::string name, bool answer)
        : _journal(journal), _name(std::move(name)), _answer(answer) {}
    bool IsMet(Engine::Collider&) override {
        _journal.push_back(_name);
        return _answer;
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
    bool _answer;
};

class PhysicalTriggerTest : public RampartTests::PhysicsFixture {
protected:
    PhysicalTriggerTest() : counter(&SceneObject::Create("Counter").AddComponent<CountingAction>()) {}

    // A body with a unit box far from the origin: kinematic for trigger volumes, free
    // (without gravity) for solid contacts, which a kinematic body does not make with a
    // static collider.
    BoxCollider& MakeMover(const std::string& name, bool kinematic = true) {
        // Starts at x = 10, clear of the walls and volumes the tests place at the origin.
        SceneObject& object = MakeObject(name, {10.0f, 0.0f, 0.0f});
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetIsKinematic(kinematic);
        body.SetUseGravity(false);
        return object.AddComponent<BoxCollider>();
    }

    void MoveTo(BoxCollider& mover, float x) {
        // Sets the position at once instead of travelling there, then simulates so that the
        // physics sees the contacts at the new place.
        mover.GetTransform().SetPosition({x, 0.0f, 0.0f});
        Simulate();
    }

    CountingAction* counter;
};

TEST_F(PhysicalTriggerTest, ConditionsRunInOrderAndTheFirstFailureStops) {
    std::vector<std::string> journal;
    auto& trigger = SceneObject::Create("T").AddComponent<ColliderTriggerEnterTrigger>();
    trigger.Action = Ref<ActionBase>(counter);
    BoxCollider& other = MakeBox("Other", {0.0f, 0.0f, 0.0f});
    trigger.Conditions.push_back(std::make_unique<ScriptedCondition>(journal, "a", true));
    trigger.Conditions.push_back(nullptr); // an empty slot is passed over
    trigger.Conditions.push_back(std::make_unique<ScriptedCondition>(journal, "b", false));
    trigger.Conditions.push_back(std::make_unique<ScriptedCondition>(journal, "c", true));
    // Called directly, without a physics contact, so the result depends on the conditions alone.
    trigger.Process(other);
    // The condition c would have agreed but is never asked, because b has already refused.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(counter->Fired, 0);
    // The empty slot counts as an index: 0 is a, 1 is empty, 2 is b, 3 is c. With b gone, a and c
    // agree and the action fires.
    trigger.Conditions.erase(trigger.Conditions.begin() + 2);
    trigger.Process(other);
    EXPECT_EQ(counter->Fired, 1);
}

TEST_F(PhysicalTriggerTest, NotFirstTimeConditionAnswersAsItsWrappedOne) {
    BoxCollider& tagged = MakeBox("Tagged", {0.0f, 0.0f, 0.0f});
    tagged.GetSceneObject().SetTag("Enemy");
    BoxCollider& plain = MakeBox("Plain", {5.0f, 0.0f, 0.0f});
    NotFirstTimeCondition condition;
    EXPECT_FALSE(condition.IsMet(tagged)); // nothing wrapped: never met
    auto tag = std::make_unique<ColliderTagCondition>();
    tag->TargetTag = "Enemy";
    condition.Condition = std::move(tag);
    EXPECT_FALSE(condition.IsMet(plain));
    // A refused collider does not use up the first time; only a met condition does.
    EXPECT_TRUE(condition.IsFirstTime());
    // The very first match is already reported as met and not held back, and a repeat gives the
    // same answer.
    EXPECT_TRUE(condition.IsMet(tagged));
    EXPECT_TRUE(condition.IsMet(tagged));
    EXPECT_FALSE(condition.IsFirstTime());
}

TEST_F(PhysicalTriggerTest, CollisionTriggerWithoutConditionsFiresOnEveryContactWhileEnabled) {
    BoxCollider& wall = MakeBox("Wall", {0.0f, 0.0f, 0.0f});
    auto& trigger = wall.GetSceneObject().AddComponent<CollisionEnterTrigger>();
    trigger.Action = Ref<ActionBase>(counter);
    BoxCollider& mover = MakeMover("Mover", false);
    Simulate();
    MoveTo(mover, 0.5f);
    // The mover has to leave before it can enter again; staying in contact would not be a second
    // enter.
    MoveTo(mover, 10.0f);
    MoveTo(mover, 0.5f);
    EXPECT_EQ(counter->Fired, 2);
    // Moved out before the switch, so the move below would be a new contact if the trigger still
    // listened.
    MoveTo(mover, 10.0f);
    trigger.Disable();
    MoveTo(mover, 0.5f);
    EXPECT_EQ(counter->Fired, 2);
}

TEST_F(PhysicalTriggerTest, ColliderTriggerActsWhileDisabledButNotWithItsColliderOff) {
    BoxCollider& volume = MakeBox("Volume", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    auto& trigger = volume.GetSceneObject().AddComponent<ColliderTriggerEnterTrigger>();
    EXPECT_TRUE(volume.IsTrigger()); // taken from its object and made a trigger
    trigger.Action = Ref<ActionBase>(counter);
    // Switching the component off does not stop this kind: the entry below still counts.
    trigger.SetEnabled(false);
    BoxCollider& mover = MakeMover("Mover");
    Simulate();
    MoveTo(mover, 0.0f);
    EXPECT_EQ(counter->Fired, 1);
    MoveTo(mover, 10.0f);
    // Disable works on the collider instead, so the volume no longer notices the mover and the
    // count stays at 1.
    trigger.Disable();
    MoveTo(mover, 0.0f);
    EXPECT_EQ(counter->Fired, 1);
    EXPECT_FALSE(volume.IsEnabled());
}

TEST_F(PhysicalTriggerTest, BoxTriggerGathersWhatIsInsideAndFiresNothing) {
    auto& box = MakeObject("Box", {0.0f, 0.0f, 0.0f}).AddComponent<BoxTrigger>();
    // Reaches from -2 to 2 on each axis, so the box at x = 1 is inside and the one at x = 5 is
    // outside.
    box.Size = {4.0f, 4.0f, 4.0f};
    // A live action is needed here, or a count of 0 at the end would prove nothing.
    box.Action = Ref<ActionBase>(counter);
    MakeBox("Inside", {1.0f, 0.0f, 0.0f});
    MakeBox("Outside", {5.0f, 0.0f, 0.0f});
    StepFrames(3);
    // Asserted rather than expected, since the next line reads element 0 and needs the list not to
    // be empty.
    ASSERT_EQ(box.Overlapping().size(), 1u);
    EXPECT_EQ(box.Overlapping()[0]->Name(), "Inside");
    EXPECT_EQ(counter->Fired, 0);
}

} // namespace
