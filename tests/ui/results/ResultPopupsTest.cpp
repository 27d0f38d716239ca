// The win and lose popups: their layouts, how a claim moves them on, and that they move
// on exactly once.

#include "ui/results/RuntimeWinPopup.h"

#include "app/template/GlobalParameters.h"
#include "core/events/PopupsEnum.h"
#include "engine/log/Log.h"
#include "tests/ui/results/ResultsTestSupport.h"
#include "ui/results/PopupRewardBossDefeated.h"
#include "ui/results/RuntimeLosePopup.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Rampart::UI::Results::PopupRewardBossDefeated;
using Tq::EventManager::EventManager;

// Opens the win and lose popups over a hub holding 500 money and follows them until they hand over
// to the next level, a restart or the boss popup. Leaving can be set off by a claim whose money
// has landed, by the exit wait or by a direct call, and the tests let these compete and count the
// requests on the event bus. The money is checked with them, since leaving without a claim still
// pays the free reward. The completed levels are set before a popup opens, because they decide its
// layout and whether its buttons are there at once.
struct LayoutCase {
    // Levels completed before the popup opens.
    int Completed;
    // True when the common layout is expected, false for the one that puts the advertised amount
    // first.
    bool Common;
};

class WinLayoutTest : public ResultsFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WinLayoutTest, TheFirstLevelsPutTheAdvertisedAmountFirstWithTheButtonsAtOnceLaterOnesDelayTheButtons) {
    Completed(GetParam().Completed);
    const bool common = GetParam().Common;
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    RewardClaimSummary& summary = SummaryOf(popup);
    Engine::SceneObject& buttons = *popup._objectForShowing.front().Get();

    EXPECT_EQ(popup._commonLayout->ActiveSelf(), common);
    EXPECT_EQ(popup._moreMoneyLayout->ActiveSelf(), !common);
    // Both layouts show 75 × 3 = 225, but in different texts.
    EXPECT_EQ(TextOf(common ? summary._adsRewardAmountText : popup._moreRewardText), "225");
    EXPECT_EQ(buttons.ActiveSelf(), !common) << "the buttons wait only in the common layout";
    // About 126 frames, just past the two-second delay of the buttons.
    Frames(static_cast<int>(2.1f / Frame), Frame);
    EXPECT_TRUE(buttons.ActiveSelf()) << "two real seconds later they are there";
}

// The cases 2 and 3 stand on either side of the change of layout; 0 and 7 lie well within each.
INSTANTIATE_TEST_SUITE_P(Levels, WinLayoutTest,
                         ::testing::Values(LayoutCase{0, false}, LayoutCase{1, false}, LayoutCase{2, false},
                                           LayoutCase{3, true}, LayoutCase{7, true}),
                         [](const auto& test) { return std::to_string(test.param.Completed) + "completed"; });

TEST_F(ResultsFixture, InTheFirstLevelsTheAdvertisedMoneyFliesFromBetweenTheTwoButtons) {
    Completed(1);
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    RewardClaimSummary& summary = SummaryOf(popup);
    summary._claimAdsButton->Press();
    Grant();
    // Looked up right after the grant with no frame run, so the flight is still at its start.
    auto* gain = summary.GetSceneObject().GetComponentInChildren<Rampart::UI::Economic::CurrencyGainParticle>();
    ASSERT_NE(gain, nullptr) << "the money flies";
    // The mean of the two button positions is the point halfway between them.
    const Engine::Vector3 middle = (summary._claimAdsButton->GetTransform().Position() +
                                    summary._claimFreeButton->GetTransform().Position()) *
                                   0.5f;
    const Engine::Vector3 start = gain->GetTransform().Position();
    EXPECT_NEAR(start.x, middle.x, 0.5f);
    EXPECT_NEAR(start.y, middle.y, 0.5f);
}

TEST_F(ResultsFixture, TheWinKeyOpensTheWinPopupWhoseFreeClaimFliesInThenAsksForTheNextLevelOnce) {
    Completed(4);
    const double levelNumber = Rampart::App::Template::GlobalParameters::DoubleLevelNumber();
    // Goes through the event key and not OpenWin, so the key's way to the right template is tested
    // as well.
    EventManager::Invoke<Reward>(PopupsEnum::OpenWinPopup, Bundle(75));
    Frames(2, Frame);
    auto* popup = dynamic_cast<RuntimeWinPopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr);
    // With four levels completed the buttons come late, so the wait has to pass before the press.
    Frames(static_cast<int>(2.1f / Frame), Frame);
    SummaryOf(*popup)._claimFreeButton->Press();
    EXPECT_EQ(nextLevels, 0) << "not before the money has arrived";
    UntilNoPopup();
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(restarts, 0);
    // Moving on raises the level number by one, and a second move would raise it again.
    EXPECT_EQ(Rampart::App::Template::GlobalParameters::DoubleLevelNumber(), levelNumber + 1.0);
    EXPECT_EQ(money->Count(), 575);
}

TEST_F(ResultsFixture, ABossPartChainsTheClaimToTheBossPopupWithTheBundle) {
    Completed(1);
    // The screen holds a pointer to this catalogue, so a template added after the fixture was
    // built can still be opened.
    catalogue.popups.push_back("PopupRewardBossDefeated");
    RuntimeWinPopup& popup = OpenWin(Bundle(75, 0, 300));
    SummaryOf(popup)._claimFreeButton->Press();
    Frames(1, Frame);
    // With zero seconds the waiting loop does not run and just its two closing frames pass.
    // Waiting for an empty screen would not do here, as the boss popup takes the win popup's
    // place.
    UntilNoPopup(0.0f);
    // At most 600 frames, 10 seconds, for the money to land and the boss popup to open.
    for (int i = 0; i < 600 && dynamic_cast<PopupRewardBossDefeated*>(screen->TopPopup()) == nullptr; ++i) {
        Frames(1, Frame);
    }
    auto* boss = dynamic_cast<PopupRewardBossDefeated*>(screen->TopPopup());
    ASSERT_NE(boss, nullptr) << "the boss-reward popup follows";
    EXPECT_EQ(boss->RewardAmount().Amount, 300) << "with the win's bundle: its boss part";
    // 500 + 75: a boss popup initialised during the flight could have started from a smaller
    // amount.
    EXPECT_EQ(boss->RewardAmount().StartingAmount, 575) << "initialised once the win's money had landed";
    EXPECT_EQ(screen->PopupCount(), 1) << "the win popup is gone";
    EXPECT_EQ(nextLevels, 0) << "the boss popup moves on, not the win popup";
}

TEST_F(ResultsFixture, AMissingBossPopupGivesWayToTheNextLevel) {
    Completed(1);
    RuntimeWinPopup& popup = OpenWin(Bundle(75, 0, 300));
    // Capturing starts before the claim, which is what leads to the failed opening. The fixture's
    // catalogue does not list the boss popup.
    Engine::LogCapture log;
    SummaryOf(popup)._claimFreeButton->Press();
    UntilNoPopup();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PopupRewardBossDefeated"));
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(screen->PopupCount(), 0);
}

TEST_F(ResultsFixture, TheExitWaitMovesOnOnceWithTheFreeRewardWhenNoClaimCame) {
    Completed(4);
    // The wait is set before the popup is initialised and starts.
    OpenWin(Bundle(75), [](RuntimeWinPopup& p) {
        p._needExitTime = true;
        p._exitTime = 0.5f;
    });
    Frames(static_cast<int>(2.1f / Frame), Frame);
    EXPECT_EQ(nextLevels, 1) << "the exit wait moved on";
    EXPECT_EQ(money->Count(), 575) << "the popup left before a claim: the free reward";
    // Further frames show that neither the request nor the payment is repeated.
    UntilNoPopup();
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(money->Count(), 575);
}

// Whatever asks second (the exit wait, the claim's arrival, a direct request) finds the
// popup moved on.
TEST_F(ResultsFixture, EveryWayOnAfterTheFirstDoesNothing) {
    Completed(4);
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    popup.NextLevel();
    // Raises by hand what the summary reports when a claim's money has arrived.
    SummaryOf(popup).RewardClaimed.Invoke();
    popup.ShowNextPopUp();
    popup.RestartLevel();
    EXPECT_TRUE(popup.CloseInvoked());
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(restarts, 0);
}

// The claim starts before the wait ends; its money would arrive after.
TEST_F(ResultsFixture, AClaimWhoseMoneyLandsAfterTheExitWaitMovesOnOnce) {
    Completed(1);
    RuntimeWinPopup& popup = OpenWin(Bundle(75), [](RuntimeWinPopup& p) {
        p._needExitTime = true;
        // About 12 frames. With one level completed the buttons are there at once, so the claim
        // can come before this wait ends.
        p._exitTime = 0.2f;
    });
    SummaryOf(popup)._claimFreeButton->Press();
    UntilNoPopup();
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(money->Count(), 575);
}

TEST_F(ResultsFixture, TheLosePopupAsksForAnInterstitialAndItsClaimRestartsOnce) {
    Completed(4);
    Reward reward;
    reward.Add(RewardOwner::Money, 50);
    reward.Add(RewardOwner::DestroyedModules, 30);
    EventManager::Invoke<Reward>(PopupsEnum::OpenLosePopup, reward);
    Frames(2, Frame);
    auto* popup = dynamic_cast<RuntimeLosePopup*>(screen->TopPopup());
    ASSERT_NE(popup, nullptr) << "\"LosePopup\" is the runtime lose popup";
    EXPECT_EQ(publisher.CallCount("ShowInterstitialAd"), 1u);
    RewardClaimSummary& summary = SummaryOf(*popup);
    EXPECT_EQ(TextOf(summary._freeRewardAmountText), "80") << "the money and the refund";
    EXPECT_FALSE(popup->_objectForShowing.front()->ActiveSelf()) << "the buttons come after the delay";
    Frames(static_cast<int>(2.1f / Frame), Frame);
    EXPECT_TRUE(popup->_objectForShowing.front()->ActiveSelf());
    summary._claimFreeButton->Press();
    // The second press must neither pay nor restart again: 500 + 50 + 30 = 580 and one restart.
    summary._claimFreeButton->Press();
    UntilNoPopup();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(nextLevels, 0);
    EXPECT_EQ(money->Count(), 580);
}

TEST_F(ResultsFixture, TheLosePopupsExitWaitAndItsClaimRestartOnce) {
    Completed(4);
    auto& popup = Open<RuntimeLosePopup>("LosePopup", Bundle(50), [](RuntimeLosePopup& p) {
        p._needExitTime = true;
        // The claim comes at about 2.1 seconds, when the buttons have appeared, so the wait runs
        // out some 0.4 seconds after it.
        p._exitTime = 2.5f;
    });
    Frames(static_cast<int>(2.1f / Frame), Frame);
    SummaryOf(popup)._claimFreeButton->Press();
    UntilNoPopup();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(money->Count(), 550);
}

} // namespace
} // namespace RampartTests
