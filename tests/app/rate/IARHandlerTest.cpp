// When the rate prompt opens: the two configured levels, once each, never after the
// player has rated, and only when a popup really opened.

#include "app/rate/IARHandler.h"

#include "app/review/IARManager.h"
#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"

#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Rate::IARHandler;
using Rampart::App::Review::IARManager;
using Rampart::App::Saving::SaveSystem;

class IARHandlerTest : public AnalyticsFixture {
protected:
    IARHandlerTest() {
        config.LevelForShowIARFirst = 3;
        config.LevelForShowIARSecond = 8;
    }

    IARHandler MakeHandler() {
        return IARHandler(
            [this](bool skipBlackButton, bool needFast) {
                EXPECT_TRUE(skipBlackButton) << "a tap on the backdrop must not close the prompt";
                EXPECT_FALSE(needFast);
                openedOn.push_back(levelsManager->ActualLevel());
                return opens;
            },
            &config);
    }

    Rampart::App::Ads::AdConfigs config;
    std::vector<int> openedOn;
    bool opens = true;
};

TEST_F(IARHandlerTest, OpensOnceOnEachConfiguredLevel) {
    IARHandler handler = MakeHandler();
    for (int level : {1, 3, 3, 4, 8, 8, 9, 3}) {
        LoadLevel(level);
    }
    EXPECT_EQ(openedOn, (std::vector<int>{3, 8, 3}))
        << "a reload does not open it again; only the level it last opened on is remembered";
    EXPECT_EQ(SaveSystem::Load<int>(IARHandler::LastLevelShowedKey, 0), 3);
}

TEST_F(IARHandlerTest, NeverOpensOnceRatedOrOnAConfiguredLevelZero) {
    {
        IARHandler handler = MakeHandler();
        LoadLevel(3);
        IARManager::SetHasRateGame(true);
        LoadLevel(8);
    }
    EXPECT_EQ(openedOn, std::vector<int>{3});

    IARManager::SetHasRateGame(false);
    SaveSystem::DeleteKey(IARHandler::LastLevelShowedKey);
    config.LevelForShowIARFirst = 0;
    IARHandler handler = MakeHandler();
    LoadLevel(0);
    EXPECT_EQ(openedOn, std::vector<int>{3}) << "the saved level starts at 0";
}

TEST_F(IARHandlerTest, APromptThatDidNotOpenLeavesTheLevelEligible) {
    IARHandler handler = MakeHandler();
    opens = false;
    Engine::LogCapture log;
    LoadLevel(3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no popup could be opened"));
    EXPECT_EQ(SaveSystem::Load<int>(IARHandler::LastLevelShowedKey, 0), 0);
    opens = true;
    LoadLevel(3);
    EXPECT_EQ(openedOn, (std::vector<int>{3, 3}));
}

TEST_F(IARHandlerTest, ADisposedHandlerNoLongerListens) {
    IARHandler handler = MakeHandler();
    handler.Dispose();
    handler.Dispose();
    LoadLevel(3);
    EXPECT_TRUE(openedOn.empty());
}

} // namespace
} // namespace RampartTests
