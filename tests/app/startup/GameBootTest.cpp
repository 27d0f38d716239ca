// The whole boot, headless, with the game's own scenes and shipped configuration: the
// boot scene's entry point, the loading screen over the interface and game scenes, the
// game context, the first level load and the level's first stage; and a second run on
// the same store continuing from what the first one saved.

#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScreen.h"
#include "app/saving/SaveSystem.h"
#include "app/session/LastSessionHandler.h"
#include "app/sound/SoundClips.h"
#include "app/sound/SoundPlayer.h"
#include "app/startup/GameScenes.h"
#include "app/startup/ProjectContext.h"
#include "app/startup/StartupHooks.h"
#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/loading/LoadingLevel.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/camera/Camera.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/startup/GameRunSupport.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::Rampart::Core::Level;
using Corvane::Rampart::Core::Games::GameContext;
using Rampart::App::Startup::ProjectContext;

std::vector<std::string> LoadedSceneNames() {
    std::vector<std::string> names;
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        names.push_back(scenes.GetSceneAt(index).Name());
    }
    return names;
}

using RampartTests::GameRun;

class GameBootTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
};

TEST_F(GameBootTest, FreshInstallBootsIntoTheOpeningCutSceneOfTheFirstTutorialLevel) {
    GameRun run(*store);
    run.Boot();
    run.Frame();
    // The entry point ran on the boot scene's first frame: the overlay covers the game.
    ASSERT_NE(ProjectContext::Instance(), nullptr);
    EXPECT_FLOAT_EQ(run.Alpha(), 1.0f);
    EXPECT_TRUE(run.Overlay()._canvasGroup->BlocksRaycasts());

    std::vector<float> fills = run.RunUntilLoaded();

    EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(run.Alpha(), 0.0f);
    EXPECT_FALSE(run.Overlay()._canvasGroup->BlocksRaycasts());
    EXPECT_EQ(LoadedSceneNames(),
              (std::vector<std::string>{"Boot", "UI", "Game", "Environment_Default", "Level_Tutorial"}));
    EXPECT_EQ(Engine::SceneManager::Get().GetActiveScene().Name(), "Level_Tutorial");
    EXPECT_EQ(run.LevelLoads, 1);
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    EXPECT_EQ(Engine::Camera::Main()->GetSceneObject().Name(), "Main Camera");
    Level* level = Level::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsCutScene());
    EXPECT_EQ(level->CurrentStage(), LevelStage::Transition);
    auto& levels = *GameContext::Instance()->LevelsManager;
    EXPECT_EQ(levels.CurrentSceneName(), "Level_Tutorial");
    EXPECT_EQ(levels.NumberOfTimesLevelWasLoaded(), 1);
    // Nothing of the level progression is written before the first unlock.
    EXPECT_FALSE(store->HasKey("COMPLETED_LEVELS"));
}

// The game's interfaces are laid out on the 1080 × 1920 design and scaled to the
// picture, so that their texts and sizes keep their share of it: on a picture a
// quarter the design's width every screen-space canvas the boot leaves, loaded scenes
// and persistent ones, has a quarter the factor and keeps the whole design.
TEST_F(GameBootTest, EveryScreenCanvasIsLaidOutOnTheDesignAtAnyPictureSize) {
    Engine::Screen::SetSize(270, 480);
    std::vector<std::string> canvases;
    {
        GameRun run(*store);
        run.Boot();
        run.RunUntilLoaded();
        run.Frame();
        Engine::SceneManager& scenes = Engine::SceneManager::Get();
        std::vector<Engine::Scene*> all{&scenes.PersistentScene()};
        for (int index = 0; index < scenes.SceneCount(); ++index) {
            all.push_back(&scenes.GetSceneAt(index));
        }
        std::vector<Engine::SceneObject*> roots;
        std::vector<Engine::Canvas*> found;
        for (Engine::Scene* scene : all) {
            roots.clear();
            scene->GetRootObjects(roots);
            for (Engine::SceneObject* root : roots) {
                found.clear();
                root->GetComponentsInChildren<Engine::Canvas>(found, true);
                for (Engine::Canvas* canvas : found) {
                    if (canvas->RenderMode() != Engine::CanvasRenderMode::ScreenSpaceOverlay ||
                        !canvas->IsRootCanvas()) {
                        continue;
                    }
                    const std::string& name = canvas->GetSceneObject().Name();
                    canvases.push_back(name);
                    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.25f) << name;
                    Engine::Rect rect = canvas->GetRectTransform().Rect();
                    EXPECT_NEAR(rect.Width, 1080.0f, 1e-2f) << name;
                    EXPECT_NEAR(rect.Height, 1920.0f, 1e-2f) << name;
                }
            }
        }
    }
    Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
    EXPECT_THAT(canvases, ::testing::IsSupersetOf({"GameCanvas", "LoadingScreen", "SplashScreen"}));
}

TEST_F(GameBootTest, AFirstLoadAskedTwiceOpensTheLevelScenesOnce) {
    GameRun run(*store);
    run.Boot();
    run.RunUntilLoaded();
    Engine::Scene& level = *Engine::SceneManager::Get().GetSceneByName("Level_Tutorial");
    int levelHandle = level.Handle();

    // The game scene's context object runs the second load, as the loader would.
    auto again = std::make_shared<Umbra::Common::Loading::LoadingLevel>(true);
    Engine::SceneObject& host = GameContext::Instance()->GetSceneObject();
    Engine::RoutineHandle second = GameContext::Instance()->StartCoroutine(again->Load());
    for (int frame = 0; frame < 10 && second.IsRunning(); ++frame) {
        run.Frame();
    }
    EXPECT_FALSE(second.IsRunning()) << host.Name();

    EXPECT_EQ(LoadedSceneNames(),
              (std::vector<std::string>{"Boot", "UI", "Game", "Environment_Default", "Level_Tutorial"}));
    EXPECT_EQ(Engine::SceneManager::Get().GetSceneByName("Level_Tutorial")->Handle(), levelHandle);
    EXPECT_EQ(Engine::SceneManager::Get().GetActiveScene().Name(), "Level_Tutorial");
    EXPECT_EQ(run.LevelLoads, 2);
    // Opened again in the same run: no second cut scene.
    EXPECT_FALSE(Level::Instance()->IsCutScene());
    EXPECT_EQ(Level::Instance()->CurrentStage(), LevelStage::Constructor);
}

// Completed levels pick the level: the tutorial once, then the main levels in a loop.
TEST_F(GameBootTest, SavedProgressPicksTheLevelScene) {
    struct Case {
        int CompletedLevels;
        const char* Scene;
    };
    for (Case c : {Case{1, "Level_1"}, Case{2, "Level_2"}, Case{8, "Level_8"}, Case{9, "Level_1"}}) {
        SCOPED_TRACE(c.CompletedLevels);
        std::unique_ptr<Engine::PrefsStore> saved = Engine::PrefsStore::TryOpenInMemory();
        {
            Engine::ScopedPlayerPrefs prefs(*saved);
            Rampart::App::Saving::SaveSystem::ResetForTests();
            Rampart::App::Saving::SaveSystem::Save("COMPLETED_LEVELS", c.CompletedLevels);
        }
        GameRun run(*saved);
        run.Boot();
        run.RunUntilLoaded();
        EXPECT_EQ(Engine::SceneManager::Get().GetActiveScene().Name(), c.Scene);
        ASSERT_NE(Level::Instance(), nullptr);
        EXPECT_FALSE(Level::Instance()->IsCutScene());
        EXPECT_EQ(Level::Instance()->CurrentStage(), LevelStage::Constructor);
    }
}

TEST_F(GameBootTest, ASecondRunOnTheSameStoreContinuesFromTheFirst) {
    Engine::Testing::TempDirectory folder;
    std::filesystem::path file = folder.Path() / Engine::PrefsStore::FileName;
    Engine::ManualClock clock(Engine::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 27}});
    Engine::Clock::SetSource(&clock);
    {
        std::unique_ptr<Engine::PrefsStore> first = Engine::PrefsStore::TryOpen(file);
        ASSERT_NE(first, nullptr);
        GameRun run(*first);
        run.Boot();
        run.RunUntilLoaded();
        GameContext::Instance()->LevelsManager->UnlockNextLevel();
        // Quitting saves everything (the boot scene's save invoker).
    }
    clock.Advance(std::chrono::hours{5});
    {
        std::unique_ptr<Engine::PrefsStore> second = Engine::PrefsStore::TryOpen(file);
        ASSERT_NE(second, nullptr);
        GameRun run(*second);
        run.Boot();
        run.RunUntilLoaded();
        EXPECT_EQ(Engine::SceneManager::Get().GetActiveScene().Name(), "Level_1");
        EXPECT_EQ(GameContext::Instance()->LevelsManager->ActualLevel(), 1);
        EXPECT_DOUBLE_EQ(Rampart::App::Session::LastSessionHandler::AbsenceSeconds(), 5.0 * 3600.0);
    }
    Engine::Clock::SetSource(nullptr);
}

} // namespace
