/*
 * Checks the component pool that switches its copies on and off, and the older form that leaves
 * that to its callers. The fixture registers a template and creates a parent away from the origin.
 * Each test builds its own pool and initializes it before the first Get, then judges it by the
 * parent's children, the pool's counters and the tally kept by the creation handler. Where a copy
 * is destroyed, a frame is run before the pool is looked at again.
 */
#include "core/pools/ObjectPoolComponents.h"

#include "core/pools/ObjectPoolOld.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Pools::ObjectPoolComponents;
using Rampart::Core::Pools::ObjectPoolOld;

class Spark : public Behaviour {
public:
    // Raised on each run of the creation handler for this copy, so 1 means the handler saw it
    // exactly once.
    int Made = 0;
};

class ComponentPools : public EngineFixture {
protected:
    ComponentPools() {
        runtime.Templates().Register("Spark", []() -> SceneObject& {
            SceneObject& root = SceneObject::Create("Spark");
            root.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            root.AddComponent<Spark>();
            return root;
        });
        parent = &SceneObject::Create("Parent");
        // With the parent at x = 5 and the template root at height 1, the two ways of placing a
        // copy give different results: (5, 1, 0) relative to the parent, (0, 1, 0) in the world.
        parent->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    }

    // The handler captures the fixture and must not outlive it. The pools that hold it are locals
    // of the test bodies, which end before the fixture does.
    ObjectPoolComponents<Spark>::PerObjectCreated CountMade() {
        return [this](Spark& copy) {
            ++copy.Made;
            ++made;
        };
    }

    Template spark{"Spark"};
    SceneObject* parent = nullptr;
    int made = 0;
};

TEST_F(ComponentPools, CopiesAreMadeInactiveUnderTheParentAndEachIsHandedToTheHandlerOnce) {
    ObjectPoolComponents<Spark> pool;
    pool.Initialize(&parent->GetTransform(), 2, spark, CountMade());
    ASSERT_EQ(parent->ChildCount(), 2);
    Spark& prepared = *parent->Child(0).GetComponent<Spark>();
    EXPECT_FALSE(prepared.GetSceneObject().ActiveSelf());
    EXPECT_EQ(prepared.GetTransform().Position(), (Vector3{5.0f, 1.0f, 0.0f}))
        << "made in advance: placed as the template is, relative to the parent";
    // These two calls use up the prepared copies, so the next one has to create its own.
    pool.Get();
    pool.Get();
    Spark& onDemand = pool.Get();
    EXPECT_EQ(onDemand.GetTransform().Position(), (Vector3{0.0f, 1.0f, 0.0f}))
        << "made on demand: at the template's world placement";
    EXPECT_EQ(onDemand.GetSceneObject().Parent(), parent);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(onDemand.Made, 1);
}

TEST_F(ComponentPools, ReturningTwiceKeepsItOnceAndForeignObjectsAreIgnored) {
    ObjectPoolComponents<Spark> pool;
    pool.Initialize(&parent->GetTransform(), 0, spark, nullptr);
    Spark& taken = pool.Get();
    pool.Return(taken);
    pool.Return(taken);
    EXPECT_EQ(pool.InPoolCount(), 1);
    EXPECT_EQ(&pool.Get(), &taken);
    // A copy kept twice would come out here again; with one entry the pool is now empty and must
    // make another.
    EXPECT_NE(&pool.Get(), &taken);

    Spark& foreign = SceneObject::Create("Foreign").AddComponent<Spark>();
    pool.Return(foreign);
    EXPECT_TRUE(foreign.GetSceneObject().ActiveSelf());
    EXPECT_EQ(foreign.GetSceneObject().Parent(), nullptr);
    EXPECT_EQ(pool.InPoolCount(), 0);
}

TEST_F(ComponentPools, CopiesThatDiedAreNeverHandedOut) {
    ObjectPoolComponents<Spark> pool;
    pool.Initialize(&parent->GetTransform(), 3, spark, CountMade());
    // Made first, so it lies at the bottom of the stack and comes out last.
    Ref<Spark> oldest(parent->Child(0).GetComponent<Spark>());
    Object::Destroy(parent->Child(2)); // the top of the stack
    Frames(1);
    // Get passes over the dead top entry and hands out the middle copy. Once that one is destroyed
    // too, only the oldest is left.
    Spark& out = pool.Get();
    Object::Destroy(out.GetSceneObject());
    Frames(1);
    EXPECT_EQ(pool.InPoolCount(), 1);
    EXPECT_EQ(pool.InGameCount(), 0) << "one destroyed while out is not counted as out";

    EXPECT_EQ(&pool.Get(), oldest.Get());
    Spark& fresh = pool.Get();
    EXPECT_TRUE(Ref<Spark>(fresh).IsAlive());
    // Three made in advance plus the fresh one; the two dead copies were not replaced earlier.
    EXPECT_EQ(made, 4);
}

TEST_F(ComponentPools, ThePoolOfTheOlderFormNeverSwitchesCopiesOnOrOff) {
    ObjectPoolOld<Spark> pool;
    pool.Initialize(&parent->GetTransform(), 1, spark, CountMade());
    ASSERT_EQ(parent->ChildCount(), 1);
    Spark& taken = pool.Get();
    EXPECT_TRUE(taken.GetSceneObject().ActiveSelf());
    // Detached first, so that finding it under the parent afterwards proves Return put it back.
    taken.GetTransform().SetParent(nullptr);
    pool.Return(taken);
    EXPECT_TRUE(taken.GetSceneObject().ActiveSelf());
    EXPECT_EQ(taken.GetSceneObject().Parent(), parent);
    pool.Return(taken);
    EXPECT_EQ(pool.InPoolCount(), 1);
    EXPECT_EQ(&pool.Get(), &taken);
    EXPECT_EQ(pool.Get().GetSceneObject().Parent(), parent);
    EXPECT_EQ(made, 2);
}

} // namespace
} // namespace RampartTests
