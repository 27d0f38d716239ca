// The advertisement gate against a scripted publisher: every outcome of a rewarded and
// of an interstitial request, with the time scale, the bus steps, the gate's events and
// the funnel's design events after each; a second request while one is on screen;
// stale reports; the interstitial cooldown in real time.

#include "app/ads/AdsManager.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "tests/app/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Services::ScriptedPublisher;
using Rampart::App::Ads::AdRewardType;
using Rampart::App::Ads::AdsManager;
using Strings = std::vector<std::string>;

// Builds one expected analytics entry: Design("RVAdsFill", 0) gives
// "FTUE:Progression:RVAdsFill:Level_3=0". The level is fixed in the text because AdsFixture sets
// three completed levels; changing it there breaks every expectation built here.
std::string Design(const std::string& step, int value) {
    return "FTUE:Progression:" + step + ":Level_3=" + std::to_string(value);
}

// One outcome of a show, for either kind of advertisement.
struct OutcomeCase {
    // Used as the test name's suffix, so it must be unique within its table and hold only
    // characters that GoogleTest accepts in names.
    const char* Name;
    bool Ready;
    // Runs inside the show call.
    std::function<void(ScriptedPublisher&)> DuringShow;
    // Runs after ShowReward has returned.
    std::function<void(ScriptedPublisher&)> After;
    // The time scale right after ShowReward returned.
    float TimeScaleWhileShown;
    // The complete journal in order, covering DuringShow and After together. It is compared for
    // equality, so one extra, missing or moved entry fails the row.
    Strings Journal;
    Strings DesignEvents;
};
using RewardedCase = OutcomeCase;

// The grant has to come before the hide: a hide without a grant ends the request as a cancel.
// Called without a show number, the reports go to the latest show.
void Watch(ScriptedPublisher& publisher) {
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();
}

// The display report yields the first event and the fill step, the grant yields the last three
// entries, and the hide adds none. OnSuccess runs ahead of the RewardShowed event and the watch
// step. These constants must stay above the case table, which copies them during initialization in
// order of definition.
const Strings WatchedJournal{"RewardRequest Success",
                             "event RewardDisplayed Rwd_MoneyChest",
                             "RewardFilled Success",
                             "OnSuccess",
                             "event RewardShowed Rwd_MoneyChest",
                             "RewardWatched Success"};
const Strings WatchedDesign{Design("RBAdsRequest", 1), Design("RVAdsFill", 1), Design("RVAdsWatch", 1)};
// The request step is Success even when nothing can be shown, since it records only that an
// advertisement was asked for. The failure appears in the fill and watch steps, after the callback
// has run.
const Strings NotAvailableJournal{"RewardRequest Success", "event RewardNotAvailable", "OnNotAvailable",
                                  "RewardFilled Failed", "RewardWatched Failed"};
const Strings NotAvailableDesign{Design("RBAdsRequest", 1), Design("RVAdsFill", 0), Design("RVAdsWatch", 0)};

// The expected time scale follows from when the request ends: 0 if the advertisement is still open
// as ShowReward returns, 1 if it never opened or was already answered inside the show call.
const RewardedCase RewardedCases[] = {
    {"NotReady", false, {}, {}, 1.0f, NotAvailableJournal, NotAvailableDesign},
    {"Watched", true, {}, Watch, 0.0f, WatchedJournal, WatchedDesign},
    {"ClosedEarly",
     true,
     {},
     [](ScriptedPublisher& p) {
         // Hiding without a grant runs OnCancel and publishes no watch step, neither Success nor
         // Failed, so the funnel stops after the fill.
         p.RewardedDisplayed();
         p.RewardedHidden();
     },
     0.0f,
     {"RewardRequest Success", "event RewardDisplayed Rwd_MoneyChest", "RewardFilled Success", "OnCancel"},
     {Design("RBAdsRequest", 1), Design("RVAdsFill", 1)}},
    {"FailedToLoad",
     true,
     {},
     [](ScriptedPublisher& p) { p.RewardedLoadFailed(); },
     0.0f,
     NotAvailableJournal,
     NotAvailableDesign},
    {"FailedToDisplay",
     true,
     {},
     [](ScriptedPublisher& p) { p.RewardedDisplayFailed(); },
     0.0f,
     NotAvailableJournal,
     NotAvailableDesign},
    {"AnsweredInsideTheShowCall", true, Watch, {}, 1.0f, WatchedJournal, WatchedDesign},
    {"FailedToLoadInsideTheShowCall",
     true,
     [](ScriptedPublisher& p) { p.RewardedLoadFailed(); },
     {},
     1.0f,
     NotAvailableJournal,
     NotAvailableDesign},
    // The publisher preparing the next advertisement while this one is on screen.
    {"LateLoadFailureOfTheNextAd",
     true,
     {},
     [](ScriptedPublisher& p) {
         // Once the display was reported, a load failure must not end the request, and the grant
         // after it still pays. The same report before any display ends it as not available, as in
         // FailedToLoad.
         p.RewardedDisplayed();
         p.RewardedLoadFailed();
         p.RewardedGranted();
         p.RewardedHidden();
     },
     0.0f,
     WatchedJournal,
     WatchedDesign},
    // Only the first end of a request counts.
    {"ReportsAfterTheEnd",
     true,
     {},
     [](ScriptedPublisher& p) {
         // Four more reports arrive for a show that has ended. The journal must equal that of a
         // plain watch: accepting the second grant would run OnSuccess twice and reward the player
         // twice.
         Watch(p);
         p.RewardedHidden();
         p.RewardedLoadFailed();
         p.RewardedGranted();
         p.RewardedDisplayed();
     },
     0.0f,
     WatchedJournal,
     WatchedDesign},
};

// The fixture already derives from GoogleTest's Test class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class RewardedOutcomeTest : public AdsFixture, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedOutcomeTest, RunsOneCallbackAndPublishesTheFunnelAndRestoresTime) {
    const RewardedCase& c = GetParam();
    // Both settings must be in place before ShowReward, because readiness is asked and DuringShow
    // runs inside that call.
    publisher.RewardedReady = c.Ready;
    publisher.DuringRewardedShow = c.DuringShow;

    AdsManager::ShowReward(Request());
    // Checked before After runs, since the reports in After end the request and put the scale back
    // to 1.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.TimeScaleWhileShown);
    // Rows that are decided inside the call leave After empty, and calling an empty std::function
    // throws.
    if (c.After) {
        c.After(publisher);
    }

    EXPECT_EQ(TakeJournal(), c.Journal);
    EXPECT_EQ(analytics.DesignEvents(), c.DesignEvents);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(AdsManager::IsRewardInProgress());
    // When the publisher is not ready, the gate must not ask it to show anything.
    EXPECT_EQ(publisher.CallCount("ShowRewardedAd"), c.Ready ? 1u : 0u);
    if (c.Ready) {
        // Request() defaults to Rwd_MoneyChest, whose numeric value is passed to the publisher as
        // the placement.
        EXPECT_EQ(publisher.RewardedPlacements, std::vector<int>{24});
    }
}

// Names each run after its row, ending in "/ClosedEarly" for example, where GoogleTest would
// otherwise use the row's index.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedOutcomeTest, ::testing::ValuesIn(RewardedCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, ASecondRewardedRequestWhileOneIsOnScreenIsRefusedWithoutAskingThePublisher) {
    AdsManager::ShowReward(Request(AdRewardType::Rwd_MoneyChest, "first "));
    // Drops the first request's own entries, so that what is compared below comes from the second
    // alone.
    TakeJournal();
    analytics.Clear();

    AdsManager::ShowReward(Request(AdRewardType::Reward_BuyPlace, "second "));

    // A refusal while busy runs only the new request's callback. Unlike an unready publisher, it
    // raises no RewardNotAvailable event and publishes no funnel step.
    EXPECT_EQ(TakeJournal(), Strings{"second OnNotAvailable"});
    EXPECT_TRUE(analytics.DesignEvents().empty());
    EXPECT_EQ(publisher.CallCount("ShowRewardedAd"), 1u);
    // The count stays at the first request's single question, so the busy check has to come before
    // the readiness check.
    EXPECT_EQ(publisher.CallCount("IsRewardedAdReady"), 1u);
    // The refusal must not restart time, which is still held by the first advertisement.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);

    // The first request is untouched and ends as its own.
    Watch(publisher);
    // The "first " label and the MoneyChest type show that the refused request replaced neither
    // the stored callbacks nor the stored type.
    EXPECT_EQ(TakeJournal(),
              (Strings{"event RewardDisplayed Rwd_MoneyChest", "RewardFilled Success", "first OnSuccess",
                       "event RewardShowed Rwd_MoneyChest", "RewardWatched Success"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdsManagerTest, ReportsOfAnEndedRequestDoNotReachTheNextOne) {
    AdsManager::ShowReward(Request(AdRewardType::Rwd_MoneyChest, "first "));
    // The argument picks the show, counted from 0. This failure ends show 0, which lets the next
    // request be accepted as show 1.
    publisher.RewardedLoadFailed(0);
    AdsManager::ShowReward(Request(AdRewardType::Reward_BuyPlace, "second "));
    TakeJournal();

    // Late reports from show 0 arrive while show 1 is open. Matching them to whichever request is
    // current would pay out the second reward unwatched.
    publisher.RewardedDisplayed(0);
    publisher.RewardedGranted(0);
    publisher.RewardedHidden(0);

    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(AdsManager::IsRewardInProgress());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);

    // The same kinds of report, now numbered for the open show, do take effect, so the silence
    // above was not a gate that had stopped listening.
    publisher.RewardedDisplayed(1);
    publisher.RewardedHidden(1);
    EXPECT_EQ(TakeJournal(),
              (Strings{"event RewardDisplayed Reward_BuyPlace", "RewardFilled Success", "second OnCancel"}));
}

TEST_F(AdsManagerTest, ACallbackMayStartTheNextAdvertisement) {
    auto instructions = Request(AdRewardType::Rwd_MoneyChest, "first ");
    instructions.OnSuccess = [] {
        // Runs inside the first request's grant. The gate must have released that request before
        // calling OnSuccess, or this one would be refused as a second request on screen. Request
        // is static, so the lambda captures nothing.
        AdsManager::ShowReward(AdsFixture::Request(AdRewardType::Reward_BuyPlace, "next "));
    };
    AdsManager::ShowReward(std::move(instructions));
    // The number 0 is needed: the grant opens show 1, after which the default target would be the
    // new advertisement and the hide would close the wrong one.
    publisher.RewardedDisplayed(0);
    publisher.RewardedGranted(0);
    publisher.RewardedHidden(0);

    // The next one is on screen, with its time stopped.
    EXPECT_EQ(publisher.CallCount("ShowRewardedAd"), 2u);
    EXPECT_TRUE(AdsManager::IsRewardInProgress());
    // The hide of show 0 comes after show 1 has stopped time, and must not set the scale back to
    // 1.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    TakeJournal();

    Watch(publisher);
    EXPECT_EQ(TakeJournal(),
              (Strings{"event RewardDisplayed Reward_BuyPlace", "RewardFilled Success", "next OnSuccess",
                       "event RewardShowed Reward_BuyPlace", "RewardWatched Success"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdsManagerTest, TheGrantedRewardIsReportedWithThePlacementThePublisherNames) {
    AdsManager::ShowReward(Request(AdRewardType::Rwd_MoneyChest));
    publisher.RewardedDisplayed();
    TakeJournal();

    // The placement differs from the requested Rwd_MoneyChest, and the RewardShowed event must
    // carry this one. Latest is spelled out only to reach the second parameter.
    publisher.RewardedGranted(ScriptedPublisher::Latest, static_cast<int>(AdRewardType::Rwd_DoubleOffline));

    EXPECT_EQ(TakeJournal(),
              (Strings{"OnSuccess", "event RewardShowed Rwd_DoubleOffline", "RewardWatched Success"}));
}

TEST_F(AdsManagerTest, AnOfferIsLoggedAndReportedToThePublisher) {
    Engine::LogCapture log;

    AdsManager::RaiseAdOffer(AdRewardType::Reward_OpenLootbox);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, " RaiseAdOffer: Reward_OpenLootbox "));
    EXPECT_EQ(publisher.Offers, std::vector<int>{30});
}

// Both calls publish one bus step each and involve no request. The design names differ from the
// keys: RewardNotValidated is sent as RBAdsNotRequest.
TEST_F(AdsManagerTest, TheTwoUncalledStepsPublishSuccess) {
    AdsManager::RewardNotValidated();
    AdsManager::Reward_AdAttempt();

    EXPECT_EQ(TakeJournal(), (Strings{"RewardNotValidated Success", "AdAttempt Success"}));
    EXPECT_EQ(analytics.DesignEvents(), (Strings{Design("RBAdsNotRequest", 1), Design("RBAdsAttempt", 1)}));
}

using InterstitialCase = OutcomeCase;

// An interstitial has no grant, so display and hide are enough for a Success in the watch step.
void WatchInterstitial(ScriptedPublisher& publisher) {
    publisher.InterstitialDisplayed();
    publisher.InterstitialHidden();
}

// The order differs from the rewarded funnel: here the watch step is published before the event,
// there RewardShowed comes before RewardWatched.
const Strings InterWatchedJournal{"InterRequest Success", "InterFilled Success", "InterWatched Success",
                                  "event InterstitialShowed"};
const Strings InterWatchedDesign{Design("INTAdsRequest", 1), Design("INTAdsFill", 1),
                                 Design("INTAdsWatch", 1)};
// A failed interstitial shows only in the funnel steps; the journal holds no event for it.
const Strings InterFailedJournal{"InterRequest Success", "InterFilled Failed", "InterWatched Failed"};
const Strings InterFailedDesign{Design("INTAdsRequest", 1), Design("INTAdsFill", 0),
                                Design("INTAdsWatch", 0)};

const InterstitialCase InterstitialCases[] = {
    {"NotReady", false, {}, {}, 1.0f, InterFailedJournal, InterFailedDesign},
    {"Watched", true, {}, WatchInterstitial, 0.0f, InterWatchedJournal, InterWatchedDesign},
    {"FailedToLoad",
     true,
     {},
     [](ScriptedPublisher& p) { p.InterstitialLoadFailed(); },
     0.0f,
     InterFailedJournal,
     InterFailedDesign},
    {"FailedToDisplay",
     true,
     {},
     [](ScriptedPublisher& p) { p.InterstitialDisplayFailed(); },
     0.0f,
     InterFailedJournal,
     InterFailedDesign},
    {"AnsweredInsideTheShowCall", true, WatchInterstitial, {}, 1.0f, InterWatchedJournal, InterWatchedDesign},
    {"LateLoadFailureOfTheNextAd",
     true,
     {},
     [](ScriptedPublisher& p) {
         // The load failure after the display is ignored, and the second hide must not publish
         // another watch step or raise InterstitialShowed again.
         p.InterstitialDisplayed();
         p.InterstitialLoadFailed();
         p.InterstitialHidden();
         p.InterstitialHidden();
     },
     0.0f,
     InterWatchedJournal,
     InterWatchedDesign},
};

// Kept apart from the rewarded class because each table instantiated on a class runs through all
// of its TEST_P bodies, and both tables have the same row type.
class InterstitialOutcomeTest : public AdsFixture, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialOutcomeTest, PublishesTheFunnelAndRestoresTime) {
    const InterstitialCase& c = GetParam();
    publisher.InterstitialReady = c.Ready;
    publisher.DuringInterstitialShow = c.DuringShow;

    AdsManager::ShowInterstitial();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.TimeScaleWhileShown);
    if (c.After) {
        c.After(publisher);
    }

    EXPECT_EQ(TakeJournal(), c.Journal);
    EXPECT_EQ(analytics.DesignEvents(), c.DesignEvents);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(AdsManager::IsInterstitialInProgress());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, InterstitialOutcomeTest, ::testing::ValuesIn(InterstitialCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

class InterstitialCooldownTest : public AdsFixture {
protected:
    // Runs after AdsFixture has saved the configured cooldown, so its destructor restores that
    // value and not these 30 seconds.
    InterstitialCooldownTest() { Configs().InterstitialCooldown = 30.0f; }

    int InterstitialsShown() const { return static_cast<int>(publisher.CallCount("ShowInterstitialAd")); }
    void ShowAndWatchInterstitial() {
        AdsManager::ShowInterstitial();
        // A refused request leaves nothing on screen, so display and hide are reported only for a
        // show that was opened.
        if (AdsManager::IsInterstitialInProgress()) {
            WatchInterstitial(publisher);
        }
    }
};

// No reward was granted, so there is no moment to count the 30 seconds from. The second show
// follows at once and passes too: a watched interstitial does not start the cooldown.
TEST_F(InterstitialCooldownTest, TheFirstInterstitialOfARunIsNeverRefused) {
    ShowAndWatchInterstitial();
    EXPECT_EQ(InterstitialsShown(), 1);
    // Interstitials among themselves are spaced by their callers only.
    ShowAndWatchInterstitial();
    EXPECT_EQ(InterstitialsShown(), 2);
}

TEST_F(InterstitialCooldownTest, CountsRealTimeFromTheLastGrantedRewardAlsoWhileTimeStands) {
    AdsManager::ShowReward(Request());
    Watch(publisher);
    TakeJournal();
    // A pause of the game's own: only real time goes on.
    Engine::Time::SetTimeScale(0.0f);
    // One frame of 10 real seconds, less than the 30 required. With the scale at 0, scaled time
    // gains nothing, so a cooldown measured in it would never run out.
    Frames(1, 10.0f);

    Engine::LogCapture log;
    ShowAndWatchInterstitial();
    EXPECT_EQ(InterstitialsShown(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "===[INTERSTITIAL SHOW FAILED: HAS COOLDOWN]==="));
    // The cooldown is checked before anything is published, so the refused call leaves not even an
    // InterRequest step.
    EXPECT_TRUE(TakeJournal().empty());

    // Brings the real time since the grant to 10 + 21 = 31 seconds, just past the cooldown of 30.
    Frames(1, 21.0f);
    ShowAndWatchInterstitial();
    EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(InterstitialCooldownTest, ARewardClosedEarlyDoesNotStartTheCooldown) {
    AdsManager::ShowReward(Request());
    publisher.RewardedDisplayed();
    publisher.RewardedHidden();
    // One second is far below 30, so the interstitial could not pass if the early close had
    // started the cooldown.
    Frames(1, 1.0f);

    ShowAndWatchInterstitial();

    EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(AdsManagerTest, AnInterstitialWhileARewardedAdvertisementIsOnScreenIsRefused) {
    AdsManager::ShowReward(Request());
    TakeJournal();

    AdsManager::ShowInterstitial();

    EXPECT_EQ(publisher.CallCount("ShowInterstitialAd"), 0u);
    // The refusal is silent on the bus, and the time scale stays at 0 because the rewarded
    // advertisement still holds it.
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
}

} // namespace
} // namespace RampartTests
