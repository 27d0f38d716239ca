// The template game loop: the preparation chain of the first frame, next level, and
// results that arrive before the player started.

#include "app/template/GameLogic_Legacy.h"

#include "app/gamestate/GameStateHandler.h"
#include "app/gamestate/PlayerStats.h"
#include "app/levels/LevelsConfig.h"
#include "app/saving/SaveSystem.h"
#include "app/template/LevelManager.h"
#include "app/template/RunnerLevelGenerator.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/MainEnumEvent.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::GameState::GameStateHandler;
using Rampart::App::GameState::PlayerStats;
using Rampart::App::Levels::LevelDataBase;
using Rampart::App::Levels::LevelsConfig;
using Rampart::App::Saving::SaveSystem;
using Rampart::App::Template::GameLogic_Legacy;
using Rampart::App::Template::LevelManager;
using Rampart::App::Template::RunnerLevelData;
using Rampart::App::Template::RunnerLevelGenerator;
using Tq::EventManager::EventDisposal;
using Tq::EventManager::EventManager;
using LevelPayload = std::shared_ptr<LevelDataBase>;

// Sets up a small game: a level manager with one generator and two main levels, and a game root
// holding the logic with the state handler on a child object. The tests drive it through bus
// events and read the outcome from the recorded labels, the saved values and the handler's flags.
class GameLogicLegacyTest : public EngineFixture {
protected:
    GameLogicLegacyTest() {
        // Both classes keep static state, so it is cleared before the new configuration goes in
        // and again when the test ends.
        SaveSystem::ResetForTests();
        LevelManager::ResetForTests();
        auto config = std::make_shared<LevelsConfig>();
        // Two levels are the fewest that show the index moving on and wrapping round.
        config->Main = {std::make_shared<RunnerLevelData>(), std::make_shared<RunnerLevelData>()};
        _config = config;
        LevelManager::UseConfig(config);

        auto& levels = Engine::SceneObject::Create("Levels");
        auto& manager = levels.AddComponent<LevelManager>();
        manager.Generators = {Engine::Ref<RunnerLevelGenerator>(levels.AddComponent<RunnerLevelGenerator>())};

        auto& root = Engine::SceneObject::Create("Game");
        // The handler must already be a child of the root when ResetStates runs below, since that
        // call looks for it among the children.
        states = &Engine::SceneObject::Create("States", &root).AddComponent<GameStateHandler>();
        logic = &root.AddComponent<GameLogic_Legacy>();
        logic->ResetStates();
    }
    ~GameLogicLegacyTest() override {
        // The recorded callbacks write to heard through this, so they leave the bus before the
        // members are destroyed.
        _events.Dispose();
        LevelManager::ResetForTests();
        SaveSystem::ResetForTests();
    }

    void Record(MainEnumEvent key, const std::string& label) {
        _events.Add(EventManager::Add(key, [this, label] { heard.push_back(label); }));
    }
    void RecordLevel(MainEnumEvent key, const std::string& label) {
        _events.Add(EventManager::Add<LevelPayload>(key, [this, label](const LevelPayload& level) {
            // The payload pointer may be empty, and the label shows which case arrived.
            heard.push_back(label + (level ? " level" : " none"));
        }));
    }

    // Declared before the preferences that refer to it, so it outlives them; both exist before the
    // constructor body touches the save system.
    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};
    Engine::Services::ScopedVersionCode _version{1};
    std::shared_ptr<const LevelsConfig> _config;
    EventDisposal _events;
    std::vector<std::string> heard;
    GameStateHandler* states = nullptr;
    GameLogic_Legacy* logic = nullptr;
};

// The callbacks are added before the first frame, so the whole chain is heard from its start. Both
// prepare events carry an empty level here, yet the manager ends up with the first main level as
// its current data.
TEST_F(GameLogicLegacyTest, TheFirstFrameRunsTheWholePreparationChain) {
    EXPECT_EQ(GameLogic_Legacy::Instance(), logic);
    EXPECT_EQ(logic->States.Get(), states) << "the reset finds the handler among the children";
    Record(MainEnumEvent::Clear, "clear");
    RecordLevel(MainEnumEvent::PrepareLevel, "level");
    RecordLevel(MainEnumEvent::PreparePlayer, "player");
    Record(MainEnumEvent::PrepareGame, "game");
    // This event belongs to the level manager and not to the bus, so disposing of _events does not
    // cover it; it is unsubscribed by its id.
    const int id = LevelManager::LevelLoaded.Subscribe([this] { heard.push_back("generated"); });
    Frames(1);
    LevelManager::LevelLoaded.Unsubscribe(id);
    EXPECT_EQ(heard, (std::vector<std::string>{"clear", "level none", "player none", "game", "generated"}));
    EXPECT_EQ(LevelManager::CurrentLevelData(), _config->Main[0]);
}

TEST_F(GameLogicLegacyTest, EachNextLevelUnlocksOneLevelAndRestarts) {
    Frames(1);
    // Recording starts after the first frame, which sends a clear of its own; the two heard below
    // come from the two next-level events.
    Record(MainEnumEvent::Clear, "clear");
    EventManager::Invoke(MainEnumEvent::NextLevel);
    EventManager::Invoke(MainEnumEvent::NextLevel);
    EXPECT_EQ(heard, (std::vector<std::string>{"clear", "clear"}));
    // The count of opened levels goes 0, 1, 2 without wrapping, while the index into the list is 2
    // modulo 2, which is 0.
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 2);
    EXPECT_EQ(LevelManager::LevelIndex(), 0) << "two main levels: position 2 wraps to the first";
}

TEST_F(GameLogicLegacyTest, AResultBeforeTheStartIsIgnored) {
    Frames(1);
    int ended = 0;
    _events.Add(EventManager::Add(GameStatesEM::EndGame, [&] { ++ended; }));
    EventManager::Invoke(MainEnumEvent::Win);
    EventManager::Invoke(MainEnumEvent::Fail);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(PlayerStats::WinsCount(), 0.0);

    EventManager::Invoke(GameStatesEM::StartGame);
    Engine::LogCapture log; // no camera rig in this scene
    EventManager::Invoke(MainEnumEvent::Win);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(PlayerStats::WinsCount(), 1.0);
    // The first win clears the started flag, and a result counts only while it is set, so the
    // second win changes nothing.
    EXPECT_FALSE(states->IsStarted);
    EventManager::Invoke(MainEnumEvent::Win);
    EXPECT_EQ(PlayerStats::WinsCount(), 1.0) << "a second win after the end is ignored";
}

TEST_F(GameLogicLegacyTest, PauseFlipsTheFlagAndStartCountsAPlayAndAnAttempt) {
    // No frame has run yet: the pause event already reaches the flag, and each one inverts it.
    EventManager::Invoke(MainEnumEvent::Pause);
    EXPECT_TRUE(states->IsPaused);
    EventManager::Invoke(MainEnumEvent::Pause);
    EXPECT_FALSE(states->IsPaused);
    logic->StartGame();
    EXPECT_EQ(PlayerStats::PlaysCount(), 1.0);
    // The attempt is saved under a key ending in the level index, 0 here; the default of 0 means
    // that a missing key would fail the check.
    EXPECT_EQ(SaveSystem::Load("ATTEMPT_COUNT_0", 0), 1);
}

} // namespace
} // namespace RampartTests
