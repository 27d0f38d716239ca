/*
 * Checks the static registry that finds component pools by a string key. AddPool registers a pool
 * and fills it under a parent. Get takes a copy by key and keeps a record of it, which lets Return
 * work from the object alone; the keyed form of Return names the pool and drops that record as
 * well. A key is refused while its pool lives and becomes free again once the pool's parent has
 * been destroyed.
 */
#include "core/pools/PoolHandler.h"

#include "engine/log/Log.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Pools::ObjectPoolComponents;
using Rampart::Core::Pools::PoolHandler;

class Shell : public Behaviour {};

// A template "Shell" and a pool parent; each test uses a key of its own.
class KeyedPools : public EngineFixture {
protected:
    KeyedPools() {
        runtime.Templates().Register("Shell", []() -> SceneObject& {
            SceneObject& root = SceneObject::Create("Shell");
            root.AddComponent<Shell>();
            return root;
        });
        holder = &SceneObject::Create("Pools");
        // The name of the running test completes the key, as in
        // "Shells.ASecondReturnIsLoggedAndIgnored", so registrations made by different tests
        // cannot collide.
        key = std::string("Shells.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // Compares copies by address, without regard to child order. Several children lacking a Shell
    // would fall together into one null entry and show up as a set that is too small.
    std::set<Shell*> ChildrenOf(SceneObject& parent) {
        std::set<Shell*> shells;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            shells.insert(parent.Child(i).GetComponent<Shell>());
        }
        return shells;
    }

    Template shell{"Shell"};
    SceneObject* holder = nullptr;
    std::string key;
};

TEST_F(KeyedPools, HandsOutThePreparedCopiesBeforeMakingMoreAndKeepsWhatItMade) {
    ObjectPoolComponents<Shell>& pool = PoolHandler::AddPool<Shell>(shell, key, 10, &holder->GetTransform());
    const std::set<Shell*> prepared = ChildrenOf(*holder);
    ASSERT_EQ(prepared.size(), 10u);
    for (Shell* copy : prepared) {
        EXPECT_FALSE(copy->GetSceneObject().ActiveSelf()) << "kept copies are inactive";
    }

    std::vector<Shell*> taken;
    for (int i = 0; i < 10; ++i) {
        taken.push_back(&PoolHandler::Get<Shell>(key));
        EXPECT_TRUE(prepared.count(taken.back())) << "copy " << i << " is one made in advance";
        EXPECT_TRUE(taken.back()->GetSceneObject().ActiveSelf());
    }
    Shell& eleventh = PoolHandler::Get<Shell>(key);
    EXPECT_FALSE(prepared.count(&eleventh)) << "the eleventh is made on demand";
    EXPECT_EQ(eleventh.GetSceneObject().Parent(), holder);
    taken.push_back(&eleventh);

    for (Shell* copy : taken) {
        // No key is given: the handler finds the pool through the record made when the copy was
        // taken.
        PoolHandler::Return(*copy);
    }
    EXPECT_EQ(pool.InPoolCount(), 11);
    // Only the number of takes matters here. Had the pool lost the eleventh copy on its return,
    // the last take would create another and the parent would have 12 children.
    for (int i = 0; i < 11; ++i) {
        PoolHandler::Get<Shell>(key);
    }
    EXPECT_EQ(holder->ChildCount(), 11) << "the pool now owns eleven and makes no twelfth";
}

TEST_F(KeyedPools, TheLastReturnedGoesOutFirstAndComesBackUnderThePoolParent) {
    PoolHandler::AddPool<Shell>(shell, key, 2, &holder->GetTransform());
    Shell& a = PoolHandler::Get<Shell>(key);
    Shell& b = PoolHandler::Get<Shell>(key);
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    // Moved away from the pool parent, so the check after Return shows that the copy was brought
    // back and had not merely stayed.
    a.GetTransform().SetParent(&elsewhere.GetTransform());
    // b goes onto the stack first and a on top of it, the reverse of the order in which they were
    // taken.
    PoolHandler::Return(b);
    PoolHandler::Return(a);
    EXPECT_EQ(a.GetSceneObject().Parent(), holder);
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    EXPECT_EQ(&PoolHandler::Get<Shell>(key), &a);
    EXPECT_EQ(&PoolHandler::Get<Shell>(key), &b);
}

TEST_F(KeyedPools, ASecondReturnIsLoggedAndIgnored) {
    ObjectPoolComponents<Shell>& pool = PoolHandler::AddPool<Shell>(shell, key, 1, &holder->GetTransform());
    Shell& taken = PoolHandler::Get<Shell>(key);
    PoolHandler::Return(taken);
    {
        // Opened after the first return, so the warning it catches can only come from the second.
        LogCapture log;
        EXPECT_NO_THROW(PoolHandler::Return(taken));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "returned already"));
    }
    EXPECT_EQ(pool.InPoolCount(), 1) << "kept once";
    EXPECT_EQ(&PoolHandler::Get<Shell>(key), &taken) << "and can be taken again";
    // One entry was kept, so the pool is empty by now and has to make a new copy; a double entry
    // would hand out the same one to two users.
    EXPECT_NE(&PoolHandler::Get<Shell>(key), &taken);
}

TEST_F(KeyedPools, ALiveKeyCannotBeRegisteredTwice) {
    PoolHandler::AddPool<Shell>(shell, key, 1, &holder->GetTransform());
    // The refused pool gets a parent of its own, so a copy made before the key check would be seen
    // as its child.
    SceneObject& otherHolder = SceneObject::Create("Other");
    try {
        PoolHandler::AddPool<Shell>(shell, key, 3, &otherHolder.GetTransform());
        FAIL() << "AddPool must raise";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ERROR, KEY SETTED, POOLED CREATE BREAK");
    }
    EXPECT_EQ(otherHolder.ChildCount(), 0) << "nothing made for the refused pool";
    EXPECT_EQ(PoolHandler::Get<Shell>(key).GetSceneObject().Parent(), holder);
}

TEST_F(KeyedPools, AKeyWhosePoolDiedHandsOutNoDeadCopyAndCanBeRegisteredAgain) {
    SceneObject& doomedHolder = SceneObject::Create("Doomed");
    PoolHandler::AddPool<Shell>(shell, key, 3, &doomedHolder.GetTransform());
    // The three prepared copies are children of this object and die with it.
    Object::Destroy(doomedHolder);
    Frames(1);
    EXPECT_FALSE(PoolHandler::HasPool(key));

    // HasPool already says no, yet Get does not raise: the key still leads to the old pool, which
    // makes a live copy because its three kept ones are dead.
    Shell& stray = PoolHandler::Get<Shell>(key);
    EXPECT_TRUE(Ref<Shell>(stray).IsAlive()) << "the old pool passes over its dead copies";
    EXPECT_NO_THROW(PoolHandler::Return(stray));

    ObjectPoolComponents<Shell>& fresh = PoolHandler::AddPool<Shell>(shell, key, 2, &holder->GetTransform());
    EXPECT_TRUE(PoolHandler::HasPool(key));
    EXPECT_EQ(PoolHandler::Get<Shell>(key).GetSceneObject().Parent(), holder);
    // The stray was taken from the earlier pool, so the new one counts only the copy taken just
    // now.
    EXPECT_EQ(fresh.InGameCount(), 1);
}

TEST_F(KeyedPools, UnknownKeysAndOtherTypesRaise) {
    PoolHandler::AddPool<Shell>(shell, key, 1, &holder->GetTransform());
    Shell& taken = PoolHandler::Get<Shell>(key);
    try {
        PoolHandler::Get<Shell>("No such pool");
        FAIL() << "Get must raise";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Pool key not found");
    }
    // The kinds of misuse raise different types: an unknown key is a runtime_error from Get but an
    // out_of_range from Return, and asking a known key for another component type is an
    // invalid_argument. A handler for one does not catch the others.
    EXPECT_THROW(PoolHandler::Return<Shell>("No such pool", taken), std::out_of_range);
    EXPECT_THROW(PoolHandler::Get<Probe>(key), std::invalid_argument);
    EXPECT_TRUE(taken.GetSceneObject().ActiveSelf()) << "nothing changed";

    // Returned by key, its record is forgotten too.
    PoolHandler::Return<Shell>(key, taken);
    EXPECT_FALSE(taken.GetSceneObject().ActiveSelf());
    LogCapture log;
    // After a return by object a repeat is reported as "returned already"; after a keyed return
    // there is no record left, so the same mistake gets this other warning.
    PoolHandler::Return(taken);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "was not taken through"));
}

} // namespace
} // namespace RampartTests
