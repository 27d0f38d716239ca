// The build stage's interstitial countdown, driven frame by frame in game time: its
// waits and the visible five seconds, the request at zero, a rewarded advertisement
// starting the wait over, and that it is silent in the first levels, while switched off
// and without waits.

#include "ui/hud/TimerForShowInterstitial.h"

#include "app/ads/AdConfigs.h"
#include "app/ads/AdsManager.h"
#include "engine/log/Log.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/meta/currency/HubTestSupport.h"
#include "ui/hud/AdsTimer.h"
#include "ui/hud/InterstitialCountdownBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::UI::Hud::AdsTimer;
using Rampart::UI::Hud::TimerForShowInterstitial;

// Thirty frames make a second, so the tests' marks can sit a few frames before or after an
// expected moment.
constexpr float Frame = 1.0f / 30.0f;

class InterstitialCountdownTest : public HubFixture {
protected:
    InterstitialCountdownTest() {
        // The manager's state is static and outlives a test, so it is reset here and again in the
        // destructor to keep tests apart.
        Rampart::App::Ads::AdsManager::Reset();
        // Two completed levels are the fewest with which the countdown runs, as the level table
        // further down shows.
        MakeContext(2);
        Engine::SceneObject& canvas = Engine::RectTransform::Create("HudCanvas").GetSceneObject();
        timer = &Rampart::UI::Hud::BuildInterstitialCountdown(canvas);
        // The timer reads the fixture's own config through this pointer, so a test can change the
        // waits as long as it does so before EnterBuildStage.
        timer->_adConfigs = &config;
        countdown = timer->_adsTimer.Get();
    }
    ~InterstitialCountdownTest() override { Rampart::App::Ads::AdsManager::Reset(); }

    // What the head-up display does when the level enters the build stage.
    void EnterBuildStage() {
        timer->GetSceneObject().SetActive(true);
        // Init begins the first wait and sets the count of shown interstitials back to 0, so
        // entering the stage again is a fresh start.
        timer->Init();
    }

    // Runs frames until `seconds` of game time have passed since the test began (real
    // time too, at a time scale of 1), finishing every interstitial as soon as it shows.
    void RunTo(double seconds) {
        // Half a frame of tolerance keeps rounding in the running sum from adding or losing a
        // frame: RunTo(1.0) stops after 30 frames. The argument is a mark on the test's clock, not
        // a duration, so RunTo(30.0) followed by RunTo(69.9) runs 39.9 seconds more.
        while (_elapsed + Frame / 2.0 < seconds) {
            Frames(1, Frame);
            _elapsed += Frame;
            // Shows are finished in order by index, including several in one frame, so an open
            // interstitial does not linger into the next wait.
            while (_finished < publisher.InterstitialShows.size()) {
                publisher.InterstitialDisplayed(_finished);
                publisher.InterstitialHidden(_finished);
                ++_finished;
            }
        }
    }

    // This looks at the parents too, so the countdown counts as hidden when the timer's object is
    // off, even if its own root were still on.
    bool CountdownShown() const { return countdown->_root->ActiveInHierarchy(); }
    std::string Shown() const { return countdown->_time->GetText(); }
    // Counts requests recorded by the scripted publisher, not advertisements that were really
    // displayed.
    std::size_t Interstitials() const { return publisher.CallCount("ShowInterstitialAd"); }

    Rampart::App::Ads::AdConfigs config;
    Engine::Services::ScriptedPublisher publisher;
    // Declared after the publisher, so the registration ends before the publisher is destroyed.
    // Both exist before the constructor body builds the countdown.
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    TimerForShowInterstitial* timer = nullptr;
    AdsTimer* countdown = nullptr;

private:
    double _elapsed = 0.0;
    std::size_t _finished = 0;
};

// The first cycle is 40 hidden seconds and 5 visible ones, the second 70 and 5. So the requests
// fall at 45 and at 45 + 75 = 120, with the second countdown appearing at 115.
TEST_F(InterstitialCountdownTest,
       TheFirstWaitShowsFiveSecondsCountingDownThenAsksAndTheNextComes75SecondsLater) {
    EnterBuildStage();
    RunTo(39.9);
    EXPECT_FALSE(CountdownShown());
    const struct {
        double At;
        const char* Shown;
    } seconds[] = {{40.5, "0:04"}, {41.5, "0:03"}, {42.5, "0:02"}, {43.5, "0:01"}, {44.5, "0:00"}};
    for (const auto& second : seconds) {
        RunTo(second.At);
        EXPECT_TRUE(CountdownShown()) << second.At;
        EXPECT_EQ(Shown(), second.Shown) << second.At;
    }
    EXPECT_EQ(Interstitials(), 0u);
    RunTo(45.3);
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_FALSE(CountdownShown());
    EXPECT_EQ(timer->ShowedInters(), 1);
    RunTo(114.9);
    EXPECT_FALSE(CountdownShown()) << "70 seconds of wait";
    RunTo(115.5);
    EXPECT_TRUE(CountdownShown());
    RunTo(120.3);
    EXPECT_EQ(Interstitials(), 2u);
}

struct LevelCase {
    int Completed;
    bool Runs;
};

class InterstitialCountdownLevelTest : public InterstitialCountdownTest,
                                       public ::testing::WithParamInterface<LevelCase> {};

TEST_P(InterstitialCountdownLevelTest, NothingRunsBeforeTheStartLevel) {
    // Replaces the 2 of the fixture, and must come before EnterBuildStage starts the timer.
    levels->SetCompletedLevels(GetParam().Completed);
    EnterBuildStage();
    // 42 lies inside the visible window from 40 to 45, and 46 lies past the request, so both
    // halves of the cycle are checked.
    RunTo(42.0);
    EXPECT_EQ(CountdownShown(), GetParam().Runs);
    RunTo(46.0);
    EXPECT_EQ(Interstitials(), GetParam().Runs ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, InterstitialCountdownLevelTest,
                         ::testing::Values(LevelCase{0, false}, LevelCase{1, false}, LevelCase{2, true},
                                           LevelCase{5, true}),
                         [](const auto& test) { return std::to_string(test.param.Completed) + "completed"; });

// The wait restarts at 30, so the countdown is due at 30 + 40 = 70. Had the old wait gone on, an
// interstitial would have been asked for at 45, and the zero requests at 69.9 rule that out.
TEST_F(InterstitialCountdownTest, ARewardedAdvertisementThirtySecondsInStartsTheWaitOver) {
    EnterBuildStage();
    RunTo(30.0);
    Rampart::App::Ads::RewardInstructions request;
    request.RewardType = Rampart::App::Ads::AdRewardType::Reward_BossDefeated;
    Rampart::App::Ads::AdsManager::ShowReward(std::move(request));
    publisher.RewardedDisplayed();
    publisher.RewardedHidden();
    RunTo(69.9);
    EXPECT_FALSE(CountdownShown()) << "not 40 seconds after the start";
    EXPECT_EQ(Interstitials(), 0u);
    RunTo(70.5);
    EXPECT_TRUE(CountdownShown()) << "40 seconds after the advertisement began";
    EXPECT_EQ(timer->ShowedInters(), 0) << "the count stays";
}

// RunTo's clock keeps adding frames while the time scale is 0, so its marks include the pauses.
// After 30 paused seconds, 72.5 is 42.5 of game time and shows "0:02"; after 30 more, 105.3 is
// 45.3, just past the request.
TEST_F(InterstitialCountdownTest, PausedGameTimeHoldsTheWaitAndTheCountdown) {
    EnterBuildStage();
    RunTo(20.0);
    Engine::Time::SetTimeScale(0.0f);
    RunTo(50.0);
    EXPECT_FALSE(CountdownShown());
    Engine::Time::SetTimeScale(1.0f);
    RunTo(72.5);
    ASSERT_TRUE(CountdownShown()) << "40 seconds of game time";
    const std::string seconds = Shown();
    EXPECT_EQ(seconds, "0:02");
    Engine::Time::SetTimeScale(0.0f);
    RunTo(102.5);
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(Shown(), seconds);
    EXPECT_EQ(Interstitials(), 0u);
    Engine::Time::SetTimeScale(1.0f);
    RunTo(105.3);
    EXPECT_EQ(Interstitials(), 1u) << "45 seconds of game time in all";
}

// The shape of the list of waits: one entry repeats; an entry shorter than the visible
// countdown still lets the countdown run out (it used to start the countdown over on
// every frame, so no interstitial ever came); no entry schedules nothing.
struct WaitsCase {
    std::vector<float> Waits;
    double Until;
    std::vector<double> Asked;
    const char* Name;
};

class InterstitialCountdownWaitsTest : public InterstitialCountdownTest,
                                       public ::testing::WithParamInterface<WaitsCase> {};

TEST_P(InterstitialCountdownWaitsTest, TheInterstitialsComeAtTheirTimes) {
    config.TimeSleepShowInterstOnConstruct = GetParam().Waits;
    // The capture has to exist before the build stage begins, or the warning about an empty list
    // would be missed.
    Engine::LogCapture log;
    EnterBuildStage();
    std::vector<double> asked;
    // One frame per pass, so a request is dated to the frame in which it was made.
    for (int frame = 1; frame * Frame < GetParam().Until; ++frame) {
        const std::size_t before = Interstitials();
        RunTo(frame * Frame);
        if (Interstitials() > before) {
            asked.push_back(frame * Frame);
        }
    }
    // An assertion, since the loop below indexes both lists by the same position.
    ASSERT_EQ(asked.size(), GetParam().Asked.size());
    for (std::size_t i = 0; i < asked.size(); ++i) {
        // A frame or two of each cycle goes to starting the next one.
        EXPECT_NEAR(asked[i], GetParam().Asked[i], 0.5) << i;
    }
    if (GetParam().Waits.empty()) {
        EXPECT_FALSE(CountdownShown());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "TimeSleepShowInterstOnConstruct"));
    }
}

// An entry covers the whole cycle, visible seconds included: 20 asks at 20, not at 25. An entry of
// 3 is shorter than the five visible seconds, so the cycle becomes 5. Each end time stops before a
// further request would fall due.
INSTANTIATE_TEST_SUITE_P(
    Waits, InterstitialCountdownWaitsTest,
    ::testing::Values(WaitsCase{{20.0f}, 61.0, {20.0, 40.0, 60.0}, "OneEntryRepeats"},
                      WaitsCase{{3.0f}, 31.0, {5.0, 10.0, 15.0, 20.0, 25.0, 30.0}, "ShorterThanTheCountdown"},
                      WaitsCase{{}, 65.0, {}, "None"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(InterstitialCountdownTest, LeavingTheBuildStageHidesTheCountdownAndComingBackStartsTheFirstWaitAgain) {
    EnterBuildStage();
    RunTo(45.3);
    ASSERT_EQ(timer->ShowedInters(), 1);
    // Two seconds into the second countdown, which runs from 115 to 120, so the stage is left
    // while the countdown is on screen.
    RunTo(117.0);
    ASSERT_TRUE(CountdownShown());
    timer->GetSceneObject().SetActive(false);
    EXPECT_FALSE(countdown->_root->ActiveSelf()) << "no countdown left on screen";
    EXPECT_FALSE(countdown->IsOn());
    // Well past 120, when the interrupted countdown would have asked.
    RunTo(200.0);
    EXPECT_EQ(Interstitials(), 1u);

    EnterBuildStage();
    EXPECT_EQ(timer->ShowedInters(), 0);
    // The stage was entered again at 200, so the first wait ends at 240. The longer wait of 70
    // seconds would have ended at 270.
    RunTo(239.9);
    EXPECT_FALSE(CountdownShown());
    RunTo(240.5);
    EXPECT_TRUE(CountdownShown()) << "the first, shorter wait";
}

// With no interstitial ready the count still goes to 1 at the request, and that count picks the 70
// second wait, so the countdown returns at 115 rather than at 85.
TEST_F(InterstitialCountdownTest, ARefusedInterstitialStillCountsAndTheNextWaitIsTheLongerOne) {
    publisher.InterstitialReady = false;
    EnterBuildStage();
    RunTo(45.3);
    EXPECT_EQ(timer->ShowedInters(), 1);
    RunTo(114.9);
    EXPECT_FALSE(CountdownShown());
    RunTo(115.5);
    EXPECT_TRUE(CountdownShown());
}

} // namespace
} // namespace RampartTests
