// The game context: its start-up order, its refusal without managers, and its
// global slot.

#include "battle/context/GameContext.h"

#include "app/saving/SaveSystem.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "meta/map/MapProgressionManager.h"
#include "tests/battle/loading/LevelLoadingTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Games::GameContext;

class GameContextTest : public LevelLoadingFixture {};

TEST_F(GameContextTest, InitBecomesTheInstanceThenStartsTheLevelsAndTheGameStatesManagers) {
    // Creating the context does not claim the global slot; only Init does.
    EXPECT_EQ(GameContext::Instance(), nullptr);

    context->Init();

    EXPECT_EQ(GameContext::Instance(), context);
    EXPECT_TRUE(levelsManager->IsInitialised()) << "with the shipped levels configuration";
    // Capture starts after Init, so the line looked for below can only come from the restart.
    Engine::LogCapture log;
    Tq::EventManager::EventManager::Invoke(MainEnumEvent::Restart);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LI: 0 C: 0 A: 0"))
        << "the game-states manager answers a restart through the levels manager";
}

TEST_F(GameContextTest, InitStartsTheProgressionMapWithTheShippedMapAndSettings) {
    using Corvane::Rampart::Core::ProgressionMap::MapProgressionManager;
    auto& map = Engine::SceneObject::Create("Map").AddComponent<MapProgressionManager>();
    // The map has to be assigned before Init, since that call is what starts it.
    context->MapProgressionManager = map;

    context->Init();

    ASSERT_TRUE(map.IsInitialised());
    EXPECT_GE(map.Layout().DistrictCount(), 3);
    EXPECT_EQ(map.GetCountOfBoughtDistricts(), 1) << "the first district is the player's";
    EXPECT_TRUE(Rampart::App::Saving::SaveSystem::IsRegistered(map));
    EXPECT_TRUE(Rampart::App::Saving::SaveSystem::HasKey(MapProgressionManager::SaveKey));
}

TEST_F(GameContextTest, AMissingManagerIsABrokenContractAndNothingIsStarted) {
    // Each pass leaves out one manager and supplies the other, so neither check can hide behind
    // the other.
    for (bool levelsMissing : {true, false}) {
        SCOPED_TRACE(levelsMissing ? "no levels manager" : "no game-states manager");
        auto& idle = Engine::SceneObject::Create("Half Context").AddComponent<GameContext>();
        idle.LevelsManager = levelsMissing ? nullptr : levelsManager;
        idle.GameStatesManager = levelsMissing ? statesManager : nullptr;
        // With aborts suspended, the broken contract shows up as a logged error and the test can
        // go on to check the state left behind.
        Engine::ContractAbortSuspension suspension;
        Engine::LogCapture log;

        idle.Init();

        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 levelsMissing ? "no LevelsManager" : "no GameStatesManager"));
        EXPECT_EQ(GameContext::Instance(), nullptr);
        // In the second pass the levels manager is supplied and still not started, so both
        // managers must be checked before either one is initialised.
        EXPECT_FALSE(levelsManager->IsInitialised());
    }
}

TEST_F(GameContextTest, DestroyingAContextClearsTheInstanceOnlyWhileItIsThatContext) {
    auto& newer = Engine::SceneObject::Create("Newer Context").AddComponent<GameContext>();
    newer.LevelsManager = levelsManager;
    newer.GameStatesManager = statesManager;
    context->Init();
    // The later Init takes over the slot while the older context is still alive.
    newer.Init();

    Engine::Object::Destroy(context->GetSceneObject());
    // Destruction takes effect with the frame, so the slot is read only after it.
    Frames(1);
    // The older context must compare the slot with itself before clearing it; an unconditional
    // reset would drop the newer one here.
    EXPECT_EQ(GameContext::Instance(), &newer);

    Engine::Object::Destroy(newer.GetSceneObject());
    Frames(1);
    EXPECT_EQ(GameContext::Instance(), nullptr);
}

} // namespace
} // namespace RampartTests
