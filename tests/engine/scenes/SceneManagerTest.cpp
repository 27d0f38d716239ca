/*
 * Drives the runtime's scene manager through loads, unloads and refusals, and checks what a caller
 * sees of each. The fixture registers three small scenes whose builders run when a scene is
 * loaded. A test asks for a load, steps the engine with Frames, then reads the outcome from three
 * places: the returned SceneOperation, the list of loaded scenes, and the journal of lifecycle
 * calls that Probe components write. Asynchronous requests need at least one frame to finish, so
 * the order of request, Frames and check matters throughout.
 */
#include "engine/log/Contract.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Async.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using namespace Engine;

class Scenes : public EngineFixture {
protected:
    Scenes() {
        for (int i = 1; i <= 3; ++i) {
            std::string name = "Level" + std::to_string(i);
            // The builder takes its own copy of the name because it runs at load time, long after
            // this loop variable is gone. Level2, for example, has build index 2 and one root
            // named Level2Root.
            runtime.Scenes().RegisterScene(
                name, i, [name](Scene&) { SceneObject::Create(name + "Root").AddComponent<Probe>(); });
        }
        TakeJournal();
    }

    // Gives entries such as "Level1#1", name then build index, in the manager's own order, so
    // tests can check order as well as content. The persistent scene does not appear here, even
    // while it holds objects.
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < runtime_.Scenes().SceneCount(); ++i) {
            const Scene& s = runtime_.Scenes().GetSceneAt(i);
            names.push_back(s.Name() + "#" + std::to_string(s.BuildIndex()));
        }
        return names;
    }

    // A reference member still refers to a non-const Runtime inside a const method, which lets
    // LoadedNames call Scenes() on it.
    Runtime& runtime_ = runtime;
};

TEST_F(Scenes, AdditiveLoadCompletesOnALaterFrame) {
    SceneOperation operation = runtime.Scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
    EXPECT_FALSE(operation.IsDone());
    EXPECT_EQ(runtime.Scenes().GetSceneByName("Level1"), nullptr);

    // This one frame both completes the load and runs the new root from Awake to LateUpdate, as
    // the journal below shows.
    Frames(1);
    EXPECT_TRUE(operation.Succeeded());
    EXPECT_EQ(operation.Progress(), 1.0f);
    EXPECT_THAT(LoadedNames(), ElementsAre("Test#0", "Level1#1"));
    EXPECT_EQ(&runtime.Scenes().GetActiveScene(), scene) << "an additive load keeps the active scene";
    EXPECT_THAT(TakeJournal(), ElementsAre("Level1Root.Awake", "Level1Root.OnEnable", "Level1Root.Start",
                                           "Level1Root.Update", "Level1Root.LateUpdate"));
}

TEST_F(Scenes, ALoadAskedForInsideAFrameWaitsForTheNext) {
    Probe& loader = MakeProbe("Loader");
    SceneOperation operation;
    loader.OnUpdateDo = [&](Probe&) {
        // A default-constructed operation counts as done and has no scene handle, so the first
        // update makes the request. From then on the operation is pending and the condition is
        // false, which prevents a second load.
        if (!operation.SceneHandle() && operation.IsDone()) {
            operation = runtime.Scenes().LoadSceneAsync(2, LoadSceneMode::Additive);
        }
    };
    Frames(1);
    EXPECT_FALSE(operation.IsDone());
    loader.OnUpdateDo = nullptr;
    Frames(1);
    EXPECT_TRUE(operation.Succeeded());
    EXPECT_EQ(runtime.Scenes().GetSceneByHandle(operation.SceneHandle())->Name(), "Level2");
}

TEST_F(Scenes, ARoutineAwaitingALoadResumesTheFrameItCompletes) {
    std::vector<std::string> steps;
    // The list is passed as a parameter, not captured: the lambda object dies at the end of this
    // statement while the suspended coroutine lives on, so a capture would dangle. The reference
    // itself is kept in the coroutine frame.
    Async::Run([](std::vector<std::string>& out) -> Routine {
        SceneOperation operation = SceneManager::Get().LoadSceneAsync("Level1", LoadSceneMode::Additive);
        out.push_back("asked " + std::to_string(Time::FrameCount()));
        co_await operation;
        out.push_back("loaded " + std::to_string(Time::FrameCount()) + " " +
                      std::to_string(SceneManager::Get().SceneCount()));
    }(steps));
    Frames(2);
    // The load is asked for at frame 0 and the routine resumes at frame 1, when the count is
    // already 2: Test and Level1.
    EXPECT_THAT(steps, ElementsAre("asked 0", "loaded 1 2"));
}

TEST_F(Scenes, ActiveSceneReceivesNewObjectsAndMovesOnWhenUnloaded) {
    runtime.Scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
    Frames(1);
    Scene& level = *runtime.Scenes().GetSceneByName("Level1");
    EXPECT_TRUE(runtime.Scenes().SetActiveScene(level));
    // Created with no parent or scene given, so it lands in whichever scene is active, here
    // Level1.
    SceneObject& made = SceneObject::Create("Made");
    EXPECT_EQ(&made.GetScene(), &level);

    SceneOperation unload = runtime.Scenes().UnloadSceneAsync("Level1");
    Frames(1);
    EXPECT_TRUE(unload.Succeeded());
    EXPECT_THAT(LoadedNames(), ElementsAre("Test#0"));
    // Unloading the active scene hands the role back to the remaining one, so there is still an
    // active scene.
    EXPECT_EQ(&runtime.Scenes().GetActiveScene(), scene);
    std::vector<std::string> journal = TakeJournal();
    EXPECT_EQ(journal.back(), "Level1Root.OnDestroy");
}

TEST_F(Scenes, SingleLoadReplacesEverySceneButThePersistentOne) {
    Probe& kept = MakeProbe("Kept");
    SceneObject::DontDestroyOnLoad(kept.GetSceneObject());
    MakeProbe("Dropped");
    runtime.Scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
    Frames(1);
    // Discards what the setup wrote, so the entries read later come from the single load.
    TakeJournal();

    // With no mode given the load replaces the open scenes, Test and Level1 alike.
    runtime.Scenes().LoadSceneAsync("Level3");
    Frames(1);
    EXPECT_THAT(LoadedNames(), ElementsAre("Level3#3"));
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), "Level3");
    std::vector<std::string> journal = TakeJournal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Dropped.OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "Kept.OnDestroy"), journal.end());
    EXPECT_EQ(&kept.GetSceneObject().GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_EQ(SceneObject::FindFirstObjectByType<Probe>()->Name(), "Level3Root")
        << "loaded scenes are searched before the persistent one";
}

TEST_F(Scenes, FailuresAreReportedAndLeaveNothingBehind) {
    ContractAbortSuspension refuseOnly;
    LogCapture log;
    // The builder throws after it has made an object, so the load has something to clean up.
    runtime.Scenes().RegisterScene("Broken", 9, [](Scene&) {
        SceneObject::Create("HalfBuilt").AddComponent<Probe>();
        throw std::runtime_error("missing asset");
    });

    // An unregistered name fails at once, without a frame. A throwing builder is found out when it
    // runs, which is why Broken needs Frames(1) first.
    SceneOperation unknown = runtime.Scenes().LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_FALSE(unknown.Succeeded());
    EXPECT_THAT(unknown.Error(), ::testing::HasSubstr("Nowhere"));

    SceneOperation broken = runtime.Scenes().LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_TRUE(broken.IsDone());
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_THAT(broken.Error(), ::testing::HasSubstr("missing asset"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Test#0"));
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty()) << "half-built objects never wake";

    EXPECT_FALSE(runtime.Scenes().UnloadSceneAsync(runtime.Scenes().PersistentScene()).Succeeded());
    // Name and build index must both be unused: the first call repeats a name under a free index,
    // the second a taken index under a new name. Neither adds to the count below.
    EXPECT_FALSE(runtime.Scenes().RegisterScene("Level1", 20, [](Scene&) {}));
    EXPECT_FALSE(runtime.Scenes().RegisterScene("Other", 1, [](Scene&) {}));
    EXPECT_EQ(runtime.Scenes().SceneCountInBuild(), 5);
}

TEST_F(Scenes, BuilderFieldsAreSetBeforeAwake) {
    struct Configured : Behaviour {
        int Speed = 0;
        // Starts at -1 so that an Awake that never ran (-1) can be told from one that ran before
        // the builder set Speed (0).
        int SeenInAwake = -1;
        void Awake() override { SeenInAwake = Speed; }
    };
    runtime.Scenes().RegisterScene("Configured", 10, [](Scene&) {
        SceneObject& object = SceneObject::Create("Thing");
        object.AddComponent<Configured>().Speed = 5;
    });
    Scene* loaded = runtime.Scenes().LoadSceneNow("Configured", LoadSceneMode::Additive);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Root(0).GetComponent<Configured>()->SeenInAwake, 5);
}

} // namespace
} // namespace RampartTests
