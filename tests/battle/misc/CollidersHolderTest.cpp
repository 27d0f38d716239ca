/*
 * Checks a component that gathers the colliders of a block and switches them all on or off
 * together. Setup has to come first: it fills the list, makes each collider a trigger and leaves
 * it off, and EnableAll and DisableAll then work on that list. The tests look at the colliders'
 * own flags and also cast a ray, to see whether physics agrees.
 */
#include "battle/misc/CollidersHolder.h"

#include "engine/objects/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Misc::CollidersHolder;
using Engine::Vector3;

// A block with a collider of its own, one on a child and one on a child switched off.
class CollidersHolderTest : public PhysicsFixture {
protected:
    CollidersHolderTest() {
        holder = &block.AddComponent<CollidersHolder>();
        own = &block.AddComponent<Engine::BoxCollider>();
        child = &MakeBox("Child", {0.0f, 0.0f, 3.0f}, Vector3::One(), &block);
        hidden = &MakeBox("Hidden", {0.0f, 0.0f, 6.0f}, Vector3::One(), &block);
        // Switched off before Setup runs, so Setup finds this collider only if it searches
        // inactive objects too.
        hidden->GetSceneObject().SetActive(false);
    }

    // Whether a ray along z from the origin's side meets `collider` (triggers count).
    static bool RayMeets(const Engine::Collider& collider) {
        Engine::RaycastHit hits[4];
        // The ray runs from z = -5 to z = 15, past all three colliders at 0, 3 and 6, and four
        // places hold every possible hit. Triggers must be asked for: Setup turns the colliders
        // into triggers, and a ray that ignored them would miss them even when switched on.
        const int count = Engine::Physics::RaycastNonAlloc(Vector3(0.0f, 0.0f, -5.0f), Vector3::Forward(),
                                                           hits, 4, 20.0f, Engine::Physics::AllLayers,
                                                           Engine::QueryTriggerInteraction::Collide);
        for (int index = 0; index < count; ++index) {
            if (hits[index].Collider == &collider) {
                return true;
            }
        }
        return false;
    }

    Engine::SceneObject& block = MakeObject("Block", Vector3::Zero());
    CollidersHolder* holder = nullptr;
    Engine::BoxCollider* own = nullptr;
    Engine::BoxCollider* child = nullptr;
    Engine::BoxCollider* hidden = nullptr;
};

TEST_F(CollidersHolderTest, SetupTakesEveryColliderMakesItATriggerAndSwitchesItOff) {
    holder->Setup();

    ASSERT_EQ(holder->_colliders.size(), 3u);
    for (Engine::BoxCollider* collider : {own, child, hidden}) {
        EXPECT_TRUE(collider->IsTrigger()) << collider->Name();
        EXPECT_FALSE(collider->IsEnabled()) << collider->Name();
    }
    // The hidden collider is left out, as a ray would miss it on its inactive object whether it
    // was enabled or not.
    EXPECT_FALSE(RayMeets(*own));
    EXPECT_FALSE(RayMeets(*child));
}

TEST_F(CollidersHolderTest, TheBlockTouchesNothingUntilItsCollidersAreSwitchedOn) {
    holder->Setup();

    holder->EnableAll();
    EXPECT_TRUE(RayMeets(*own));
    EXPECT_TRUE(RayMeets(*child));
    EXPECT_TRUE(hidden->IsEnabled()) << "switched on, to count once its object is";

    holder->DisableAll();
    EXPECT_FALSE(RayMeets(*own));
    EXPECT_FALSE(RayMeets(*child));
}

TEST_F(CollidersHolderTest, AColliderThatIsGoneIsPassedOver) {
    holder->Setup();
    // Destruction is carried out at the end of the frame, hence the frame that follows. After it
    // `child` dangles and must not be used, while the holder's list was made before and still has
    // its entry.
    Engine::Object::Destroy(child->GetSceneObject());
    Frames(1);

    holder->EnableAll();

    EXPECT_TRUE(own->IsEnabled());
    EXPECT_TRUE(hidden->IsEnabled());
}

} // namespace
} // namespace RampartTests
