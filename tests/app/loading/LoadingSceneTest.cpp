/*
 * Checks the steps that load and unload one scene, each addressed by name, build index or handle.
 * The steps run as coroutines on a component, and their state is read once right after the start
 * and again after a frame. This separates work that waits for the engine from work that ends in
 * the starting call. The fixture's own scene, "Test", must stay loaded throughout, and a scene
 * that cannot be found is logged and ends the step.
 */
#include "app/loading/LoadingScene.h"

#include "app/loading/UnloadingScene.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Rampart::App::Loading::IAsyncOperation;
using Rampart::App::Loading::LoadingScene;
using Rampart::App::Loading::UnloadingScene;

// Runs operations' routines; stands for the overlay that owns them in the game.
class Runner : public Engine::Behaviour {
public:
    // The coroutine works on the operation it was made from, so the operation must live until the
    // routine has ended; the tests keep it in a local variable.
    Engine::RoutineHandle Run(IAsyncOperation& operation) { return StartCoroutine(operation.Load()); }
};

class LoadingSceneTest : public RampartTests::EngineFixture {
protected:
    LoadingSceneTest() {
        // The builder runs once for each real load, so the counter tells a fresh load from a reuse
        // of the loaded scene.
        runtime.Scenes().RegisterScene("UI", 1, [this](Engine::Scene&) { ++uiBuilds; });
        runtime.Scenes().RegisterScene("Game", 2, [](Engine::Scene&) {});
        runner = &Engine::SceneObject::Create("Runner").AddComponent<Runner>();
    }

    const std::string& ActiveName() { return runtime.Scenes().GetActiveScene().Name(); }

    Runner* runner = nullptr;
    int uiBuilds = 0;
};

TEST_F(LoadingSceneTest, LoadsAdditivelyOnALaterFrameAndMakesTheSceneActive) {
    // "UI" is registered with build index 1, so both forms must lead to the same scene.
    for (bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "by name" : "by build index");
        LoadingScene loading = byName ? LoadingScene("UI") : LoadingScene(1);
        Engine::RoutineHandle handle = runner->Run(loading);
        EXPECT_TRUE(handle.IsRunning());
        EXPECT_EQ(loading.LoadedScene(), nullptr);

        Frames(1);

        EXPECT_FALSE(handle.IsRunning());
        ASSERT_NE(loading.LoadedScene(), nullptr);
        EXPECT_EQ(loading.LoadedScene()->Name(), "UI");
        EXPECT_EQ(ActiveName(), "UI");
        EXPECT_TRUE(scene->IsLoaded()) << "an additive load keeps the other scenes";

        // Back to the starting point for the other form.
        runtime.Scenes().SetActiveScene(*scene);
        // Without this unload the second pass would find the scene already loaded, end at once and
        // leave uiBuilds at 1.
        runtime.Scenes().UnloadSceneAsync("UI");
        Frames(1);
    }
    EXPECT_EQ(uiBuilds, 2);
}

TEST_F(LoadingSceneTest, AnAlreadyLoadedSceneIsNotLoadedAgainButStillMadeActive) {
    runtime.Scenes().LoadSceneNow("UI", Engine::LoadSceneMode::Additive);
    // Loading the scene directly leaves the test scene active, so the change to "UI" below is the
    // work of the operation.
    ASSERT_EQ(ActiveName(), "Test");

    LoadingScene loading("UI");
    Engine::RoutineHandle handle = runner->Run(loading);

    EXPECT_FALSE(handle.IsRunning()) << "nothing to wait for";
    EXPECT_EQ(uiBuilds, 1);
    EXPECT_EQ(runtime.Scenes().SceneCount(), 2);
    ASSERT_NE(loading.LoadedScene(), nullptr);
    EXPECT_EQ(ActiveName(), "UI");
}

TEST_F(LoadingSceneTest, ASceneMissingFromTheBuildIsLoggedAndTheStepEnds) {
    for (bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "by name" : "by build index");
        Engine::LogCapture log;
        // Neither this name nor index 42 is registered by the fixture.
        LoadingScene loading = byName ? LoadingScene("Nowhere") : LoadingScene(42);
        Engine::RoutineHandle handle = runner->Run(loading);
        Frames(1);

        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(loading.LoadedScene(), nullptr);
        // A handle of 0 stands for nothing loaded.
        EXPECT_EQ(loading.LoadedSceneHandle(), 0);
        EXPECT_EQ(ActiveName(), "Test");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, byName ? "'Nowhere'" : "build index 42"));
    }
}

TEST_F(LoadingSceneTest, LoadedSceneReadsAsNullOnceThatSceneIsUnloaded) {
    LoadingScene loading("UI");
    runner->Run(loading);
    Frames(1);
    ASSERT_NE(loading.LoadedScene(), nullptr);

    runtime.Scenes().UnloadSceneAsync("UI");
    Frames(1);

    EXPECT_EQ(loading.LoadedScene(), nullptr);
    // The handle is kept after the unload although the scene itself now reads as null, so a
    // non-zero handle does not prove that the scene still exists.
    EXPECT_NE(loading.LoadedSceneHandle(), 0);
}

TEST_F(LoadingSceneTest, UnloadingWaitsForTheEngineByHandleOrBuildIndex) {
    for (bool byHandle : {true, false}) {
        SCOPED_TRACE(byHandle ? "by handle" : "by build index");
        Engine::Scene* ui = runtime.Scenes().LoadSceneNow("UI", Engine::LoadSceneMode::Additive);
        ASSERT_NE(ui, nullptr);
        UnloadingScene unloading = byHandle ? UnloadingScene(*ui) : UnloadingScene(1);
        Engine::RoutineHandle handle = runner->Run(unloading);
        EXPECT_TRUE(handle.IsRunning());
        // The unload has only been requested at this point; the scene can be found until the frame
        // has passed.
        EXPECT_NE(runtime.Scenes().GetSceneByName("UI"), nullptr);

        Frames(1);

        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(runtime.Scenes().GetSceneByName("UI"), nullptr);
        EXPECT_TRUE(scene->IsLoaded());
    }
}

TEST_F(LoadingSceneTest, UnloadingASceneThatIsGoneEndsAtOnce) {
    Engine::Scene* ui = runtime.Scenes().LoadSceneNow("UI", Engine::LoadSceneMode::Additive);
    // Made while the scene exists but run only after it is gone, so it holds a handle that no
    // longer leads anywhere.
    UnloadingScene byHandle(*ui);
    runtime.Scenes().UnloadSceneAsync(*ui);
    Frames(1);

    // The capture starts after the real unload, so the two warnings counted below belong to the
    // two steps run here, one each.
    Engine::LogCapture log;
    UnloadingScene byIndex(7);
    EXPECT_FALSE(runner->Run(byHandle).IsRunning());
    EXPECT_FALSE(runner->Run(byIndex).IsRunning());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    EXPECT_TRUE(scene->IsLoaded());
}

} // namespace
