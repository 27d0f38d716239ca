/*
 * Checks the order in which an object pool runs its hooks, which object it hands out next, and
 * what it counts. The first fixture pools plain numbers and has the hooks write to a journal, so a
 * test can compare the exact sequence of calls. The second pools references to scene components,
 * which can die while the pool still keeps them. In both fixtures the hooks capture the fixture,
 * so a pool must not outlive it; the tests hold their pools as locals.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

// A pool of numbered items whose hooks write what they did into a journal.
class EnginePoolHooks : public ::testing::Test {
protected:
    ObjectPool<int>::Hooks MakeHooks() {
        ObjectPool<int>::Hooks hooks;
        // The number is logged before next moves on, so "make 1" and the object 1 belong together.
        hooks.Create = [this] {
            journal.push_back("make " + std::to_string(next));
            return next++;
        };
        hooks.OnGet = [this](int& item) {
            journal.push_back("get " + std::to_string(item));
        };
        hooks.OnRelease = [this](int& item) {
            journal.push_back("release " + std::to_string(item));
        };
        hooks.OnDestroy = [this](int& item) {
            journal.push_back("destroy " + std::to_string(item));
        };
        return hooks;
    }

    std::vector<std::string> journal;
    int next = 1;
};

TEST_F(EnginePoolHooks, ReusesTheLastReturnedObjectAndMakesOnlyWhenNoneIsKept) {
    // The journal starts with "make 1" at the first Get, so the 4 makes no objects ahead of time;
    // the 10 is the most the pool keeps.
    ObjectPool<int> pool(MakeHooks(), true, 4, 10);
    int first = pool.Get();
    int second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    // Kept objects form a stack: 1 and then 2 went back, so 2 comes out first, then 1, and the
    // third Get has to make 3.
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Get(), 3);
    EXPECT_THAT(journal, ElementsAre("make 1", "get 1", "make 2", "get 2", "release 1", "release 2", "get 2",
                                     "get 1", "make 3", "get 3"));
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountActive(), 3);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(EnginePoolHooks, DiscardsWhatComesBackBeyondTheMaximum) {
    ObjectPool<int> pool(MakeHooks(), true, 0, 2);
    int a = pool.Get();
    int b = pool.Get();
    int c = pool.Get();
    journal.clear();
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);
    // The third return finds two objects kept already. Its release hook still runs, and then the
    // object is destroyed instead of being kept.
    EXPECT_THAT(journal, ElementsAre("release 1", "release 2", "release 3", "destroy 3"));
    EXPECT_EQ(pool.CountInactive(), 2);
    // A discarded object also leaves the total, which drops from 3 to 2.
    EXPECT_EQ(pool.CountAll(), 2);

    journal.clear();
    pool.Clear();
    EXPECT_THAT(journal, ElementsAre("destroy 1", "destroy 2"));
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST_F(EnginePoolHooks, ASecondReturnIsRefusedWithTheCheckOn) {
    ContractAbortSuspension suspension;
    LogCapture log;
    ObjectPool<int> pool(MakeHooks(), true, 4, 10);
    int item = pool.Get();
    pool.Release(item);
    journal.clear();
    pool.Release(item);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already returned"));
    EXPECT_TRUE(journal.empty()) << "no hook runs for the refused return";
    EXPECT_EQ(pool.CountInactive(), 1);
    // Takes object 1 out again. Had the refused return stored it twice, the next Get would give 1
    // rather than make 2.
    pool.Get();
    EXPECT_EQ(pool.Get(), 2) << "the object was kept once only";
}

TEST_F(EnginePoolHooks, BrokenSettingsAreRefused) {
    ContractAbortSuspension suspension;
    LogCapture log;
    ObjectPool<int> pool(MakeHooks(), true, -5, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "maximum of kept objects 0 refused"));
    // The refused maximum of 0 is replaced by 1, and the pool still gets built.
    EXPECT_EQ(pool.MaxKept(), 1);
    ObjectPool<int> noMaker(ObjectPool<int>::Hooks{}, true, 1, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a Create hook"));
    // A missing Create hook is logged at construction but throws only here, when the empty
    // std::function is called.
    EXPECT_THROW(noMaker.Get(), std::bad_function_call);
}

// Pooled components whose scene object dies while kept are never handed out again.
class EnginePoolOfComponents : public EngineFixture {
protected:
    ObjectPool<Ref<Probe>>::Hooks MakeHooks() {
        ObjectPool<Ref<Probe>>::Hooks hooks;
        hooks.Create = [this] {
            ++made;
            return Ref<Probe>(MakeProbe("Pooled"));
        };
        hooks.OnGet = [](Ref<Probe>& probe) {
            probe->GetSceneObject().SetActive(true);
        };
        hooks.OnRelease = [](Ref<Probe>& probe) {
            probe->GetSceneObject().SetActive(false);
        };
        // Counts calls only, so a test can tell whether the pool ran this hook for a component
        // that was already dead.
        hooks.OnDestroy = [this](Ref<Probe>&) {
            ++destroyed;
        };
        return hooks;
    }
    int made = 0;
    int destroyed = 0;
};

TEST_F(EnginePoolOfComponents, SkipsKeptObjectsThatDied) {
    ObjectPool<Ref<Probe>> pool(MakeHooks(), true, 4, 10);
    Ref<Probe> survivor = pool.Get();
    Ref<Probe> doomed = pool.Get();
    pool.Release(survivor);
    pool.Release(doomed);
    // The doomed component went back last and so lies on top of the stack, where the next Get
    // looks first. The frame that follows lets the destruction take effect.
    Object::Destroy(doomed->GetSceneObject());
    Frames(1);

    Ref<Probe> handed = pool.Get();
    EXPECT_EQ(handed, survivor) << "the dead one on top of the stack is passed over";
    EXPECT_TRUE(handed->GetSceneObject().ActiveSelf());
    Ref<Probe> fresh = pool.Get();
    EXPECT_TRUE(fresh.IsAlive());
    // Two were made at the start and one for fresh, since the stack was empty after the survivor
    // left. The total is 2 because the dead one is no longer counted.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.CountAll(), 2);

    // A dead object given back is only forgotten.
    Object::Destroy(fresh->GetSceneObject());
    Frames(1);
    pool.Release(fresh);
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountAll(), 1);
    // Neither the dead object passed over nor the dead one given back reached the OnDestroy hook.
    EXPECT_EQ(destroyed, 0);
}

} // namespace
} // namespace RampartTests
