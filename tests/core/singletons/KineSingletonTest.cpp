/*
 * Tests component singletons through their whole life: creation, lookup, scene changes and
 * destruction. On waking, a component registers itself as the instance and, if it is to be kept
 * alive, its object moves under a shared container called Singletons in the persistent scene.
 * Reading the instance uses the registered one first and falls back to a scene search. The tests
 * hold weak references to objects before destroying them or changing scenes, then run frames and
 * check which references still read as alive.
 */
#include "core/singletons/KineSingleton.h"

#include "core/singletons/SingletonUtility.h"
#include "engine/objects/SceneQueries.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Singletons::InstanceNotFound;
using Rampart::Core::Singletons::KineSingleton;
using Rampart::Core::Singletons::SingletonUtility;

// Notes its lifecycle hooks in the order they run, and takes a snapshot of its surroundings while
// waking.
class Jukebox : public KineSingleton<Jukebox> {
public:
    static constexpr const char* FullName = "RampartTests::Jukebox";

    std::vector<std::string> Steps;
    bool WasInstanceInAwake = false;
    Transform* ParentInAwake = nullptr;

protected:
    void InitializeOverride() override { Steps.push_back("InitializeOverride"); }
    void AwakeOverride() override {
        Steps.push_back("AwakeOverride");
        // Both values are taken during Awake because reading them afterwards could not show that
        // registration and the move under the container came before this hook.
        WasInstanceInAwake = InstanceExists() && &Instance() == this;
        ParentInAwake = GetTransform().Parent();
    }
    void OnDestroyOverride() override { Steps.push_back("OnDestroyOverride"); }
};

class KineSingletons : public EngineFixture {
protected:
    Jukebox& MakeJukebox(const std::string& name, bool keepAlive = true) {
        // Built like a template, so that the editor field is set before Awake.
        Runtime::ConstructionScope scope(nullptr);
        Jukebox& jukebox = SceneObject::Create(name).AddComponent<Jukebox>();
        jukebox._keepAlive = keepAlive;
        return jukebox;
    }

    // The leading slash makes this a path from the root, so an object of the same name deeper down
    // is not meant.
    SceneObject* Container() { return SceneQueries::Find("/Singletons"); }
};

TEST_F(KineSingletons, TheNewestIsTheInstanceAndTheOlderIsFoundBySearchOnceAlone) {
    Jukebox& first = MakeJukebox("First");
    Jukebox& second = MakeJukebox("Second");
    // Taken while the object is alive; it reads false once the object has been destroyed.
    Ref<Jukebox> firstRef(first);
    ASSERT_NE(Container(), nullptr);
    EXPECT_EQ(first.GetSceneObject().Parent(), Container());
    EXPECT_EQ(second.GetSceneObject().Parent(), Container());
    EXPECT_EQ(&Container()->GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_EQ(&Jukebox::Instance(), &second);

    Object::Destroy(first.GetSceneObject());
    Frames(1);
    EXPECT_EQ(&Jukebox::Instance(), &second) << "destroying an older one leaves the newest registered";

    // The third one replaces the second as the registered instance. When it is destroyed the slot
    // becomes empty instead of returning to the second, which is still alive and so can be found
    // by the search.
    MakeJukebox("Third");
    Jukebox& third = Jukebox::Instance();
    Object::Destroy(third.GetSceneObject());
    Frames(1);
    EXPECT_FALSE(Jukebox::InstanceExists());
    EXPECT_EQ(&Jukebox::Instance(), &second) << "found by scene search";
    // A found instance is not stored, so InstanceExists still answers false right after a
    // successful read.
    EXPECT_FALSE(Jukebox::InstanceExists()) << "and not registered by being found";
    EXPECT_FALSE(firstRef);
}

TEST_F(KineSingletons, InstanceWithNoneAnywhereRaisesWithTheClassName) {
    EXPECT_FALSE(Jukebox::InstanceExists());
    try {
        Jukebox::Instance();
        FAIL() << "Instance must raise";
    } catch (const InstanceNotFound& error) {
        EXPECT_STREQ(error.what(), "[RampartTests::Jukebox] Instance not found!");
    }
}

TEST_F(KineSingletons, CreationRunsTheStepsInOrderUnderTheContainer) {
    Jukebox& jukebox = MakeJukebox("Music");
    EXPECT_EQ(jukebox.Steps, (std::vector<std::string>{"InitializeOverride", "AwakeOverride"}));
    EXPECT_TRUE(jukebox.WasInstanceInAwake);
    EXPECT_EQ(jukebox.ParentInAwake, &SingletonUtility::GetSingletonContainer());
}

TEST_F(KineSingletons, WithoutKeepAliveItStaysInItsSceneAndDiesWithIt) {
    // Two components come from the same scene: Local opts out and stays below Holder, while Kept
    // has the default setting and moves to the container. Unloading the level then separates them.
    runtime.Scenes().RegisterScene("Level", 1, [](Scene&) {
        SceneObject& holder = SceneObject::Create("Holder");
        SceneObject::Create("Local", &holder).AddComponent<Jukebox>()._keepAlive = false;
        SceneObject::Create("Kept").AddComponent<Jukebox>();
    });
    runtime.Scenes().LoadSceneNow("Level", LoadSceneMode::Additive);
    SceneObject* holder = SceneQueries::Find("/Holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->FindChild("Local"), nullptr) << "left where the scene placed it";
    Ref<SceneObject> local(holder->FindChild("Local"));
    Ref<SceneObject> kept(SceneQueries::Find("/Singletons/Kept"));
    ASSERT_TRUE(kept);

    // A single load takes the level down with every other loaded scene.
    runtime.Scenes().RegisterScene("Elsewhere", 2, [](Scene&) {});
    runtime.Scenes().LoadSceneAsync("Elsewhere");
    // The asynchronous load needs frames to finish, unlike LoadSceneNow above, whose objects can
    // be looked up at once.
    Frames(2);
    ASSERT_EQ(runtime.Scenes().GetSceneByName("Level"), nullptr);
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept) << "the kept one lives on under the container";
}

TEST_F(KineSingletons, TheContainerIsMadeOnceAndAnExistingOneIsAdopted) {
    // An ordinary root object with the container's name, present before any singleton asks for
    // one.
    SceneObject& placed = SceneObject::Create("Singletons");
    MakeJukebox("A");
    EXPECT_EQ(&SingletonUtility::GetSingletonContainer().GetSceneObject(), &placed);
    EXPECT_EQ(&placed.GetScene(), &runtime.Scenes().PersistentScene()) << "adopted and kept across loads";

    runtime.Scenes().RegisterScene("Next", 1, [](Scene&) {});
    runtime.Scenes().LoadSceneAsync("Next");
    Frames(2);
    // Made after a scene change to show that the adopted container is still the one in use.
    Jukebox& later = MakeJukebox("B");
    EXPECT_EQ(later.GetSceneObject().Parent(), &placed);
    int containers = 0;
    Scene& persistent = runtime.Scenes().PersistentScene();
    // Counts the roots by name, since a lookup by path would return one object and hide a
    // duplicate. The two children are the holders of A and B.
    for (int i = 0; i < persistent.RootCount(); ++i) {
        containers += persistent.Root(i).Name() == "Singletons" ? 1 : 0;
    }
    EXPECT_EQ(containers, 1);
    EXPECT_EQ(placed.ChildCount(), 2);
}

TEST_F(KineSingletons, DestroyingTheComponentAloneTakesABareHolderWithIt) {
    Jukebox& bare = MakeJukebox("Bare");
    Jukebox& busy = MakeJukebox("Busy");
    // The extra component is the one difference between the two holders, and it decides whether
    // the object survives.
    busy.GetSceneObject().AddComponent<Probe>();
    Ref<SceneObject> bareHolder(bare.GetSceneObject());
    Ref<SceneObject> busyHolder(busy.GetSceneObject());

    // The component is destroyed here, not its object; removing the bare holder is the singleton's
    // own doing.
    Object::Destroy(bare);
    Object::Destroy(busy);
    Frames(1);
    EXPECT_FALSE(bareHolder) << "no empty holder is left under the container";
    ASSERT_TRUE(busyHolder) << "a holder with other components stays";
    EXPECT_EQ(busyHolder->GetComponent<Jukebox>(), nullptr);
}

TEST_F(KineSingletons, ApplicationQuitDestroysTheHolder) {
    Jukebox& jukebox = MakeJukebox("Music");
    Ref<SceneObject> holder(jukebox.GetSceneObject());
    // Called directly, so the test sees its effect without shutting the engine down. The holder is
    // gone after the next frame.
    jukebox.OnApplicationQuit();
    Frames(1);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(Jukebox::InstanceExists());
}

} // namespace
} // namespace RampartTests
