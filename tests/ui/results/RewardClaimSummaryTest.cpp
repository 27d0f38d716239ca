// The reward summary of the result popups: what it shows of a bundle, and that a claim
// pays the bundle exactly once whatever the player, the advertisement or the popup's
// own exit does meanwhile.

#include "ui/results/RewardClaimSummary.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/tower/BattleFieldConfig.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/upgrades/UpgradeParameterInfo.h"
#include "tests/ui/results/ResultsTestSupport.h"
#include "ui/results/RewardItemView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::UI::Results::RewardItemView;

// Opens a win popup and claims its summary's reward in each way a player can, checking the shown
// amounts and the hub's final counts. The fixture starts with 500 money and 10 gems, so a bundle
// of 75 must end at 575 when claimed free and at 725 with the advertisement. Popups are also
// destroyed early, buttons bypassed by direct calls and advertisements answered late, since these
// are the ways a reward could be lost or paid twice. What a summary depends on, such as its
// configuration or buffs, is put in by OpenWin's hook, which runs before the popup is initialised.
class RewardClaimSummaryTest : public ResultsFixture {
protected:
    // Within the first levels, whose claim buttons are there at once.
    RewardClaimSummaryTest() { Completed(1); }

    // A missing row is reported with its owner's number and gives null. The failure does not stop
    // the test by itself.
    static RewardItemView* ViewOf(RewardClaimSummary& summary, RewardOwner owner) {
        for (const auto& view : summary._rewardItemView) {
            if (view && view->RewardOwner == owner) {
                return view.Get();
            }
        }
        ADD_FAILURE() << "no row of owner " << static_cast<int>(owner);
        return nullptr;
    }
    // A row with too few fields makes at() throw, which fails the test instead of reading past the
    // end.
    static std::string Field(RewardItemView& view, std::size_t index) { return TextOf(view.RewardCount.at(index)); }

    // A tower holding the win buff of `factor`.
    Rampart::Battle::Buffs::TowerBuffManager& TowerWithWinBuff(float factor) {
        // The tower stands on a scene object of its own, apart from the popup, and has to be
        // initialised before it gets the buff.
        auto& buffs = Engine::SceneObject::Create("Tower buffs").AddComponent<Rampart::Battle::Buffs::TowerBuffManager>();
        buffs.Init(nullptr);
        auto config = std::make_shared<Rampart::Battle::Buffs::BuffConfig>();
        config->Name = "Win reward";
        config->BuffType = Rampart::Battle::Buffs::BuffType::RewardForWin;
        // The preset is a multiplier, so a factor of 1.5 means half as much again and not 1.5
        // more.
        config->BuffPresets.push_back(std::make_shared<Rampart::Meta::Upgrades::FloatUpgradeParameterInfo>(
            Rampart::Meta::Upgrades::ParameterTypes::Lvl, Rampart::Meta::Upgrades::UpgradeMode::Multiplier, factor));
        buffs.AddBuff(Rampart::Battle::Buffs::Buff(config));
        return buffs;
    }
};

struct MultiplierCase {
    int Multiplier;
    // The advertised amount as shown, for a bundle of 75 money.
    const char* Ads;
};

class SummaryMultiplierTest : public RewardClaimSummaryTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(SummaryMultiplierTest, TheFreeAndAdvertisedAmountsAndTheMoneyRowFollowTheConfiguredMultiplier) {
    Rampart::Battle::Tower::BattleFieldConfig config;
    config.MultiplierForAdsReward = GetParam().Multiplier;
    RuntimeWinPopup& popup =
        OpenWin(Bundle(75), [&config](RuntimeWinPopup& p) { p._rewardClaimSummary->_config = &config; });
    RewardClaimSummary& summary = SummaryOf(popup);
    EXPECT_EQ(TextOf(summary._freeRewardAmountText), "75");
    EXPECT_EQ(TextOf(summary._adsRewardAmountText), GetParam().Ads);
    RewardItemView* moneyRow = ViewOf(summary, RewardOwner::Money);
    ASSERT_NE(moneyRow, nullptr);
    EXPECT_EQ(Field(*moneyRow, 0), "+ 75");
    // The money row has two fields: the free amount first, the advertised one second.
    EXPECT_EQ(Field(*moneyRow, 1), std::string("+ ") + GetParam().Ads);
    EXPECT_TRUE(moneyRow->GetSceneObject().ActiveSelf());
    // Rows of sources the bundle lacks are hidden.
    EXPECT_FALSE(ViewOf(summary, RewardOwner::Gems)->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(ViewOf(summary, RewardOwner::DestroyedModules)->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(ViewOf(summary, RewardOwner::LootBoxes)->GetSceneObject().ActiveSelf());
}

// 75 × 3 = 225 and 75 × 4 = 300, so an amount with a fixed factor would fail one of the cases.
INSTANTIATE_TEST_SUITE_P(Multipliers, SummaryMultiplierTest,
                         ::testing::Values(MultiplierCase{3, "225"}, MultiplierCase{4, "300"}),
                         [](const auto& test) { return "x" + std::to_string(test.param.Multiplier); });

TEST_F(RewardClaimSummaryTest, TheWinBuffScalesTheMoneyInTheFreeAmountAndItsRowAndTheClaimPaysThat) {
    auto& buffs = TowerWithWinBuff(1.5f);
    RuntimeWinPopup& popup =
        OpenWin(Bundle(75), [&buffs](RuntimeWinPopup& p) { p._rewardClaimSummary->_towerBuffManager = &buffs; });
    RewardClaimSummary& summary = SummaryOf(popup);
    EXPECT_EQ(TextOf(summary._freeRewardAmountText), "112") << "75 × 1.5, truncated";
    EXPECT_EQ(Field(*ViewOf(summary, RewardOwner::Money), 0), "+ 112");
    // 75 × 1.5 × 3 = 337.5 gives 337. Truncating after the buff would give 112 × 3 = 336, so the
    // fraction must survive until the last step.
    EXPECT_EQ(TextOf(summary._adsRewardAmountText), "337") << "75 × 1.5 × 3, truncated";
    summary._claimFreeButton->Press();
    // Read with no frame run since the press: the count changes with the claim, not with the
    // landing of the flight.
    EXPECT_EQ(money->Count(), 500 + 112);
}

TEST_F(RewardClaimSummaryTest, TheGemsShownAreFlownInWithTheClaimOnceAndNotMultiplied) {
    RuntimeWinPopup& popup = OpenWin(Bundle(75, 40));
    RewardClaimSummary& summary = SummaryOf(popup);
    EXPECT_EQ(Field(*ViewOf(summary, RewardOwner::Gems), 0), "+ 40");
    summary._claimAdsButton->Press();
    Grant();
    EXPECT_EQ(money->Count(), 500 + 225);
    // The gems stay at 40 beside money that is tripled; multiplied, they would end at 130.
    EXPECT_EQ(gems->Count(), 10 + 40);
    // A direct second request for the gems after the claim has paid them.
    summary.ReceiveGems();
    EXPECT_EQ(gems->Count(), 10 + 40) << "paid once";
    UntilNoPopup();
    // Checked again once the popup is gone, as its end also settles what is unpaid and must find
    // nothing left.
    EXPECT_EQ(money->Count(), 500 + 225);
    EXPECT_EQ(gems->Count(), 10 + 40);
}

// How far the money's flight got when the popup went: not started, under way, landed.
class SettledTotalTest : public RewardClaimSummaryTest, public ::testing::WithParamInterface<int> {};

TEST_P(SettledTotalTest, FiveHundredAndAClaimOfSeventyFiveIsExactlyFiveHundredSeventyFiveOnceThePopupIsGone) {
    // The reference turns empty when the popup is destroyed, so the test can tell below whether it
    // has already left by itself.
    const Engine::Ref<RuntimeWinPopup> popup(OpenWin(Bundle(75)));
    RewardClaimSummary& summary = SummaryOf(*popup);
    EXPECT_EQ(summary.MoneyReward().StartingAmount, 500);
    summary._claimFreeButton->Press();
    // Zero frames destroys the popup straight after the press, before the flight has moved.
    Frames(GetParam(), Frame);
    if (popup) {
        Engine::Object::Destroy(popup->GetSceneObject());
    }
    Frames(2, Frame);
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_EQ(money->Count(), 575);
    // The count alone would not show an amount still marked as flying, which a later flight could
    // inherit.
    EXPECT_EQ(CurrencyInFlight::Amount(*money), 0) << "nothing is left in flight";
}

// At 60 frames a second these are at once, a sixth of a second and ten seconds after the press.
INSTANTIATE_TEST_SUITE_P(Flights, SettledTotalTest, ::testing::Values(0, 10, 600),
                         [](const auto& test) { return "after" + std::to_string(test.param) + "frames"; });

TEST_F(RewardClaimSummaryTest, ASpendingWhileTheMoneyFliesKeepsItsEffect) {
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    SummaryOf(popup)._claimFreeButton->Press();
    Frames(5, Frame);
    // Spent five frames after the claim, while the flight is under way. Asserted because the sum
    // below depends on it.
    ASSERT_TRUE(Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager::TrySpend(CurrencyType::Money, 100));
    UntilNoPopup();
    // 500 + 75 - 100: the end of the flight must not write back a total worked out before the
    // spending.
    EXPECT_EQ(money->Count(), 475) << "the popup's end does not set the count back to 575";
}

TEST_F(RewardClaimSummaryTest, APopupGoneBeforeAnyClaimStillPaysTheFreeRewardOnce) {
    RuntimeWinPopup& popup = OpenWin(Bundle(75, 40));
    Engine::Object::Destroy(popup.GetSceneObject());
    Frames(2, Frame);
    // The free amount, without the advertisement's factor; the gems come along, 10 + 40 = 50.
    EXPECT_EQ(money->Count(), 575);
    EXPECT_EQ(gems->Count(), 50);
}

TEST_F(RewardClaimSummaryTest, ADoubleTapClaimsOnceAndMovesOnOnce) {
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    RewardClaimSummary& summary = SummaryOf(popup);
    // Called directly, because a second tap on a button that is already off would not reach the
    // summary and would test nothing.
    summary.ClaimRewardFree();
    summary.ClaimRewardFree();
    summary.ClaimRewardAds();
    EXPECT_FALSE(summary._claimFreeButton->Interactable());
    EXPECT_FALSE(summary._claimAdsButton->Interactable());
    EXPECT_TRUE(publisher.RewardedShows.empty()) << "no advertisement after the claim";
    UntilNoPopup();
    EXPECT_EQ(money->Count(), 575);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(RewardClaimSummaryTest, WhileTheAdvertisementIsPendingTheButtonsAreOffAndNoClaimIsTaken) {
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    RewardClaimSummary& summary = SummaryOf(popup);
    summary._claimAdsButton->Press();
    ASSERT_TRUE(summary.IsAdPending());
    EXPECT_FALSE(summary._claimFreeButton->Interactable());
    EXPECT_FALSE(summary._claimAdsButton->Interactable());
    // Both claims go past the disabled buttons and must be refused by the summary while the
    // advertisement is pending.
    summary.ClaimRewardFree();
    summary.ClaimRewardAds();
    EXPECT_EQ(money->Count(), 500);
    EXPECT_EQ(publisher.RewardedShows.size(), 1u) << "one advertisement asked for";
    Grant();
    // 500 + 225. Had the free claim been taken meanwhile, its 75 would show here.
    EXPECT_EQ(money->Count(), 725) << "the multiplied reward";
    UntilNoPopup();
    EXPECT_EQ(money->Count(), 725);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(RewardClaimSummaryTest, CancellingTheAdvertisementGivesBothButtonsBackAndTheFreeClaimThenWorks) {
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    RewardClaimSummary& summary = SummaryOf(popup);
    summary._claimAdsButton->Press();
    // The advertisement is closed without a reward, which has to leave the bundle unclaimed and
    // both ways open.
    Decline();
    EXPECT_FALSE(summary.IsAdPending());
    EXPECT_TRUE(summary._claimFreeButton->Interactable());
    EXPECT_TRUE(summary._claimAdsButton->Interactable());
    EXPECT_EQ(money->Count(), 500) << "nothing credited";
    summary._claimFreeButton->Press();
    UntilNoPopup();
    EXPECT_EQ(money->Count(), 575);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(RewardClaimSummaryTest, AnAdvertisementGrantedAfterThePopupIsGoneDoesNothing) {
    RuntimeWinPopup& popup = OpenWin(Bundle(75));
    SummaryOf(popup)._claimAdsButton->Press();
    publisher.RewardedDisplayed();
    // Destroying the popup settles the bundle with the free reward, so the later grant has nothing
    // left to pay.
    Engine::Object::Destroy(popup.GetSceneObject());
    Frames(2, Frame);
    EXPECT_EQ(money->Count(), 575) << "gone before a claim: the free reward";
    // Paying on this late grant would raise the count above 575.
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    Frames(2, Frame);
    EXPECT_EQ(money->Count(), 575);
    // A popup destroyed from outside pays its reward but does not ask for the next level.
    EXPECT_EQ(nextLevels, 0);
}

} // namespace
} // namespace RampartTests
