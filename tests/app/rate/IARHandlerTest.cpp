// When the rate prompt opens: the two configured levels, once each, never after the
// player has rated, and only when a popup really opened; and in the game, the level's
// own handler opening the prompt on the game screen from the shipped catalogue.

#include "app/rate/IARHandler.h"

#include "app/ads/AdConfigs.h"
#include "app/rate/IARPopup.h"
#include "app/review/IARManager.h"
#include "app/saving/SaveSystem.h"
#include "core/config/ConfigClass.h"
#include "engine/log/Log.h"
#include "tests/app/analytics/AnalyticsTestSupport.h"
#include "tests/battle/scenes/MainRoadSupport.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupBackground.h"

#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Rate::IARHandler;
using Rampart::App::Rate::IARPopup;
using Rampart::App::Review::IARManager;
using Rampart::App::Saving::SaveSystem;

// Sets the configured levels to 3 and 8 and lets LoadLevel drive the handler. Each attempt to open
// the prompt is noted in openedOn with its level, and opens is the answer the handler gets about
// whether a popup appeared.
class IARHandlerTest : public AnalyticsFixture {
protected:
    IARHandlerTest() {
        config.LevelForShowIARFirst = 3;
        config.LevelForShowIARSecond = 8;
    }

    IARHandler MakeHandler() {
        // The callback captures this and the handler is given a pointer to config, so a handler
        // must not outlive the fixture. The tests keep it as a local.
        return IARHandler(
            [this](bool skipBlackButton, bool needFast) {
                EXPECT_TRUE(skipBlackButton) << "a tap on the backdrop must not close the prompt";
                EXPECT_FALSE(needFast);
                // Noted before the answer is returned, so an attempt that fails is listed as well.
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
    // The first 3 opens and the second is a reload; 4 is not configured; 8 opens once; 9 is not
    // configured; the last 3 opens again because the remembered level is 8 by then.
    for (int level : {1, 3, 3, 4, 8, 8, 9, 3}) {
        LoadLevel(level);
    }
    EXPECT_EQ(openedOn, (std::vector<int>{3, 8, 3}))
        << "a reload does not open it again; only the level it last opened on is remembered";
    EXPECT_EQ(SaveSystem::Load<int>(IARHandler::LastLevelShowedKey, 0), 3);
}

TEST_F(IARHandlerTest, NeverOpensOnceRatedOrOnAConfiguredLevelZero) {
    {
        // The inner scope ends this handler's life before the second part makes its own.
        IARHandler handler = MakeHandler();
        LoadLevel(3);
        IARManager::SetHasRateGame(true);
        LoadLevel(8);
    }
    EXPECT_EQ(openedOn, std::vector<int>{3});

    // The rating and the remembered level from the first part are cleared, so that neither decides
    // the result of the second.
    IARManager::SetHasRateGame(false);
    SaveSystem::DeleteKey(IARHandler::LastLevelShowedKey);
    config.LevelForShowIARFirst = 0;
    IARHandler handler = MakeHandler();
    // The loaded and the configured level are both 0 here, so a bare comparison of the two would
    // open the prompt.
    LoadLevel(0);
    EXPECT_EQ(openedOn, std::vector<int>{3}) << "the saved level starts at 0";
}

TEST_F(IARHandlerTest, APromptThatDidNotOpenLeavesTheLevelEligible) {
    IARHandler handler = MakeHandler();
    opens = false;
    Engine::LogCapture log;
    LoadLevel(3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no popup could be opened"));
    // The default comes back, so the failed attempt stored nothing. Had 3 been stored, the next
    // load would count as a reload and stay silent.
    EXPECT_EQ(SaveSystem::Load<int>(IARHandler::LastLevelShowedKey, 0), 0);
    opens = true;
    LoadLevel(3);
    EXPECT_EQ(openedOn, (std::vector<int>{3, 3}));
}

TEST_F(IARHandlerTest, ADisposedHandlerNoLongerListens) {
    IARHandler handler = MakeHandler();
    handler.Dispose();
    // A second call has to do no harm, so it is made on purpose.
    handler.Dispose();
    LoadLevel(3);
    EXPECT_TRUE(openedOn.empty());
}

// The cached settings asset, the configured levels 3 and 8 while it lives.
class ConfiguredRateLevels {
public:
    // Members are initialised in the order of their declaration, so the reference is bound first
    // and the old levels are read before the body overwrites them.
    ConfiguredRateLevels()
        : _config(Cached()), _first(_config.LevelForShowIARFirst), _second(_config.LevelForShowIARSecond) {
        _config.LevelForShowIARFirst = 3;
        _config.LevelForShowIARSecond = 8;
    }
    ~ConfiguredRateLevels() {
        _config.LevelForShowIARFirst = _first;
        _config.LevelForShowIARSecond = _second;
    }
    // The destructor of a copy would put the old levels back while the original still needs its
    // own in place.
    ConfiguredRateLevels(const ConfiguredRateLevels&) = delete;
    ConfiguredRateLevels& operator=(const ConfiguredRateLevels&) = delete;

private:
    static Rampart::App::Ads::AdConfigs& Cached() {
        using namespace Rampart::Core::Config;
        // The cached object is changed in place, so that the game reads the new levels from it.
        // The cast is unchecked and relies on the config having the class that was asked for.
        return static_cast<Rampart::App::Ads::AdConfigs&>(
            ObjectConfig<>::GetConfig(ConfigClass::Of<Rampart::App::Ads::AdConfigs>()));
    }

    Rampart::App::Ads::AdConfigs& _config;
    int _first;
    int _second;
};

// The top popup of the game screen as the rate prompt once it shows (its later button
// can be pressed); null when it is another, none, or not shown yet.
IARPopup* OpenPrompt() {
    auto* screen = Rampart::UI::Popups::GameScreen::Instance();
    // The cast gives null for a popup of another type, so such a popup reads like none at all.
    auto* prompt = screen != nullptr ? dynamic_cast<IARPopup*>(screen->TopPopup()) : nullptr;
    const Engine::Button* later = prompt != nullptr ? prompt->_laterButton.Get() : nullptr;
    // Asks about the parents too: a button switched on inside an inactive popup does not count as
    // shown.
    return later != nullptr && later->GetSceneObject().ActiveInHierarchy() ? prompt : nullptr;
}

TEST(IARHandlerInTheGameTest, TheLevelOpensThePromptOnTheGameScreenOnlyOnAConfiguredLevel) {
    // Declared before both roads, so it is destroyed last and the levels stay configured as long
    // as a road runs.
    ConfiguredRateLevels configured;
    {
        MainRoad road(2, 20261228);
        // The condition is not expected to come true here, so the 30 frames are the time in which
        // a wrong prompt could appear.
        road.FramesUntil([] { return OpenPrompt() != nullptr; }, 30);
        EXPECT_EQ(OpenPrompt(), nullptr) << "level value 2 is not configured";
    }
    MainRoad road(3, 20261228);
    road.FramesUntil([] { return OpenPrompt() != nullptr; }, 30);
    IARPopup* prompt = OpenPrompt();
    ASSERT_NE(prompt, nullptr) << "the level's handler opened the prompt on the game screen";
    EXPECT_EQ(SaveSystem::Load<int>(IARHandler::LastLevelShowedKey, 0), 3);
    ASSERT_NE(prompt->_starsReview.Get(), nullptr);
    EXPECT_EQ(prompt->_starsReview->StarCount(), 5);

    Rampart::UI::Popups::PopupBackground* backdrop = Rampart::UI::Popups::BaseScreen::CurrentBackground.Get();
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->Button.Get(), nullptr);
    backdrop->Button->Press();
    // The condition never holds, so all five frames run and a popup closed by the tap would have
    // begun to go.
    road.FramesUntil([] { return false; }, 5);
    EXPECT_EQ(OpenPrompt(), prompt) << "a tap on the backdrop leaves the prompt open";

    prompt->_laterButton->Press();
    // Closing may take some frames. The limit of 120 keeps a prompt that stays open from hanging
    // the test, and the check below then fails.
    road.FramesUntil([] { return OpenPrompt() == nullptr; }, 120);
    EXPECT_EQ(OpenPrompt(), nullptr) << "later closes it";
}

} // namespace
} // namespace RampartTests
