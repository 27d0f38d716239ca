// A level scene as the game builds it: its level starts the build stage, and a fresh
// game opens with the tower's core standing on the grid's core tile.

#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/scenes/GameSceneBuilders.h"
#include "battle/states/GameStatesManager.h"
#include "tests/battle/constructor/TowerConstructorTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using TowerConstructorBuilderTest = TowerConstructorFixture;

// Runs on the shared constructor fixture under an alias, which gives the test its own suite name.
// The work goes in order: game context, scene load, level start, then the checks on the tower.
TEST_F(TowerConstructorBuilderTest, AFreshGameOpensTheLevelWithTheCoreOnTheGrid) {
    Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
    auto& context = game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
    context.LevelsManager = game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
    context.GameStatesManager = game.AddComponent<Umbra::Common::GameStatesManager>();
    context.Init();
    runtime.Scenes().RegisterScene("Level_Build", 400, Corvane::Rampart::Core::Scenes::BuildLevelScene);
    // Additive loading keeps the scene that already holds the game context object; a single load
    // would replace it.
    Engine::Scene* levelScene = runtime.Scenes().LoadSceneNow("Level_Build", Engine::LoadSceneMode::Additive);
    ASSERT_NE(levelScene, nullptr);
    auto* level = Engine::SceneObject::FindFirstObjectByType<Corvane::Rampart::Core::Level>();
    ASSERT_NE(level, nullptr);
    // Each pointer is asserted before the next is read through it, since a failed ASSERT leaves
    // the test at once instead of dereferencing null.
    Build::TowerConstructor* built = level->_towerConstructor.Get();
    ASSERT_NE(built, nullptr) << "the level scene carries its build stage";
    ASSERT_NE(built->_grid.Get(), nullptr);
    ASSERT_NE(built->_tower.Get(), nullptr);

    level->Init({});

    ASSERT_TRUE(built->IsInitialised());
    // Points the fixture at the constructor from the loaded scene, before its Standing() helper is
    // used.
    constructor = built;
    // Whole lists are compared, so a missing core, an extra block or a wrong tile all fail.
    const std::vector<Build::BlockSavingData> lone{{BlockType::Core, 1, Config().CoreBlockPos}};
    EXPECT_EQ(Standing(), lone);
    EXPECT_TRUE(Rampart::App::Saving::SaveSystem::IsRegistered(*built)) << "save-all writes the tower";
}

} // namespace
} // namespace RampartTests
