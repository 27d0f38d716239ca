/*
 * Runs the loading of the game scene through a real loading screen and checks the order of what
 * follows: scene, entry object, then first level. The scenes are registered under the names in the
 * levels configuration, and their builders create the objects that the operation has to find.
 * Entry objects and level loads write to one shared list of notes, which the tests compare after
 * stepping frames. The same path is followed when the scene or its entry object is absent, and
 * when the scene asks for itself again during its own load.
 */
#include "app/loading/LoadingGameScene.h"

#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScreen.h"
#include "app/loading/LoadingUIScene.h"
#include "battle/context/EnterPoint.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Rampart::App::Levels::LevelsConfig;
using Rampart::App::Loading::IAsyncOperation;
using Rampart::App::Loading::LoadingGameScene;
using Rampart::App::Loading::LoadingScreen;
using Rampart::App::Loading::LoadingUIScene;

// A function-local static, because entry components are created by AddComponent without arguments
// and have no other way to reach the notes. It outlives each test, so the fixture empties it
// first.
std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

class TestEntry : public Corvane::Rampart::Core::EnterPoint {
public:
    // The object's name is noted so that a test can tell which of several entry objects was
    // started.
    void Init() override { Steps().push_back("entry " + GetSceneObject().Name()); }
};

// Loads its own scene again from its Init, through the loading screen, as the boot
// scene's entry point does when the levels configuration names the boot scene as the
// game scene.
class SelfLoadingEntry : public Corvane::Rampart::Core::EnterPoint {
public:
    LoadingScreen* Screen = nullptr;
    std::shared_ptr<IAsyncOperation> LoadAgain;

    void Init() override {
        // Runs while the outer load is still in progress, which makes the inner Execute a nested
        // request. Screen and LoadAgain must be set before this point; the scene's builder does
        // so.
        Steps().push_back("entry");
        Screen->Execute({LoadAgain});
    }
};

// Stands for the first level load: notes that it ran, then takes a frame.
class TestLevelLoad final : public IAsyncOperation {
public:
    // The two notes lie one frame apart, which gives a test a moment to look at the overlay while
    // the level is still loading.
    Engine::Routine Load() override {
        Steps().push_back("level");
        co_await Engine::NextFrame();
        Steps().push_back("level done");
    }
};

enum class GameScene { Missing, WithoutEntry, WithEntry };

class LoadingGameSceneTest : public RampartTests::EngineFixture {
protected:
    LoadingGameSceneTest() {
        Steps().clear();
        Engine::SceneObject& root = Engine::SceneObject::Create("LoadingScreen");
        root.AddComponent<Engine::Canvas>();
        group = &root.AddComponent<Engine::CanvasGroup>();
        screen = &root.AddComponent<LoadingScreen>();
        // The group is assigned before Init, as Init already hides the overlay through it.
        screen->_canvasGroup = group;
        screen->Init();
    }

    void RegisterGameScene(GameScene kind) {
        if (kind == GameScene::Missing) {
            return;
        }
        // `kind` is captured by value because the builder runs later, when the scene is loaded and
        // this call has long returned.
        runtime.Scenes().RegisterScene(LevelsConfig::Instance().GameScene, 20, [kind](Engine::Scene&) {
            Engine::SceneObject::Create("Lights");
            Engine::SceneObject& context = Engine::SceneObject::Create("GameContext");
            if (kind == GameScene::WithEntry) {
                // The order of creation matters. The first entry sits on a child and must be
                // passed over, and "Second" is a root but comes after "EnterPoint". Only "entry
                // EnterPoint" may appear in the notes.
                Engine::SceneObject::Create("Child", &context).AddComponent<TestEntry>();
                Engine::SceneObject::Create("EnterPoint").AddComponent<TestEntry>();
                Engine::SceneObject::Create("Second").AddComponent<TestEntry>();
            }
        });
    }

    // Hands over a function that makes the level load, not a finished one, so "level made" marks
    // when the operation calls it.
    std::shared_ptr<LoadingGameScene> MakeOperation() {
        return std::make_shared<LoadingGameScene>([] {
            Steps().push_back("level made");
            return std::make_unique<TestLevelLoad>();
        });
    }

    Engine::CanvasGroup* group = nullptr;
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingGameSceneTest, LoadsTheGameSceneThenStartsItsFirstRootEntryThenTheFirstLevel) {
    RegisterGameScene(GameScene::WithEntry);
    screen->Execute({MakeOperation()});
    // Within this one frame the scene loads, the entry object runs, and the level is made and
    // started. The level then waits for the next frame, so its end and the hiding of the overlay
    // fall in the second one.
    Frames(1);
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), LevelsConfig::Instance().GameScene);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"entry EnterPoint", "level made", "level"}))
        << "the level operation is made only after the entry object has run";
    EXPECT_EQ(group->Alpha(), 1.0f) << "the overlay waits for the first level";
    Frames(1);
    EXPECT_EQ(Steps().back(), "level done");
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(LoadingGameSceneTest, AGameSceneWithoutItsEntryObjectIsAClearErrorAndTheOverlayHides) {
    // The missing scene has to come first: the second pass registers the scene with the same
    // runtime, and it would then be present in a pass meant to lack it.
    for (GameScene kind : {GameScene::Missing, GameScene::WithoutEntry}) {
        SCOPED_TRACE(kind == GameScene::Missing ? "not in the build" : "no entry object");
        RegisterGameScene(kind);
        Engine::LogCapture log;
        screen->Execute({MakeOperation()});
        Frames(2);

        EXPECT_TRUE(Steps().empty()) << "neither an entry object nor a level ran";
        EXPECT_FALSE(screen->IsRunning());
        EXPECT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->BlocksRaycasts());
        const std::string named = "'" + LevelsConfig::Instance().GameScene + "'";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, named));
        if (kind == GameScene::WithoutEntry) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no EnterPoint on a root object"));
        }
    }
}

TEST_F(LoadingGameSceneTest, AGameSceneThatLoadsItselfDuringItsOwnLoadIsRefusedOnce) {
    // The builder equips the entry component during the load, before the operation looks for it
    // and calls its Init.
    runtime.Scenes().RegisterScene(LevelsConfig::Instance().GameScene, 20, [this](Engine::Scene&) {
        auto& entry = Engine::SceneObject::Create("EnterPoint").AddComponent<SelfLoadingEntry>();
        entry.Screen = screen;
        entry.LoadAgain = MakeOperation();
    });
    Engine::LogCapture log;
    screen->Execute({MakeOperation()});
    Frames(3);

    // The refused request adds no "level made", so it ended before asking for its level.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"entry", "level made", "level", "level done"}))
        << "the entry object ran once and the first level was loaded once";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'" + LevelsConfig::Instance().GameScene +
                                                          "' is asked to load again while its own load is "
                                                          "running"));
    EXPECT_EQ(runtime.Scenes().SceneCount(), 2) << "the test scene and one game scene";

    // Once its load has ended, the scene may be loaded again from outside.
    log.Clear();
    // Emptied so that the second load is compared alone. Its entry object again asks for the scene
    // during the load and is refused again, which gives the same four notes.
    Steps().clear();
    screen->Execute({MakeOperation()});
    Frames(3);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"entry", "level made", "level", "level done"}));
}

TEST_F(LoadingGameSceneTest, TheUserInterfaceSceneIsLoadedByItsConfiguredNameAndMadeActive) {
    runtime.Scenes().RegisterScene(LevelsConfig::Instance().UIScene, 21, [](Engine::Scene&) {});
    // The operation is given no name; it has to take it from the configuration.
    screen->Execute({std::make_shared<LoadingUIScene>()});
    Frames(1);
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), LevelsConfig::Instance().UIScene);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

} // namespace
