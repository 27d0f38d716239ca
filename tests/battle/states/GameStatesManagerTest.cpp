// The game-states manager: its answer to a restart request, the win and lose
// sequences with their real-time waits, the next-level cadences of the interstitial and
// the map, and the life of its subscriptions.

#include "battle/states/GameStatesManager.h"

#include "app/ads/AdsManager.h"
#include "app/config/GameConfig.h"
#include "app/loading/SplashScreen.h"
#include "app/startup/BootObjects.h"
#include "app/startup/ProjectContext.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/MainEnumEvent.h"
#include "core/events/PopupsEnum.h"
#include "engine/log/Log.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "tests/battle/loading/LevelLoadingTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
using Tq::EventManager::EventManager;
using Strings = std::vector<std::string>;

class GameStatesManagerTest : public LevelLoadingFixture {
protected:
    // The game is started before the test's body, so the tests find both managers running and can
    // raise events straight away.
    GameStatesManagerTest() { StartGame(); }

    // Counts the reloads by the log messages that start with "LI: ". It sees only what the given
    // capture holds, so the tests create the capture just before the event they measure.
    static int ReloadsLogged(const Engine::LogCapture& log) {
        int count = 0;
        for (const auto& entry : log.Entries()) {
            count += entry.Message.starts_with("LI: ") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GameStatesManagerTest, ARestartReloadsTheCurrentLevelBehindTheSplashScreen) {
    auto& project = Rampart::App::Startup::BuildBootOverlays({});
    project.Init();
    levelsManager->SetCompletedLevels(3);
    // Empties the journal of what starting the game wrote, so the comparison below sees the
    // restart alone.
    TakeJournal();

    EventManager::Invoke(MainEnumEvent::Restart);
    Rampart::App::Loading::SplashScreen& splash = *project.SplashScreen;
    // The limit of 40 frames makes a splash screen that never ends fail the test and not hang it.
    for (int i = 0; i < 40 && splash.IsRunning(); ++i) {
        Frames(1);
    }

    EXPECT_FALSE(splash.IsRunning());
    // The order matters as much as the entries: the environment is built before the level, and
    // LevelLoaded comes only after the level's Init.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Build Environment_Test", "Build Level_M1",
                                                       "Init Level_M1 with 0", "LevelLoaded"}));
    EXPECT_EQ(levelsManager->CurrentSceneName(), "Level_M1");
}

TEST_F(GameStatesManagerTest, ASecondInitStillReloadsOncePerRestart) {
    // If this call added a second subscription next to the first, one restart would log two
    // reloads.
    statesManager->Init(*levelsManager);
    Engine::LogCapture log;

    EventManager::Invoke(MainEnumEvent::Restart);

    EXPECT_EQ(ReloadsLogged(log), 1);
}

TEST_F(GameStatesManagerTest, OnceDestroyedItNoLongerHearsRestarts) {
    Engine::Object::Destroy(*statesManager);
    // Lets the destruction take effect before the event is raised.
    Frames(1);
    Engine::LogCapture log;

    EventManager::Invoke(MainEnumEvent::Restart);

    EXPECT_EQ(ReloadsLogged(log), 0);
}

// The flow around the manager: what it raises, and a scripted publisher for the
// interstitials it asks for.
class GameFlowTest : public GameStatesManagerTest {
protected:
    // The listeners write each event to the same journal as the level loading, so a test can check
    // what was raised and in which order. The popup entries also carry the total of the reward
    // passed along.
    GameFlowTest() {
        Rampart::App::Ads::AdsManager::Reset();
        for (GameStatesEM key : {GameStatesEM::OnWin, GameStatesEM::OnFail}) {
            EventManager::Add(key, [key] {
                Journal().push_back(std::string(Tq::EventManager::MemberName(key)));
            }).AddTo(_flow);
        }
        EventManager::Add(MainEnumEvent::Restart, [] { Journal().push_back("Restart"); }).AddTo(_flow);
        for (PopupsEnum key : {PopupsEnum::OpenWinPopup, PopupsEnum::OpenLosePopup}) {
            EventManager::Add<CompositeCurrencyData>(key, [key](const CompositeCurrencyData& data) {
                Journal().push_back(std::string(Tq::EventManager::MemberName(key)) + " " +
                                    std::to_string(data.Count()));
            }).AddTo(_flow);
        }
        // Two different owners add up to 107, the number expected in the popup entries; losing
        // either part would change it.
        reward.Add(RewardOwner::Money, 100);
        reward.Add(RewardOwner::DestroyedModules, 7);
        // Must stay last, so that each test starts with an empty journal.
        TakeJournal();
    }
    ~GameFlowTest() override {
        // The listeners are removed while the fixture below is still whole, so its teardown writes
        // nothing through them. The publisher is still registered too, as members go only after
        // this body.
        _flow.Dispose();
        Rampart::App::Ads::AdsManager::Reset();
    }

    CompositeCurrencyData reward;
    Engine::Services::ScriptedPublisher publisher;
    // Declared after the publisher, so it is destroyed first and the service never points to a
    // publisher that is gone.
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};

private:
    Tq::EventManager::EventDisposal _flow;
};

TEST_F(GameFlowTest, AWinUnlocksTheNextLevelAtOnceAndOpensTheWinPopupAfterThreeRealSeconds) {
    levelsManager->SetCompletedLevels(2);
    // A paused game: only real time goes on.
    Engine::Time::SetTimeScale(0.0f);

    EventManager::Invoke<CompositeCurrencyData>(MainEnumEvent::Win, reward);
    // No frame has passed yet: the event and the unlocked level must not wait for the popup.
    EXPECT_EQ(TakeJournal(), Strings{"OnWin"});
    EXPECT_EQ(levelsManager->CompletedLevels(), 3);

    // The two steps stop at 2.9 and 3.1 seconds, one on each side of the three-second wait.
    Frames(1, 2.9f);
    EXPECT_TRUE(TakeJournal().empty());
    Engine::LogCapture log;
    Frames(1, 0.2f);
    EXPECT_EQ(TakeJournal(), Strings{"OpenWinPopup 107"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LevelWinPopup"));
    // The time scale is global and would leave later tests paused.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(GameFlowTest, ALossKeepsTheLevelAndOpensTheLosePopupAfterThreeRealSeconds) {
    levelsManager->SetCompletedLevels(2);

    EventManager::Invoke<CompositeCurrencyData>(MainEnumEvent::Fail, reward);
    EXPECT_EQ(TakeJournal(), Strings{"OnFail"});

    Frames(1, 2.9f);
    EXPECT_TRUE(TakeJournal().empty());
    Frames(1, 0.2f);
    EXPECT_EQ(TakeJournal(), Strings{"OpenLosePopup 107"});
    // Checked after the whole wait, so an unlock that came late with the popup would be caught
    // too.
    EXPECT_EQ(levelsManager->CompletedLevels(), 2);
}

TEST_F(GameFlowTest, AManagerDestroyedDuringTheWaitOpensNoPopup) {
    EventManager::Invoke<CompositeCurrencyData>(MainEnumEvent::Win, reward);
    TakeJournal();
    Engine::Object::Destroy(*statesManager);
    Frames(1, 0.1f);

    // Together with the frame before it this makes 4.1 seconds, well past the moment the popup
    // would have opened.
    Frames(1, 4.0f);

    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(GameFlowTest, NextLevelAsksForAnInterstitialAndReloadsOffTheMapCadence) {
    levelsManager->SetCompletedLevels(3);

    EventManager::Invoke(MainEnumEvent::NextLevel);

    EXPECT_EQ(publisher.CallCount("ShowInterstitialAd"), 1u);
    // Only the first entry is compared, because the reload that follows the restart adds its own.
    EXPECT_EQ(TakeJournal().front(), "Restart");
}

TEST_F(GameFlowTest, NextLevelOnTheMapCadenceDoesNotReload) {
    // Taken from the configuration, so the test holds when the first map level changes: a level
    // equal to it is on the cadence.
    levelsManager->SetCompletedLevels(Rampart::App::Config::GameConfig::Instance().MapSettings.StartingToOpenMap);
    Engine::LogCapture log;

    EventManager::Invoke(MainEnumEvent::NextLevel);

    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "progression map"));
}

TEST(GameStatesCadenceTest, AnInterstitialFollowsEveryNthWonLevelFromTheSecondOn) {
    // actual level, cadence, asks.
    const std::tuple<int, int, bool> cases[] = {
        {1, 1, false}, {2, 1, false}, {3, 1, true}, {4, 1, true},  {3, 2, true},
        {4, 2, false}, {5, 2, true},  {7, 2, true}, {3, 0, false}, {3, -2, false},
    };
    // With a cadence of 2, levels 3, 5 and 7 ask and level 4 does not. Levels 1 and 2 do not ask
    // even with a cadence of 1, and zero or a negative cadence turns the interstitials off.
    for (const auto& [level, every, asks] : cases) {
        EXPECT_EQ(Umbra::Common::GameStatesManager::ShowsInterstitial(level, every), asks)
            << "level " << level << " every " << every;
    }
}

TEST(GameStatesCadenceTest, TheMapOpensEveryIntervalCountedFromItsFirstLevelInBothDirections) {
    std::vector<int> opening;
    // Counting in fives from 6 gives 11 and 16 upwards and 1 downwards, so levels before the first
    // one can open the map as well.
    for (int level = 0; level <= 16; ++level) {
        if (Umbra::Common::GameStatesManager::OpensMap(level, 6, 5)) {
            opening.push_back(level);
        }
    }
    EXPECT_EQ(opening, (std::vector<int>{1, 6, 11, 16}));
    // Level 6 would match any interval, being the first itself; an interval of zero still opens
    // nothing.
    EXPECT_FALSE(Umbra::Common::GameStatesManager::OpensMap(6, 6, 0));
}

} // namespace
} // namespace RampartTests
