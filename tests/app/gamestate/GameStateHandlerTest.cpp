// The game-state handler fed by the bus, and its bridge to two event assets.

#include "app/gamestate/GameStateHandler.h"

#include "app/gamestate/SoGameEventsProvider.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/scriptable/IGameEventListener.h"
#include "core/scriptable/VoidEvent.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::GameState::GameStateHandler;
using Rampart::App::GameState::SoGameEventsProvider;
using Rampart::Core::Scriptable::IGameEventListener;
using Rampart::Core::Scriptable::Void;
using Rampart::Core::Scriptable::VoidEvent;
using Tq::EventManager::EventManager;

// Counts the raises of one asset for as long as it lives.
class RaiseCounter : public IGameEventListener<Void> {
public:
    // Registers this very object, so a counter has to stay where it was built. Holding the asset
    // by shared pointer keeps it alive until the destructor has unregistered.
    explicit RaiseCounter(std::shared_ptr<VoidEvent> asset) : _asset(std::move(asset)) {
        _asset->RegisterListener(*this);
    }
    ~RaiseCounter() override { _asset->UnregisterListener(*this); }
    void OnEventInvoked(Void) override { ++Raises; }
    int Raises = 0;

private:
    std::shared_ptr<VoidEvent> _asset;
};

class GameStateHandlerTest : public EngineFixture {
protected:
    // Both subscriptions write to the fixture's one journal, so with several handlers the entries
    // show how many answered but not which.
    GameStateHandler& MakeHandler(Engine::SceneObject& object) {
        GameStateHandler& handler = object.AddComponent<GameStateHandler>();
        handler.Started.Subscribe([this] { journal.push_back("Started"); });
        handler.Ended.Subscribe([this] { journal.push_back("Ended"); });
        return handler;
    }

    std::vector<std::string> journal;
};

TEST_F(GameStateHandlerTest, IsStartedFollowsTheLastBusEventAndEveryEventIsReported) {
    GameStateHandler& handler = MakeHandler(Engine::SceneObject::Create("Game"));
    EXPECT_FALSE(handler.IsStarted);
    EventManager::Invoke(GameStatesEM::StartGame);
    // A repeated StartGame is reported again although the flag is already true: the handler passes
    // on each bus event, not just changes of state.
    EventManager::Invoke(GameStatesEM::StartGame);
    EXPECT_TRUE(handler.IsStarted);
    EXPECT_EQ(journal, (std::vector<std::string>{"Started", "Started"}));
    EventManager::Invoke(GameStatesEM::EndGame);
    EXPECT_FALSE(handler.IsStarted);
    EXPECT_EQ(journal.back(), "Ended");
    // The flag is set before the event, so a handler of Started already sees it.
    handler.Started.Subscribe([&] { EXPECT_TRUE(handler.IsStarted); });
    // The EndGame above left the flag false, so the check inside the new subscriber would fail if
    // Started were raised before the flag was set.
    EventManager::Invoke(GameStatesEM::StartGame);
}

TEST_F(GameStateHandlerTest, SetPauseTakesTheGivenState) {
    GameStateHandler& handler = MakeHandler(Engine::SceneObject::Create("Game"));
    // All four combinations are tried because SetPause assigns its argument. A toggle would go
    // wrong for false given false and for true given true.
    const struct {
        bool Before;
        bool Given;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        handler.IsPaused = c.Before;
        handler.SetPause(c.Given);
        EXPECT_EQ(handler.IsPaused, c.Given) << "paused " << c.Before << ", given " << c.Given;
    }
    // The template loop's toggle: each call with the negation flips the flag.
    handler.SetPause(!handler.IsPaused);
    EXPECT_FALSE(handler.IsPaused);
}

TEST_F(GameStateHandlerTest, ADestroyedHandlerNoLongerHearsTheBus) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Game");
    MakeHandler(object);
    GameStateHandler& survivor = MakeHandler(Engine::SceneObject::Create("Survivor"));
    Engine::Object::Destroy(object);
    // Destruction takes effect with the frame, so the bus is not used until one has run.
    Frames(1);
    journal.clear();
    EventManager::Invoke(GameStatesEM::StartGame);
    EXPECT_TRUE(survivor.IsStarted);
    // Both handlers were subscribed to the same journal, so a second entry would mean the
    // destroyed one still listens.
    EXPECT_EQ(journal, std::vector<std::string>{"Started"}) << "only the live handler answers";
}

class SoGameEventsProviderTest : public EngineFixture {
protected:
    SoGameEventsProvider& MakeProvider(std::shared_ptr<VoidEvent> started, std::shared_ptr<VoidEvent> ended) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Game");
        // The handler goes on the object before the provider, which looks for one there and is
        // refused without it.
        handler = &object.AddComponent<GameStateHandler>();
        SoGameEventsProvider& provider = object.AddComponent<SoGameEventsProvider>();
        provider._gameStarted = std::move(started);
        provider._gameEnded = std::move(ended);
        return provider;
    }

    // The two assets are declared ahead of their counters, which are initialised from them and
    // register at once.
    std::shared_ptr<VoidEvent> gameStarted = std::make_shared<VoidEvent>();
    std::shared_ptr<VoidEvent> gameEnded = std::make_shared<VoidEvent>();
    RaiseCounter startedCount{gameStarted};
    RaiseCounter endedCount{gameEnded};
    GameStateHandler* handler = nullptr;
};

TEST_F(SoGameEventsProviderTest, RaisesEachAssetOnItsEventWhileEnabled) {
    SoGameEventsProvider& provider = MakeProvider(gameStarted, gameEnded);
    EventManager::Invoke(GameStatesEM::StartGame);
    EventManager::Invoke(GameStatesEM::EndGame);
    EXPECT_EQ(startedCount.Raises, 1);
    EXPECT_EQ(endedCount.Raises, 1);

    // Only the provider is switched off. The handler stays on the bus, which is why IsStarted
    // still turns true while the asset is not raised.
    provider.SetEnabled(false);
    EventManager::Invoke(GameStatesEM::StartGame);
    EXPECT_EQ(startedCount.Raises, 1) << "a disabled provider raises nothing";
    EXPECT_TRUE(handler->IsStarted);

    provider.SetEnabled(true);
    EventManager::Invoke(GameStatesEM::EndGame);
    // The count goes from 1 to 2. A subscription left over from before the disable would have made
    // it 3.
    EXPECT_EQ(endedCount.Raises, 2) << "enabled again, it is subscribed once, not twice";
}

TEST_F(SoGameEventsProviderTest, AnEmptyAssetRaisesNothingAndReportsNothing) {
    // A null asset is a valid setting: the other asset still works, and the missing one is passed
    // over with no log entry.
    MakeProvider(gameStarted, nullptr);
    Engine::LogCapture log;
    EventManager::Invoke(GameStatesEM::StartGame);
    EventManager::Invoke(GameStatesEM::EndGame);
    EXPECT_EQ(startedCount.Raises, 1);
    EXPECT_EQ(endedCount.Raises, 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoGameEventsProviderTest, WithoutAHandlerOnItsObjectItIsRefusedAndSilent) {
    // A broken contract would otherwise abort the process. With the abort suspended, the test can
    // read the logged error and go on using the refused provider.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    auto& provider = Engine::SceneObject::Create("Lonely").AddComponent<SoGameEventsProvider>();
    provider._gameStarted = gameStarted;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "needs a GameStateHandler"));
    EventManager::Invoke(GameStatesEM::StartGame);
    // Disabling a provider that never got a handler must also work, as there is no subscription
    // for it to give up.
    provider.SetEnabled(false);
    EXPECT_EQ(startedCount.Raises, 0);
}

TEST_F(SoGameEventsProviderTest, DestroyingTheObjectLeavesTheBusSafe) {
    MakeProvider(gameStarted, gameEnded);
    // Takes the handler and the provider away together. The fixture still holds the asset and its
    // counter, so a raise from a leftover subscription would be counted.
    Engine::Object::Destroy(handler->GetSceneObject());
    Frames(1);
    EventManager::Invoke(GameStatesEM::StartGame);
    EXPECT_EQ(startedCount.Raises, 0);
}

} // namespace
} // namespace RampartTests
