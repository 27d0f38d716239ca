// The level scene as its builder makes it: the level's parts wired to each other, and,
// once the level starts its build stage, a fresh game's core on the build grid, the grid
// of the constructor configuration standing upright, and the build camera's view, which
// holds the whole grid and the core's tile in the portrait picture; the waves manager
// with every spawner of the level's layout, and every shipped level's waves passing its
// check against them.

#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "app/levels/LevelsConfig.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/fight/FightManager.h"
#include "battle/fight/WavesCheck.h"
#include "battle/fight/WavesManager.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/scenes/GameSceneBuilders.h"
#include "battle/states/GameStatesManager.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/spawners/ActorsDeliverer.h"
#include "battle/spawners/Spawner.h"
#include "battle/tower/Tower.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rig/RigBrain.h"
#include "tests/battle/constructor/TowerConstructorTestSupport.h"
#include "tests/battle/level/LevelDataSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Level;
using Corvane::Rampart::Core::Constructor::ConstructorGrid;
using Rampart::Battle::Tower::ConstructorConfig;

// Leaves the level loaded but not started, so a test can look at the builder's wiring alone or
// call StartLevel first when it needs the build stage running.
class LevelSceneTest : public TowerConstructorFixture {
protected:
    LevelSceneTest() {
        Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
        auto& context = game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        // Both managers are assigned before the context's Init, and the context is complete before
        // the scene builder runs.
        context.LevelsManager = game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        context.GameStatesManager = game.AddComponent<Umbra::Common::GameStatesManager>();
        context.Init();
        runtime.Scenes().RegisterScene("Level_Build", 400, Corvane::Rampart::Core::Scenes::BuildLevelScene);
        // The load has to be finished when the call returns, because the next line already
        // searches for the level. No frame runs in between.
        runtime.Scenes().LoadSceneNow("Level_Build", Engine::LoadSceneMode::Additive);
        level = Engine::SceneObject::FindFirstObjectByType<Level>();
    }

    // Starts the level as the loader does; its build stage generates the grid.
    ConstructorGrid* StartLevel() {
        level->Init(FightExtensions());
        // Null when the level has no build stage or the stage holds no grid, so callers assert on
        // the result before they use it.
        return level->_towerConstructor ? level->_towerConstructor->_grid.Get() : nullptr;
    }

    Level* level = nullptr;
};

// StartLevel is not called here, so these links have to come from loading the scene and not from
// the level's Init.
TEST_F(LevelSceneTest, TheLevelItsTowerItsFightManagerAndItsBuildStageKnowEachOther) {
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Tower(), nullptr);
    ASSERT_NE(level->FightManager(), nullptr);
    EXPECT_EQ(level->FightManager()->_tower.Get(), level->Tower());
    Build::TowerConstructor* built = level->_towerConstructor.Get();
    ASSERT_NE(built, nullptr) << "the level scene carries its build stage";
    EXPECT_EQ(built->_tower.Get(), level->Tower());
    EXPECT_NE(built->_grid.Get(), nullptr);
}

TEST_F(LevelSceneTest, AFreshGameOpensTheLevelWithTheCoreOnTheGrid) {
    ASSERT_NE(StartLevel(), nullptr);
    Build::TowerConstructor* built = level->_towerConstructor.Get();
    ASSERT_TRUE(built->IsInitialised());
    // The constructor used by the base fixture is pointed at the scene's own before Standing is
    // called, so that the blocks compared are those of this level.
    constructor = built;
    // Comparing whole vectors also fixes the count: a second block on the grid would fail the test
    // as surely as a missing core.
    const std::vector<Build::BlockSavingData> lone{{BlockType::Core, 1, Config().CoreBlockPos}};
    EXPECT_EQ(Standing(), lone);
    EXPECT_TRUE(Rampart::App::Saving::SaveSystem::IsRegistered(*built)) << "save-all writes the tower";
}

TEST_F(LevelSceneTest, TheGridOfTheConstructorConfigurationStandsUprightRowsUpColumnsAlongTheDepth) {
    ConstructorGrid* grid = StartLevel();
    ASSERT_NE(grid, nullptr);
    const auto& settings = ConstructorConfig::Instance().GridSettings;
    ASSERT_EQ(grid->Width(), settings.Size.x);
    ASSERT_EQ(grid->Height(), settings.Size.y);
    // The distance between neighbouring tiles is a tile plus one gap: a tile of 1 with a gap of
    // 0.25 would give a step of 1.25.
    const float stepUp = settings.TileSize.y + settings.TileGaps.y;
    const float stepAlong = settings.TileSize.x + settings.TileGaps.x;

    const Engine::Vector3 origin = grid->GetTilePosition(0, 0);
    // Taking the origin away removes the grid's own place in the world, so only its rotation and
    // spacing are checked and the scene may move the grid freely.
    const Engine::Vector3 above = grid->GetTilePosition(0, 1) - origin;
    const Engine::Vector3 beside = grid->GetTilePosition(1, 0) - origin;
    EXPECT_NEAR(above.y, stepUp, 1e-4f) << "rows rise along the world's up axis";
    EXPECT_NEAR(above.x, 0.0f, 1e-4f);
    EXPECT_NEAR(above.z, 0.0f, 1e-4f);
    // The sign matters as much as the length: a grid turned the other way round would give plus
    // stepAlong here and fail.
    EXPECT_NEAR(beside.z, -stepAlong, 1e-4f) << "columns run along the depth, x toward -z";
    EXPECT_NEAR(beside.x, 0.0f, 1e-4f);
    EXPECT_NEAR(beside.y, 0.0f, 1e-4f);
}

TEST_F(LevelSceneTest, TheBuildViewShowsTheWholeGridAndTheCoresTileInThePortraitPicture) {
    Engine::Screen::SetSize(540, 960);
    Engine::SceneObject& main = Engine::SceneObject::Create("Main Camera");
    main.SetTag(Engine::Camera::MainCameraTag);
    auto& camera = main.AddComponent<Engine::Camera>();
    main.AddComponent<Engine::RigBrain>();
    ConstructorGrid* grid = StartLevel();
    ASSERT_NE(grid, nullptr);
    // The rig brain sets the camera's view as frames run, so the projections below are read only
    // after these.
    Frames(2);

    const auto& settings = grid->Settings();
    // Four corner tiles with four corners each give 16 points, among them the outermost corners of
    // the grid. The grid is flat and the picture is a convex area, so when these points are in
    // front of the camera and inside the picture, everything between them is too.
    for (int x : {0, settings.Size.x - 1}) {
        for (int y : {0, settings.Size.y - 1}) {
            for (float dx : {-0.5f, 0.5f}) {
                for (float dy : {-0.5f, 0.5f}) {
                    SCOPED_TRACE(testing::Message()
                                 << "tile " << x << "," << y << " corner " << dx << "," << dy);
                    // The tiles lie in the grid's local x and z, so the tile's height goes on z
                    // and y stays 0; the grid's transform is what stands them upright. A tile 2
                    // wide with dx at -0.5 has its edge 1 to the side of its centre.
                    const Engine::Vector3 local =
                        grid->GetTileLocalPosition(x, y) +
                        Engine::Vector3{dx * settings.TileSize.x, 0.0f, dy * settings.TileSize.y};
                    const Engine::Vector3 viewport =
                        camera.WorldToViewportPoint(grid->GetTransform().TransformPoint(local));
                    // Needed beside the x and y checks, because a point behind the camera can
                    // still project to values between 0 and 1.
                    EXPECT_GT(viewport.z, 0.0f) << "in front of the camera";
                    EXPECT_GT(viewport.x, 0.0f);
                    EXPECT_LT(viewport.x, 1.0f);
                    EXPECT_GT(viewport.y, 0.0f);
                    EXPECT_LT(viewport.y, 1.0f);
                }
            }
        }
    }
    const Engine::Vector2Int core = ConstructorConfig::Instance().CoreBlockPos;
    const Engine::Vector3 coreOnScreen = camera.WorldToViewportPoint(grid->GetTilePosition(core.x, core.y));
    EXPECT_GT(coreOnScreen.x, 0.0f);
    EXPECT_LT(coreOnScreen.x, 1.0f);
    EXPECT_GT(coreOnScreen.y, 0.0f);
    EXPECT_LT(coreOnScreen.y, 1.0f);
    // A tile stays readable: about 60 pixels wide at 540 × 960.
    const float tileWidth = std::abs(camera.WorldToScreenPoint(grid->GetTilePosition(1, 0)).x -
                                     camera.WorldToScreenPoint(grid->GetTilePosition(0, 0)).x);
    // Measured from the centre of one tile to the centre of the next, so one gap is included. The
    // absolute value makes the check independent of which way the columns run on screen.
    EXPECT_GE(tileWidth, 50.0f);
    Engine::Screen::SetSize(Engine::Screen::ReferenceWidth, Engine::Screen::ReferenceHeight);
}

TEST_F(LevelSceneTest, TheWavesManagerHasEverySpawnerOfTheLayoutAndTheDeliverer) {
    using Corvane::Rampart::Core::Fighting::Spawner;
    Corvane::Rampart::Core::Fighting::WavesManager* waves = level->FightManager()->WavesManager();
    ASSERT_NE(waves, nullptr);
    std::vector<Spawner*> laidOut;
    level->GetSceneObject().GetComponentsInChildren(laidOut, true);
    ASSERT_GE(laidOut.size(), 2u) << "helicopters and raiders at least";
    // Equal counts together with the search below make the two sets the same. With A and B laid
    // out and A held twice, the counts would agree, but B would not be found.
    ASSERT_EQ(waves->_spawners.size(), laidOut.size());
    for (Spawner* spawner : laidOut) {
        EXPECT_TRUE(std::any_of(waves->_spawners.begin(), waves->_spawners.end(),
                                [spawner](const auto& held) { return held.Get() == spawner; }))
            << spawner->Name();
    }
    EXPECT_NE(waves->_actorsDeliverer.Get(), nullptr);
}

// Every level the game ships, read by the game's own loader, against the spawners of
// the level scene: no fault of the check, each group has a place to appear (its
// spawner's place of its spawn type, also where a transport unloads it), the money-tower
// level a money tower and a countdown, and the main levels that are won by killing bring
// no fewer enemies one after another.
TEST_F(LevelSceneTest, EveryShippedLevelsWavesPassTheCheckAgainstTheLevelScenesSpawners) {
    using Corvane::Rampart::Core::Fighting::UnitType;
    using Corvane::Rampart::Core::Data::LevelExtensionData;
    Corvane::Rampart::Core::Fighting::FightManager& fight = *level->FightManager();
    Corvane::Rampart::Core::Fighting::WavesManager& waves = *fight.WavesManager();
    // One entry for each spawner, in the manager's order. The spawners belong to the scene and not
    // to a level's data, so the list is gathered once and used for every level.
    std::vector<UnitType> kinds;
    for (const auto& spawner : waves._spawners) {
        kinds.push_back(spawner->UnitType());
    }
    const auto& config = Rampart::App::Levels::LevelsConfig::Instance();
    std::vector<int> mainTotals;
    // The lists are taken by address, so that the end of the loop can tell a main level from a
    // tutorial one by comparing pointers.
    for (const auto* list : {&config.Tutorial, &config.Main}) {
        for (const auto& data : *list) {
            SCOPED_TRACE(data->AssetName());
            // The assertions here leave the whole test, so a level without additions is never
            // indexed and one whose extension has another type, for which the cast gives null, is
            // never read.
            ASSERT_FALSE(data->AdditionsData.empty());
            auto extension = std::dynamic_pointer_cast<const LevelExtensionData>(data->AdditionsData[0].ExtensionData);
            ASSERT_NE(extension, nullptr);
            const auto& settings = extension->FightSettings;
            // Faults are added without stopping, so one run reports the faults of each level it
            // reaches, under that level's name from the trace.
            for (const std::string& fault : Corvane::Rampart::Core::Fighting::CheckWaves(settings.Waves, kinds)) {
                ADD_FAILURE() << fault;
            }
            // Made before Init so that it catches what Init logs, and made anew for each level so
            // that one level's errors are not counted against the next.
            Engine::LogCapture log;
            // The same fight manager takes each level's settings in turn; the waves manager's
            // counts read below are those of the level just given to it.
            fight.Init(settings);
            EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Level '")) << "the level loads without a fault";
            EXPECT_GT(waves.TotalEnemies(), 0);
            for (const auto& wave : settings.Waves) {
                for (const auto& group : wave.UnitGroups) {
                    const auto* spawner = waves.GetSpawner(group.ActorConfig->Type);
                    ASSERT_NE(spawner, nullptr);
                    // Finding a spawner for the actor's type is not enough: one of its presets
                    // must also have the group's spawn type.
                    EXPECT_TRUE(std::any_of(spawner->_spawnPresets.begin(), spawner->_spawnPresets.end(),
                                            [&group](const auto& preset) { return preset.Type == group.SpawnType; }))
                        << group.ActorConfig->Name << " of spawn type " << static_cast<int>(group.SpawnType)
                        << " would appear at the origin, on the player's tower";
                }
            }
            const bool againstTheClock =
                settings.FightMode == Corvane::Rampart::Core::Levels::WinConditions::FightMode::MoneyTower;
            if (againstTheClock) {
                EXPECT_GT(settings.Time, 0.0f);
                EXPECT_NE(waves.GetSpawner(UnitType::MoneyTower), nullptr);
                EXPECT_EQ(settings.Waves.front().UnitGroups.front().ActorConfig->Type, UnitType::MoneyTower)
                    << "the money tower stands first";
            } else if (list == &config.Main) {
                // Only main levels won without the clock are collected. A money-tower level's
                // count would otherwise take part in the comparison of neighbours below.
                mainTotals.push_back(waves.TotalEnemies());
            }
        }
    }
    // This also guards the calls to front and back below, which need at least one element.
    ASSERT_GE(mainTotals.size(), 7u);
    // Equal neighbours pass: 5, 5, 8 is sorted, while 5, 4, 8 is not.
    EXPECT_TRUE(std::is_sorted(mainTotals.begin(), mainTotals.end())) << "the fights grow";
    // Strictly more than double: if the first fight brings 6 enemies, the last needs at least 13.
    // This keeps a row of equal counts, which the check above accepts, from passing.
    EXPECT_GT(mainTotals.back(), 2 * mainTotals.front());
}

} // namespace
} // namespace RampartTests
