#pragma once
// A level opened on the real window as the game opens it: the game scene's camera and
// sky, the ground, and a level scene whose tower constructor restores the player's
// tower onto the portrait build grid, with the build camera's blend settled; when asked,
// the interface scene too, built first as the game loads it. Past the first
// level by default, so the level opens in its build stage rather than the opening cut
// scene, whose transition readies the tower for the fight. Derived fixtures call
// OpenLevel or OpenScenes from their SetUp (and return when it failed); the last
// picture is drawn into `image`.

#include "app/levels/SceneLevelData.h"
#include "app/saving/SaveSystem.h"
#include "battle/constructor/ConstructorAssets.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorSavingData.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/scenes/GameSceneBuilders.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/TowerPartTemplates.h"
#include "core/visuals/TeamMaterials.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "tests/battle/level/LevelDataSupport.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "ui/scenes/UISceneBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

class FirstLevelSceneFixture : public SceneWindowFixture {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // What the level is given to play.
    enum class LevelFight {
        // The tests' own fight without waves: won as soon as it starts.
        WithoutWaves,
        // The shipped level the completed count picks, as the game's loader hands it.
        Shipped,
    };

    struct LevelOpening {
        bool WithInterface = false;
        int CompletedLevels = 1;
        LevelFight Fight = LevelFight::WithoutWaves;
    };

    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(Engine::Screen::Width(), 540);
        ASSERT_EQ(Engine::Screen::Height(), 960);
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Corvane::Rampart::Core::Constructor::RegisterConstructorAssets();
        Rampart::Core::Visuals::RegisterTeamMaterials(
            Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings);
        Rampart::Battle::Tower::RegisterTowerPartTemplates();
    }

    void TearDown() override {
        // The scene's objects go while what they report to still exists.
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Rampart::App::Saving::SaveSystem::ResetForTests();
        SceneWindowFixture::TearDown();
    }

    // Saves `savedTower` as the player's tower, then opens the level past the first.
    void OpenLevel(const std::vector<Corvane::Rampart::Core::Constructor::BlockSavingData>& savedTower) {
        namespace Build = Corvane::Rampart::Core::Constructor;
        Build::ConstructorSavingData record;
        record.SavedActualTower = savedTower;
        Rampart::App::Saving::SaveSystem::Save(Build::ConstructorSavingData::SaveKey, record);
        OpenScenes({});
    }

    // Builds the scenes of a level into the test's one scene, counts the completed
    // levels, opens the level with its fight and lets the build camera settle. Without
    // a saved tower the constructor builds a fresh player's.
    void OpenScenes(const LevelOpening& opening) {
        if (opening.WithInterface) {
            Rampart::UI::Scenes::BuildUIScene(*scene);
        }
        Corvane::Rampart::Core::Scenes::BuildGameScene(*scene);
        Corvane::Rampart::Core::Scenes::BuildEnvironmentScene(*scene);
        Corvane::Rampart::Core::Scenes::BuildLevelScene(*scene);
        context = Engine::SceneObject::FindFirstObjectByType<Corvane::Rampart::Core::Games::GameContext>();
        ASSERT_NE(context, nullptr);
        context->Init();
        context->LevelsManager->SetCompletedLevels(opening.CompletedLevels);
        level = Engine::SceneObject::FindFirstObjectByType<Corvane::Rampart::Core::Level>();
        ASSERT_NE(level, nullptr);
        if (opening.Fight == LevelFight::Shipped) {
            const auto data = context->LevelsManager->GetCurrentLevelData();
            ASSERT_NE(data, nullptr);
            levelName = data->Name;
            level->Init(data->AdditionsData);
        } else {
            level->Init(FightExtensions());
        }
        constructor = level->_towerConstructor.Get();
        ASSERT_NE(constructor, nullptr);
        ASSERT_TRUE(constructor->IsInitialised());
        camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // The rig puts the camera in front of the grid; let any blend settle.
        Steps(180);
        Draw();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(FrameSeconds);
        }
    }

    virtual void Draw() {
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        image = Engine::ReadFramebuffer(window->Picture());
    }

    Corvane::Rampart::Core::Constructor::ConstructorGrid& Grid() const { return *constructor->_grid; }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Corvane::Rampart::Core::Games::GameContext* context = nullptr;
    Corvane::Rampart::Core::Level* level = nullptr;
    // The shipped level's name, once one is opened.
    std::string levelName;
    Corvane::Rampart::Core::Constructor::TowerConstructor* constructor = nullptr;
    Engine::Camera* camera = nullptr;
};

} // namespace RampartTests
