// The game-states manager's answer to a restart request, and the life of its
// subscription.

#include "battle/states/GameStatesManager.h"

#include "app/loading/SplashScreen.h"
#include "app/startup/BootObjects.h"
#include "app/startup/ProjectContext.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/log/Log.h"
#include "tests/battle/loading/LevelLoadingTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Tq::EventManager::EventManager;

class GameStatesManagerTest : public LevelLoadingFixture {
protected:
    GameStatesManagerTest() { StartGame(); }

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
    TakeJournal();

    EventManager::Invoke(MainEnumEvent::Restart);
    Rampart::App::Loading::SplashScreen& splash = *project.SplashScreen;
    for (int i = 0; i < 40 && splash.IsRunning(); ++i) {
        Frames(1);
    }

    EXPECT_FALSE(splash.IsRunning());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Build Environment_Test", "Build Level_M1",
                                                       "Init Level_M1 with 0", "LevelLoaded"}));
    EXPECT_EQ(levelsManager->CurrentSceneName(), "Level_M1");
}

TEST_F(GameStatesManagerTest, ASecondInitStillReloadsOncePerRestart) {
    statesManager->Init(*levelsManager);
    Engine::LogCapture log;

    EventManager::Invoke(MainEnumEvent::Restart);

    EXPECT_EQ(ReloadsLogged(log), 1);
}

TEST_F(GameStatesManagerTest, OnceDestroyedItNoLongerHearsRestarts) {
    Engine::Object::Destroy(*statesManager);
    Frames(1);
    Engine::LogCapture log;

    EventManager::Invoke(MainEnumEvent::Restart);

    EXPECT_EQ(ReloadsLogged(log), 0);
}

} // namespace
} // namespace RampartTests
