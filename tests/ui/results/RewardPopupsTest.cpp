// The boss-reward and money-tower popups: what they show, that every way out of them
// pays once (free, after an advertisement, by the exit wait, or gone with the
// advertisement still pending), and that they continue the win chain once.

#include "ui/results/MoneyTowerWinPopup.h"

#include "core/events/PopupsEnum.h"
#include "meta/currency/CurrencyConfig.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/ui/results/ResultsTestSupport.h"
#include "ui/currency/CurrencyGainParticle.h"
#include "ui/results/PopupRewardBossDefeated.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RuntimeCurrency;
using Rampart::App::Ads::AdRewardType;
using Rampart::UI::Results::CurrencyClaimPopup;
using Rampart::UI::Results::MoneyTowerWinPopup;
using Rampart::UI::Results::PopupRewardBossDefeated;
using Tq::EventManager::EventManager;

// Drives the boss-reward and money-tower popups on a screen whose fourth level is completed, and
// checks them by what they leave behind. A test puts in-fight currencies into the shared currency
// config if it needs them, opens a popup by its event key or straight on the screen, and steps
// frames until the buttons have come. It then presses buttons or plays the advertisement
// publisher's part, and reads the saved money and gems and the count of next-level moves. The
// in-fight currencies have to be in the config before the popup opens. The config outlives each
// test, so the fixture puts its list back at the end.
class RewardPopupsTest : public ResultsFixture {
protected:
    RewardPopupsTest() {
        catalogue.popups.push_back("PopupRewardBossDefeated");
        catalogue.popups.push_back("MoneyTowerWinPopup");
        Completed(4);
    }
    // The config is one instance for the whole process: without this, the fight currencies of one
    // test would still be in the list for the next one.
    ~RewardPopupsTest() override { Currencies().UsedInGame = _shippedCurrencies; }

    // The shipped game keeps no currency for the fight alone: the test adds its own.
    static CurrencyConfig& Currencies() { return const_cast<CurrencyConfig&>(CurrencyConfig::Instance()); }
    // The caller keeps the returned pointer, so the count can still be read after the popup has
    // gone. Any type other than Money gets the name "FightGems".
    std::shared_ptr<RuntimeCurrency> InFight(CurrencyType type, int count) {
        auto currency =
            std::make_shared<RuntimeCurrency>(type == CurrencyType::Money ? "FightMoney" : "FightGems");
        currency->Type = type;
        currency->SetCount(count);
        Currencies().UsedInGame.push_back(currency);
        return currency;
    }

    // Gives null when the top popup is of another type, so callers check the result before they
    // use it.
    template <class T>
    T* Shown() const {
        return dynamic_cast<T*>(screen->TopPopup());
    }

    // Only the third number of the bundle varies, and it is the amount the popup shows and pays.
    // The flags are written in the setup callback, and exitWait is true only for Way::ExitWait,
    // where nobody presses a button.
    PopupRewardBossDefeated& OpenBoss(int boss, bool exitWait = false) {
        return Open<PopupRewardBossDefeated>("PopupRewardBossDefeated", Bundle(75, 0, boss),
                                             [exitWait](PopupRewardBossDefeated& popup) {
                                                 popup._needExitTime = exitWait;
                                                 popup._exitTime = 0.5f;
                                             });
    }
    // Unlike OpenBoss, this goes to the screen directly, so the callback has to call Initialize
    // itself, after the exit flags are set.
    MoneyTowerWinPopup& OpenMoneyTower(bool exitWait = false) {
        screen->OpenPopup<MoneyTowerWinPopup>(
            "MoneyTowerWinPopup",
            [exitWait](MoneyTowerWinPopup& popup) {
                popup._needExitTime = exitWait;
                popup._exitTime = 0.5f;
                popup.Initialize();
            },
            {}, true);
        Frames(2, Frame);
        EXPECT_NE(Shown<MoneyTowerWinPopup>(), nullptr);
        return *Shown<MoneyTowerWinPopup>();
    }

    // Asks for the whole hierarchy, so a button counts as hidden when only a parent of it is
    // switched off.
    static bool Shows(const Engine::Ref<Engine::Button>& button) {
        return button && button->GetSceneObject().ActiveInHierarchy();
    }

private:
    // The initializer runs before the constructor's body and before any InFight call, so the copy
    // holds the list without the test's currencies. It copies pointers, not the currencies
    // themselves.
    std::vector<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency>>
        _shippedCurrencies = Currencies().UsedInGame;
};

TEST_F(RewardPopupsTest,
       TheBossKeyOpensThePopupWithTheBossAmountFreeAndDoubledAndItsButtonsComeAfterTwoSeconds) {
    // Raises the event key instead of calling OpenBoss, so that the way from the key to the popup
    // is tested too.
    EventManager::Invoke<Reward>(PopupsEnum::OpenRewardBossPopup, Bundle(75, 0, 300));
    Frames(2, Frame);
    auto* popup = Shown<PopupRewardBossDefeated>();
    ASSERT_NE(popup, nullptr) << "\"PopupRewardBossDefeated\" is the boss-reward popup";
    EXPECT_EQ(TextOf(popup->_freeRewardAmountText), "300");
    EXPECT_EQ(TextOf(popup->_adsRewardAmountText), "600");
    // back() needs at least one element, so the test stops here if no offer was made.
    ASSERT_FALSE(publisher.Offers.empty());
    EXPECT_EQ(publisher.Offers.back(), static_cast<int>(AdRewardType::Reward_BossDefeated));
    EXPECT_FALSE(Shows(popup->_claimFreeButton));
    // The cast drops a part of a frame, so slightly less than 2.1 seconds may pass; the tenth
    // above two seconds leaves room for that.
    Frames(static_cast<int>(2.1f / Frame), Frame);
    EXPECT_TRUE(Shows(popup->_claimFreeButton));
    EXPECT_TRUE(Shows(popup->_claimAdsButton));
}

TEST_F(RewardPopupsTest, TheMoneyTowerKeyOpensThePopupWithTheFightsMoneyAndGemsFreeAndDoubled) {
    // Added before the key is raised, so that the popup finds them as it opens. Doubled, 120 and 4
    // read 240 and 8.
    InFight(CurrencyType::Money, 120);
    InFight(CurrencyType::Gems, 4);
    EventManager::Invoke(PopupsEnum::OpenWinMoneyTowerPopup);
    Frames(2, Frame);
    auto* popup = Shown<MoneyTowerWinPopup>();
    ASSERT_NE(popup, nullptr) << "\"MoneyTowerWinPopup\" is the money-tower popup";
    EXPECT_EQ(TextOf(popup->_freeMoneyAmountText), "120");
    EXPECT_EQ(TextOf(popup->_freeGemsAmountText), "4");
    EXPECT_EQ(TextOf(popup->_adsMoneyAmountText), "240");
    EXPECT_EQ(TextOf(popup->_adsGemsAmountText), "8");
    ASSERT_FALSE(publisher.Offers.empty());
    EXPECT_EQ(publisher.Offers.back(), static_cast<int>(AdRewardType::Rwd_DoubleMoneyEnemy));
    EXPECT_FALSE(Shows(popup->_continueButton)) << "something was collected: no plain continue";
    EXPECT_FALSE(Shows(popup->_claimAdsButton)) << "the claim buttons come after the delay";
    Frames(static_cast<int>(2.1f / Frame), Frame);
    EXPECT_TRUE(Shows(popup->_claimFreeButton));
    EXPECT_TRUE(Shows(popup->_claimAdsButton));
}

// Every way out of a popup, and what it pays: the boss popup has 300 (500 Money at the
// start, multiplier 2), the money-tower popup 120 Money and 4 Gems collected (10 Gems).
enum class Way {
    Free,
    // Presses twice and then asks for the advertisement's reward as well; still only the free
    // amount is paid.
    FreeTwice,
    AdGranted,
    AdCancelledThenFree,
    AdNotAvailableThenFree,
    ExitWait,
    // The popup is destroyed while the advertisement is on show, and the grant arrives afterwards.
    GoneWithAdPending
};

// The amounts are final balances, not gains. Free gives 500 + 300 = 800 for the boss, and 500 +
// 120 = 620 Money with 10 + 4 = 14 Gems for the tower.
struct WayCase {
    Way How;
    int BossMoney;
    int TowerMoney;
    int TowerGems;
    // Zero only for the popup destroyed from outside: it still pays, but it does not move the
    // player on.
    int NextLevels;
    const char* Name;
};

// Both popups go through the same steps by their common base, CurrencyClaimPopup, so each way is
// run once for each of them.
class RewardPopupWaysTest : public RewardPopupsTest, public ::testing::WithParamInterface<WayCase> {
protected:
    // Takes the way out of `popup` and runs until it is gone.
    void TakeWay(CurrencyClaimPopup& popup) {
        // This reference reads null once the popup is destroyed, which the last case relies on.
        const Engine::Ref<CurrencyClaimPopup> kept(popup);
        Frames(static_cast<int>(2.1f / Frame), Frame);
        switch (GetParam().How) {
        case Way::Free:
            popup._claimFreeButton->Press();
            break;
        case Way::FreeTwice:
            popup._claimFreeButton->Press();
            popup._claimFreeButton->Press();
            // Calls the method past the button, so the popup itself has to refuse a second claim,
            // not just a button that is switched off.
            popup.ClaimRewardAds();
            break;
        case Way::AdGranted:
            popup._claimAdsButton->Press();
            EXPECT_TRUE(popup.IsAdPending());
            EXPECT_FALSE(popup._claimFreeButton->Interactable()) << "both buttons off while it is pending";
            EXPECT_FALSE(popup._claimAdsButton->Interactable());
            // Neither this press nor the direct call may count while the advertisement is pending.
            // If the free claim got through, the boss case would end at 500 + 300 + 600 = 1400
            // instead of 1100.
            popup._claimFreeButton->Press();
            popup.ClaimRewardAds();
            Grant();
            EXPECT_EQ(publisher.RewardedShows.size(), 1u) << "one advertisement";
            break;
        case Way::AdCancelledThenFree:
        case Way::AdNotAvailableThenFree:
            // Has to be set before the press, which is when the popup asks for an advertisement.
            // When none is ready, nothing is shown that could be declined.
            publisher.RewardedReady = GetParam().How != Way::AdNotAvailableThenFree;
            popup._claimAdsButton->Press();
            if (publisher.RewardedReady) {
                Decline();
            }
            EXPECT_FALSE(popup.IsAdPending());
            EXPECT_FALSE(popup.IsClaimed()) << "nothing credited";
            EXPECT_TRUE(popup._claimFreeButton->Interactable()) << "the buttons are given back";
            EXPECT_TRUE(popup._claimAdsButton->Interactable());
            popup._claimFreeButton->Press();
            break;
        // Nothing is pressed: the popup was opened with _needExitTime, and has to pay the free
        // amount and close by itself.
        case Way::ExitWait:
            break;
        case Way::GoneWithAdPending:
            popup._claimAdsButton->Press();
            publisher.RewardedDisplayed();
            Engine::Object::Destroy(popup.GetSceneObject());
            // One frame lets the destruction take effect, so that the grant below reaches a popup
            // that no longer exists. The boss case expects 800 and not 1100: the free amount is
            // paid and the late grant adds nothing.
            Frames(1, Frame);
            ASSERT_EQ(kept.Get(), nullptr);
            publisher.RewardedGranted();
            publisher.RewardedHidden();
            break;
        }
        // Balances and level moves are compared only after the popup is gone, so callers must not
        // use their reference to it after TakeWay.
        UntilNoPopup();
    }
};

TEST_P(RewardPopupWaysTest, TheBossPopupPaysOnceAndMovesOnOnce) {
    PopupRewardBossDefeated& popup = OpenBoss(300, GetParam().How == Way::ExitWait);
    TakeWay(popup);
    EXPECT_EQ(money->Count(), GetParam().BossMoney);
    EXPECT_EQ(nextLevels, GetParam().NextLevels);
    EXPECT_EQ(restarts, 0);
}

TEST_P(RewardPopupWaysTest, TheMoneyTowerPopupPaysOnceMovesOnOnceAndEmptiesTheFightsCurrencies) {
    auto fightMoney = InFight(CurrencyType::Money, 120);
    auto fightGems = InFight(CurrencyType::Gems, 4);
    MoneyTowerWinPopup& popup = OpenMoneyTower(GetParam().How == Way::ExitWait);
    TakeWay(popup);
    EXPECT_EQ(money->Count(), GetParam().TowerMoney);
    EXPECT_EQ(gems->Count(), GetParam().TowerGems);
    // The fight's counts are emptied in every way out, even when the popup is destroyed, so the
    // same loot cannot be paid again.
    EXPECT_EQ(fightMoney->Count(), 0);
    EXPECT_EQ(fightGems->Count(), 0);
    EXPECT_EQ(nextLevels, GetParam().NextLevels);
}

// The granted advertisement pays double: 500 + 600 = 1100 for the boss, 500 + 240 = 740 Money and
// 10 + 8 = 18 Gems for the tower. The names become part of the test names, where GoogleTest
// accepts no spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, RewardPopupWaysTest,
    ::testing::Values(WayCase{Way::Free, 800, 620, 14, 1, "Free"},
                      WayCase{Way::FreeTwice, 800, 620, 14, 1, "FreeTwice"},
                      WayCase{Way::AdGranted, 1100, 740, 18, 1, "AdGranted"},
                      WayCase{Way::AdCancelledThenFree, 800, 620, 14, 1, "AdCancelled"},
                      WayCase{Way::AdNotAvailableThenFree, 800, 620, 14, 1, "AdNotAvailable"},
                      WayCase{Way::ExitWait, 800, 620, 14, 1, "ExitWait"},
                      WayCase{Way::GoneWithAdPending, 800, 620, 14, 0, "GoneWithAdPending"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(RewardPopupsTest, TheBossPopupsChainNeverOpensAnotherBossPopup) {
    PopupRewardBossDefeated& popup = OpenBoss(300);
    const Engine::Ref<PopupRewardBossDefeated> first(popup);
    Frames(static_cast<int>(2.1f / Frame), Frame);
    popup._claimFreeButton->Press();
    int others = 0;
    for (int i = 0; i < 300; ++i) {
        Frames(1, Frame);
        PopupRewardBossDefeated* shown = Shown<PopupRewardBossDefeated>();
        // Looks on every frame, as a second popup could open and close in between. Once the first
        // is destroyed its reference is null, so any boss popup still shown counts as another one.
        others += shown != nullptr && shown != first.Get() ? 1 : 0;
    }
    EXPECT_EQ(others, 0);
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(RewardPopupsTest, AMoneyTowerFightThatCollectedNothingOffersOnlyContinueWhichMovesOnWithoutAFly) {
    auto fightMoney = InFight(CurrencyType::Money, 0);
    MoneyTowerWinPopup& popup = OpenMoneyTower();
    Frames(static_cast<int>(2.1f / Frame), Frame);
    EXPECT_FALSE(popup.HasLoot());
    EXPECT_TRUE(Shows(popup._continueButton));
    EXPECT_FALSE(Shows(popup._claimFreeButton));
    EXPECT_FALSE(Shows(popup._claimAdsButton));
    popup._continueButton->Press();
    // Looked up right after the press, while the popup still exists to be searched.
    EXPECT_EQ(popup.GetSceneObject().GetComponentInChildren<Rampart::UI::Economic::CurrencyGainParticle>(),
              nullptr);
    UntilNoPopup();
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(money->Count(), 500);
    EXPECT_EQ(gems->Count(), 10);
    EXPECT_TRUE(publisher.RewardedShows.empty());
}

// An in-fight currency takes any value written, below 0 too; the saved one must not pay
// for it.
TEST_F(RewardPopupsTest, ANegativeInFightCountIsNeverTakenFromTheSavedCurrency) {
    // With -50 and 4 the plain sum is below 0, yet the popup has loot, because each currency is
    // judged by itself.
    auto fightMoney = InFight(CurrencyType::Money, -50);
    auto fightGems = InFight(CurrencyType::Gems, 4);
    // Both ways of paying are tried. The counts are written anew on each pass, since the pass
    // before has emptied the fight's currencies and added the gems.
    for (bool claim : {true, false}) {
        SCOPED_TRACE(claim ? "claimed" : "left unclaimed");
        money->SetCount(500);
        gems->SetCount(10);
        fightMoney->SetCount(-50);
        fightGems->SetCount(4);
        MoneyTowerWinPopup& popup = OpenMoneyTower();
        EXPECT_TRUE(popup.HasLoot()) << "the gems";
        if (claim) {
            popup.ClaimRewardFree();
        } else {
            // Destroying the popup unclaimed still pays the 4 gems, but must not lower the money
            // to 450.
            Engine::Object::Destroy(popup.GetSceneObject());
        }
        UntilNoPopup();
        EXPECT_EQ(money->Count(), 500);
        EXPECT_EQ(gems->Count(), 14);
        EXPECT_EQ(fightMoney->Count(), 0);
    }
}

TEST_F(RewardPopupsTest, AMultipliedAmountStopsAtTheIntLimit) {
    // Starts from 0 so that the capped reward just fits the balance: twice 2,000,000,000 is
    // 4,000,000,000, well above the int limit of 2,147,483,647.
    money->SetCount(0);
    PopupRewardBossDefeated& popup = OpenBoss(2'000'000'000);
    EXPECT_EQ(TextOf(popup._adsRewardAmountText), "2147483647");
    popup.ClaimRewardAds();
    Grant();
    EXPECT_EQ(popup.RewardAmount().Amount, 2147483647);
    EXPECT_EQ(money->Count(), 2147483647);
}

} // namespace
} // namespace RampartTests
